/*
 * Moves values over time. Runner::Step walks its tweens and calls Tween::Step, which uses up the
 * delay, calls Start once, turns elapsed time into a leg and an eased progress, and hands both to
 * the virtual Apply. Value and shape tweens write through a setter there, while a Sequence steps
 * its own children. The Runner owns a tween until a Sequence takes it over. Ending a tween only
 * sets killed_; the Runner removes it after its pass. The functions lower down build tweens,
 * register them and return references for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/Services.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace tween {

Tween::Tween(const engine::Trackable* target, float duration)
    : target_(target), anchor_(target ? target->Anchor() : nullptr), duration_(std::max(0.f, duration)) {}

// A tween that has already ended returns at once, so its completion cannot run a second time this
// way. With `complete` the end value is applied even if the delay was still running.
void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Finish(true);
    killed_ = true;
}

void Tween::Finish(bool runCompletion) {
    // When completed during its delay, the tween has not read its start values yet, and Apply
    // needs them.
    if (!started_) Start();
    // The last leg decides where it ends: forwards at the end value, or back at the start after an even yoyo.
    const int legs = loops_ < 0 ? 1 : std::max(1, loops_);
    // Two yoyo legs end at progress 0, three end at 1. An endless tween counts as one leg, so it
    // finishes at its end value.
    const bool backwards = loopType_ == LoopType::Yoyo && legs % 2 == 0;
    Apply(backwards ? 0.f : 1.f, legs - 1);
    // Set before the callback, so a Kill made inside onComplete_ does nothing.
    killed_ = true;
    if (runCompletion && onComplete_) onComplete_();
}

void Tween::Start() {
    started_ = true;
    // Begin has to come before Distance, which measures the change Begin works out.
    Begin();
    if (speedBased_) {
        const float speed = duration_;
        // A change of 90 at a speed of 45 lasts 2 seconds. A speed of zero gives no duration, and
        // Step then finishes the tween at once.
        duration_ = speed > 0 ? Distance() / speed : 0;
    }
    if (onStart_) onStart_();
}

bool Tween::Step(float dt) {
    if (killed_) return false;
    // Checked before anything touches the getter or setter. No completion runs here.
    if (!TargetAlive()) {
        killed_ = true;
        return false;
    }
    if (paused_) return true;
    // The delay is copied on the first unpaused step, not at construction, so Delay can still be
    // chained after the tween is made. Changing it later has no effect.
    if (!delayCounted_) {
        delayCounted_ = true;
        delayLeft_ = delay_;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return true;
        // Time left over from the delay counts towards the motion: with 0.1 s of delay left and a
        // step of 0.25, the tween plays 0.15 s this frame.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!started_) {
        Start();
        // onStart_ may have killed the tween.
        if (killed_) return false;
    }
    elapsed_ += dt;
    const int legs = loops_;
    // Keeps the divisions below from dividing by zero. A tween without length finishes here even
    // if its loops are endless.
    if (duration_ <= 0) {
        Finish(true);
        return false;
    }
    int leg = int(std::floor(elapsed_ / duration_));
    // A long frame may skip legs. With three legs, none yet counted, and time past the end, the
    // loop reports two and the call after it reports the third, so onStepComplete_ still runs
    // three times. Negative loop counts never enter this branch.
    if (legs >= 0 && leg >= legs) {
        // Incremental legs already applied shift the start; the finish applies the last leg's end exactly.
        for (int l = appliedLeg_; l < legs - 1; ++l) {
            if (loopType_ == LoopType::Incremental) Advance();
            if (onStepComplete_) onStepComplete_();
            if (killed_) return false;
        }
        appliedLeg_ = legs - 1;
        if (onStepComplete_) onStepComplete_();
        if (killed_) return false;
        Finish(true);
        return false;
    }
    // Catches up one leg at a time, so each leg shifts an incremental tween once and gets its own
    // callback, even when one step spans several.
    while (appliedLeg_ < leg) {
        if (loopType_ == LoopType::Incremental) Advance();
        ++appliedLeg_;
        if (onStepComplete_) onStepComplete_();
        if (killed_) return false;
    }
    // With a duration of 1 and 2.5 s elapsed, the leg is 2 and t is 0.5.
    float t = (elapsed_ - float(leg) * duration_) / duration_;
    const bool backwards = loopType_ == LoopType::Yoyo && leg % 2 == 1;
    float eased = Evaluate(ease_, t);
    // The return leg mirrors the eased value, not the time: InQuad at t = 0.25 gives 0.0625, so
    // the way back stands at 0.9375 and starts slowly too.
    Apply(backwards ? 1.f - eased : eased, leg);
    if (onUpdate_) onUpdate_();
    return !killed_;
}

// Sequence -----------------------------------------------------------------------------------------------------------

Sequence::Entry& Sequence::Add(float at, Tween& t) {
    Entry e;
    e.at = at;
    e.tween = Runner::Instance().Take(t);
    e.tween->inSequence_ = true;
    entries_.push_back(std::move(e));
    // The length is fixed here, so set delay, loops and duration before adding the tween. Placed
    // at 1 with delay 0.5, duration 2 and three loops, it ends at 7.5. Endless loops count as one
    // leg. `t` is still valid, as only its owner changed.
    duration_ = std::max(duration_, at + t.delay_ + t.duration_ * float(std::max(1, t.loops_)));
    return entries_.back();
}

Sequence& Sequence::Append(Tween& t) {
    // Remembered before Add extends the sequence, so a following Join starts beside this tween:
    // after appending 1 s and joining 2 s, both start together and the next Append starts at 2.
    lastStart_ = duration_;
    Add(duration_, t);
    return *this;
}

Sequence& Sequence::Join(Tween& t) {
    Add(lastStart_, t);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& t) {
    Add(at, t);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // lastStart_ stays as it is, so a Join after an interval still lines up with the last appended
    // tween.
    duration_ += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    Entry e;
    // A callback adds no length; a tween appended next starts at the same moment.
    e.at = duration_;
    e.callback = std::move(f);
    entries_.push_back(std::move(e));
    return *this;
}

// There is nothing to read here: each child reads its own start values when its turn comes, and so
// continues from where earlier children left the object.
void Sequence::Begin() {}

bool Sequence::TargetAlive() const {
    if (anchor_ && !anchor_->target) return false;
    return true;
}

void Sequence::Apply(float eased, int) {
    // The sequence's own clock: each child gets the time since its place, in the order they were added.
    const float now = eased * duration_;
    for (auto& e : entries_) {
        // The small slack keeps rounding in `now` from holding an entry back a frame.
        if (now + 1e-6f < e.at) continue;
        if (e.callback) {
            // Apply runs again on later steps, so the flag keeps the callback from repeating.
            if (!e.fired) {
                e.fired = true;
                e.callback();
            }
            continue;
        }
        if (!e.tween || e.tween->killed_) continue;
        // At the end, children that are still running or never started are brought to their final
        // values, endless ones included.
        if (eased >= 1) {
            e.tween->Finish(true);
            continue;
        }
        const float target = now - e.at;
        // Children take time steps, not positions: for a child placed at 1, a clock of 1.5 gives a
        // step of 0.5, and 1.75 then gives 0.25.
        const float step = target - e.played;
        e.played = target;
        e.tween->Step(std::max(0.f, step));
    }
}

// Runner -------------------------------------------------------------------------------------------------------------

Runner& Runner::Instance() { return *engine::Services::Get().tweens; }

void Runner::Step(float dt, float unscaledDt) {
    const size_t count = tweens_.size();  // tweens made during this pass start next frame
    for (size_t i = 0; i < count; ++i) {
        // Callbacks may add tweens and make the vector reallocate, so it is indexed afresh each
        // turn. The tween itself does not move.
        Tween* t = tweens_[i].get();
        if (!t || t->killed_) continue;
        t->Step(t->unscaled_ ? unscaledDt : dt);
    }
    // Removal waits until the pass is over so that indices hold during it. This also clears the
    // empty slots left by Take.
    std::erase_if(tweens_, [](const auto& t) { return !t || t->killed_; });
}

std::unique_ptr<Tween> Runner::Take(Tween& tween) {
    for (auto& t : tweens_)
        if (t.get() == &tween) {
            // Leaves an empty slot instead of erasing, so a callback can build a sequence during a
            // Step pass without shifting the other tweens.
            auto owned = std::move(t);
            return owned;
        }
    throw std::logic_error("a tween can join only one sequence");
}

// The size is read again each turn because a completion may add tweens. Children held by a
// sequence are not searched; the sequence is matched by its own target.
int Runner::Kill(const engine::Trackable* target, bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t && !t->killed_ && t->target_ == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

// Paused and delayed tweens count as well. Ended ones can stay in the list until the next pass,
// hence the killed_ test.
bool Runner::IsTweening(const engine::Trackable* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t && !t->killed_ && t->target_ == target; });
}

int Runner::Count() const {
    return int(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t && !t->killed_; }));
}

void Runner::Clear() { tweens_.clear(); }

// The tweens ---------------------------------------------------------------------------------------------------------
namespace {

using V3 = glm::vec3;
constexpr float kPi = std::numbers::pi_v<float>;

Transform& Checked(const TransformRef& t) { return t.Get(); }

template <int N>
ValueTween<N>& Value(const engine::Trackable* target, std::function<glm::vec<N, float, glm::defaultp>()> get,
                     std::function<void(const glm::vec<N, float, glm::defaultp>&)> set,
                     glm::vec<N, float, glm::defaultp> end, float duration) {
    return Runner::Instance().Add(
        std::make_unique<ValueTween<N>>(target, std::move(get), std::move(set), end, duration));
}

// A decaying spring: `vibrato` swings, each pulled back by `elasticity`.
ShapeTween::Shape Punch(V3 punch, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    vibrato = std::max(1, vibrato);
    // `vibrato` counts half waves. With 2, t = 0.25 gives 0.75 of the punch, and t = 0.75 gives
    // -0.25 of it times the elasticity.
    return [=](float t) {
        const float decay = 1 - t;
        const float swing = std::sin(t * kPi * float(vibrato));
        const float back = swing < 0 ? elasticity : 1.f;
        return punch * swing * back * decay;
    };
}

ShapeTween::Shape Shake(float strength, int vibrato) {
    // Random offsets picked up front from the app's generator, so a seeded run shakes the same.
    std::vector<V3> points;
    // At least one point is needed, or the index below would have nothing to select.
    vibrato = std::max(1, vibrato);
    auto& rng = engine::Random::Instance();
    // Braces draw x before y on every CPU; a call's arguments may be taken in either order.
    for (int i = 0; i < vibrato; ++i) points.push_back(V3{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f), 0});
    return [=](float t) {
        const float f = t * float(points.size());
        // Holds each point for an equal share of the time, without blending: with 10 points, t =
        // 0.34 uses point 3 at 0.66 strength. The clamp covers t = 1, where f equals the size.
        const size_t i = std::min(points.size() - 1, size_t(f));
        return points[i] * strength * (1 - t);
    };
}

}  // namespace

Tween& Move(const TransformRef& ref, V3 to, float duration) {
    // The callbacks hold a plain pointer. Step checks that the target is alive before it uses
    // them.
    Transform* t = &Checked(ref);
    return Value<3>(
        t, [t] { return t->Position(); }, [t](const V3& v) { t->SetPosition(v); }, to, duration);
}

Tween& LocalMove(const TransformRef& ref, V3 to, float duration) {
    Transform* t = &Checked(ref);
    return Value<3>(
        t, [t] { return t->LocalPosition(); }, [t](const V3& v) { t->SetLocalPosition(v); }, to, duration);
}

Tween& LocalMoveX(const TransformRef& ref, float to, float duration) {
    Transform* t = &Checked(ref);
    return Value<1>(
        t, [t] { return glm::vec1(t->LocalPosition().x); },
        [t](const glm::vec1& v) {
            // Reads the whole position again and replaces one axis, so tweens on the other axes
            // can run at the same time.
            V3 p = t->LocalPosition();
            p.x = v.x;
            t->SetLocalPosition(p);
        },
        glm::vec1(to), duration);
}

Tween& LocalMoveY(const TransformRef& ref, float to, float duration) {
    Transform* t = &Checked(ref);
    return Value<1>(
        t, [t] { return glm::vec1(t->LocalPosition().y); },
        [t](const glm::vec1& v) {
            V3 p = t->LocalPosition();
            // The single animated float sits in the vector's x, whichever axis it drives.
            p.y = v.x;
            t->SetLocalPosition(p);
        },
        glm::vec1(to), duration);
}

namespace {
Tween& Rotation(Transform* t, std::function<V3()> get, std::function<void(const V3&)> set, V3 to, float duration,
                RotateMode mode) {
    if (mode == RotateMode::Raw) return Value<3>(t, std::move(get), std::move(set), to, duration);
    return Runner::Instance().Add(std::make_unique<RotationTween>(t, std::move(get), std::move(set), to, duration));
}
}  // namespace

void RotationTween::Begin() {
    ValueTween<3>::Begin();
    // The base has already worked out the change. An offset is kept as given, so a relative turn
    // of 360 stays a whole turn.
    if (relative_ && !from_) return;
    // From 350 to 10 the change of -340 becomes 20, and the tween ends at 370, the same pose.
    for (int i = 0; i < 3; ++i) change_[i] = std::remainder(change_[i], 360.f);  // into [-180, 180]
}

Tween& Rotate(const TransformRef& ref, V3 to, float duration, RotateMode mode) {
    Transform* t = &Checked(ref);
    return Rotation(
        t, [t] { return t->Euler(); }, [t](const V3& v) { t->SetEuler(v); }, to, duration, mode);
}

Tween& LocalRotate(const TransformRef& ref, V3 to, float duration, RotateMode mode) {
    Transform* t = &Checked(ref);
    return Rotation(
        t, [t] { return t->LocalEuler(); }, [t](const V3& v) { t->SetLocalEuler(v); }, to, duration, mode);
}

Tween& Scale(const TransformRef& ref, V3 to, float duration) {
    Transform* t = &Checked(ref);
    return Value<3>(
        t, [t] { return t->LocalScale(); }, [t](const V3& v) { t->SetLocalScale(v); }, to, duration);
}

Tween& Scale(const TransformRef& ref, float to, float duration) { return Scale(ref, V3(to), duration); }

namespace {
Tween& JumpWith(const TransformRef& ref, bool local, V3 to, float power, int jumps, float duration) {
    Transform* t = &Checked(ref);
    jumps = std::max(1, jumps);
    // Wrapped in std::function because two different lambdas have no common type for the
    // conditional.
    auto get = local ? std::function<V3()>([t] { return t->LocalPosition(); })
                     : std::function<V3()>([t] { return t->Position(); });
    auto set = local ? std::function<void(const V3&)>([t](const V3& v) { t->SetLocalPosition(v); })
                     : std::function<void(const V3&)>([t](const V3& v) { t->SetPosition(v); });
    // Each jump is a parabola that peaks at `power`: with power 2 and two jumps, progress 0.25 is
    // 2 high and 0.5 is back on the line. ShapeTween adds the straight move.
    auto shape = [power, jumps](float p) {
        const float f = p * float(jumps);
        const float local = f - std::floor(f);
        return V3(0, power * 4 * local * (1 - local), 0);
    };
    return Runner::Instance().Add(std::make_unique<ShapeTween>(t, get, set, shape, duration, to));
}
}  // namespace

Tween& LocalJump(const TransformRef& ref, V3 to, float power, int jumps, float duration) {
    return JumpWith(ref, true, to, power, jumps, duration);
}

Tween& Jump(const TransformRef& ref, V3 to, float power, int jumps, float duration) {
    return JumpWith(ref, false, to, power, jumps, duration);
}

namespace {
// No end is passed, so ShapeTween settles back on the value it reads when the delay is over.
Tween& AroundStart(const TransformRef& ref, std::function<V3()> get, std::function<void(const V3&)> set,
                   ShapeTween::Shape shape, float duration) {
    Transform* t = &Checked(ref);
    return Runner::Instance().Add(
        std::make_unique<ShapeTween>(t, std::move(get), std::move(set), std::move(shape), duration));
}
}  // namespace

Tween& PunchScale(const TransformRef& ref, V3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &Checked(ref);
    return AroundStart(
        ref, [t] { return t->LocalScale(); }, [t](const V3& v) { t->SetLocalScale(v); },
        Punch(punch, vibrato, elasticity), duration);
}

Tween& PunchPosition(const TransformRef& ref, V3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &Checked(ref);
    return AroundStart(
        ref, [t] { return t->LocalPosition(); }, [t](const V3& v) { t->SetLocalPosition(v); },
        Punch(punch, vibrato, elasticity), duration);
}

Tween& PunchRotation(const TransformRef& ref, V3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &Checked(ref);
    return AroundStart(
        ref, [t] { return t->LocalEuler(); }, [t](const V3& v) { t->SetLocalEuler(v); },
        Punch(punch, vibrato, elasticity), duration);
}

Tween& ShakePosition(const TransformRef& ref, float strength, float duration, int vibrato) {
    Transform* t = &Checked(ref);
    return AroundStart(
        ref, [t] { return t->LocalPosition(); }, [t](const V3& v) { t->SetLocalPosition(v); }, Shake(strength, vibrato),
        duration);
}

Tween& ShakeRotation(const TransformRef& ref, float strength, float duration, int vibrato) {
    Transform* t = &Checked(ref);
    auto shape = Shake(strength, vibrato);
    // Only the x offset is used, as a turn about z.
    return AroundStart(
        ref, [t] { return t->LocalEuler(); }, [t](const V3& v) { t->SetLocalEuler(v); },
        [shape](float p) { return V3(0, 0, shape(p).x); }, duration);
}

Tween& To(const engine::Trackable* target, std::function<float()> get, std::function<void(float)> set, float to,
          float duration) {
    // The float travels as a one-component vector so that ValueTween can serve it too.
    return Value<1>(
        target, [get] { return glm::vec1(get()); }, [set](const glm::vec1& v) { set(v.x); }, glm::vec1(to), duration);
}

Tween& To(const engine::Trackable* target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
          glm::vec4 to, float duration) {
    return Value<4>(target, std::move(get), std::move(set), to, duration);
}

// Fill the sequence before the next Runner pass: with no length, it finishes on its first step.
Sequence& NewSequence(const engine::Trackable* target) {
    return Runner::Instance().Add(std::make_unique<Sequence>(target));
}

Tween& DelayedCall(const engine::Trackable* target, float seconds, std::function<void()> call) {
    auto& seq = NewSequence(target);
    // The interval must come first, since a callback is placed at the current end. With zero or
    // negative seconds the call still waits for the next Runner pass.
    seq.AppendInterval(seconds);
    seq.AppendCallback(std::move(call));
    return seq;
}

int Kill(const engine::Trackable* target, bool complete) { return Runner::Instance().Kill(target, complete); }
int Kill(const TransformRef& t, bool complete) {
    return Kill(static_cast<const engine::Trackable*>(t.TryGet()), complete);
}

}  // namespace tween
