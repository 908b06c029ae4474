#pragma once
// Tweens: values driven over time. They run on inactive objects too and die silently with their target.
//
//   tween::LocalRotate(dial, {0, 0, 360}, 3).Ease(tween::Linear).OnComplete([this] { Ring(); });

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace tween {

enum class LoopType { Restart, Yoyo, Incremental };
/// How a rotation tween reads its end angles: as raw numbers (360 is a whole turn) or as a pose reached the short way.
enum class RotateMode { Raw, Shortest };

class Tween : public engine::Trackable {
public:
    ~Tween() override = default;

    Tween& Ease(Easing ease) {
        ease_ = ease;
        return *this;
    }
    Tween& Delay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    /// A loop count counts each leg; -1 loops for ever.
    Tween& Loops(int count, LoopType type = LoopType::Restart) {
        loops_ = count;
        loopType_ = type;
        return *this;
    }
    Tween& OnStart(std::function<void()> f) {
        onStart_ = std::move(f);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> f) {
        onUpdate_ = std::move(f);
        return *this;
    }
    Tween& OnComplete(std::function<void()> f) {
        onComplete_ = std::move(f);
        return *this;
    }
    /// Called as each leg of a looping tween ends, the last one included (before its completion).
    Tween& OnStepComplete(std::function<void()> f) {
        onStepComplete_ = std::move(f);
        return *this;
    }
    /// Counts real time, not game time.
    Tween& Unscaled(bool unscaled = true) {
        unscaled_ = unscaled;
        return *this;
    }
    /// Runs from the given value to the current one; the target jumps there at once.
    virtual Tween& From() { return *this; }
    /// The end value is an offset from the start value.
    Tween& Relative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    /// The duration given is a speed instead, in units (or degrees) a second: the tween lasts as long as its change
    /// takes at that speed, worked out when it starts. Not for tweens inside a sequence, whose length is fixed earlier.
    Tween& SpeedBased(bool speedBased = true) {
        speedBased_ = speedBased;
        return *this;
    }

    /// Stops the tween; its completion runs only when asked.
    void Kill(bool complete = false);
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_; }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    float Duration() const { return duration_; }
    /// Seconds played in the current run, delay excluded.
    float Elapsed() const { return elapsed_; }
    const engine::Trackable* Target() const { return target_; }

protected:
    friend class Runner;
    friend class Sequence;
    Tween(const engine::Trackable* target, float duration);

    /// Reads the start values when the delay ends.
    virtual void Begin() {}
    /// Applies the eased progress of one leg, forwards (t from 0 to 1) or backwards on a yoyo leg.
    virtual void Apply(float eased, int leg) = 0;
    /// Shifts start and end by one leg's change (incremental loops).
    virtual void Advance() {}
    /// How far one leg goes, for a speed-based tween.
    virtual float Distance() const { return 0; }
    virtual bool TargetAlive() const { return !anchor_ || anchor_->target; }
    /// Moves time on; false once it is over.
    bool Step(float dt);
    /// Reads the start values and, for a speed-based tween, turns the speed into a duration.
    void Start();
    void Finish(bool runCompletion);

    const engine::Trackable* target_;
    std::shared_ptr<engine::detail::Anchor> anchor_;
    float duration_;
    float delay_ = 0;
    float delayLeft_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Easing ease_ = kDefaultEase;
    bool relative_ = false;
    bool speedBased_ = false;
    bool unscaled_ = false;
    bool started_ = false;
    bool delayCounted_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool inSequence_ = false;
    int appliedLeg_ = 0;
    std::function<void()> onStart_, onUpdate_, onComplete_, onStepComplete_;
};

using TweenHandle = engine::Handle<Tween>;

/// Drives N floats through a getter and a setter.
template <int N>
class ValueTween : public Tween {
public:
    using V = glm::vec<N, float, glm::defaultp>;
    ValueTween(const engine::Trackable* target, std::function<V()> get, std::function<void(const V&)> set, V end,
               float duration)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    Tween& From() override {
        from_ = true;
        const V now = get_();
        set_(relative_ ? now + end_ : end_);
        fromEnd_ = now;
        return *this;
    }

protected:
    void Begin() override {
        if (from_) {
            start_ = get_();
            change_ = fromEnd_ - start_;
        } else {
            start_ = get_();
            change_ = relative_ ? end_ : end_ - start_;
        }
    }
    // Exact at the end; an ease that overshoots (out-back, elastic) goes past it on the way.
    void Apply(float eased, int) override { set_(eased == 1 ? start_ + change_ : start_ + change_ * eased); }
    void Advance() override { start_ += change_; }
    float Distance() const override { return glm::length(change_); }

    std::function<V()> get_;
    std::function<void(const V&)> set_;
    V end_, start_{0}, change_{0}, fromEnd_{0};
    bool from_ = false;
};

/// Euler angles the short way round: each axis turns by at most half a turn towards its end (relative turns are
/// taken as given).
class RotationTween : public ValueTween<3> {
public:
    using ValueTween<3>::ValueTween;

protected:
    void Begin() override;
};

/// A shaped motion laid over a move from the start to `end` (or back to the start): punch, shake, jump.
class ShapeTween : public Tween {
public:
    using Shape = std::function<glm::vec3(float t)>;  // offset at progress t; zero at 1
    ShapeTween(const engine::Trackable* target, std::function<glm::vec3()> get,
               std::function<void(const glm::vec3&)> set, Shape shape, float duration,
               std::optional<glm::vec3> end = std::nullopt)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), shape_(std::move(shape)), end_(end) {
        ease_ = Linear;
    }

protected:
    void Begin() override {
        start_ = get_();
        to_ = end_ ? *end_ : start_;
    }
    void Apply(float t, int) override { set_(t >= 1 ? to_ : start_ + (to_ - start_) * t + shape_(t)); }
    float Distance() const override { return glm::length(to_ - start_); }

private:
    std::function<glm::vec3()> get_;
    std::function<void(const glm::vec3&)> set_;
    Shape shape_;
    std::optional<glm::vec3> end_;
    glm::vec3 start_{0}, to_{0};
};

/// Runs tweens one after another (Append) or together (Join, Insert).
class Sequence : public Tween {
public:
    explicit Sequence(const engine::Trackable* target) : Tween(target, 0) { ease_ = Linear; }
    Sequence& Append(Tween& t);
    Sequence& Join(Tween& t);
    Sequence& Insert(float at, Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);

protected:
    void Begin() override;
    void Apply(float eased, int leg) override;
    bool TargetAlive() const override;

private:
    struct Entry {
        float at = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
        float played = 0;
    };
    Entry& Add(float at, Tween& t);
    std::vector<Entry> entries_;
    float lastStart_ = 0;
};

/// Runs every live tween once a frame, in creation order.
class Runner {
public:
    static Runner& Instance();
    void Step(float dt, float unscaledDt);
    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        tweens_.push_back(std::move(tween));
        return ref;
    }
    std::unique_ptr<Tween> Take(Tween& tween);
    /// Kills every tween on `target`.
    int Kill(const engine::Trackable* target, bool complete = false);
    bool IsTweening(const engine::Trackable* target) const;
    int Count() const;
    void Clear();

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

// The tweens ---------------------------------------------------------------------------------------------------------
using engine::Transform;
using TransformRef = engine::Handle<Transform>;

Tween& Move(const TransformRef& t, glm::vec3 to, float duration);
Tween& LocalMove(const TransformRef& t, glm::vec3 to, float duration);
Tween& LocalMoveX(const TransformRef& t, float to, float duration);
Tween& LocalMoveY(const TransformRef& t, float to, float duration);
/// World Euler angles, interpolated as raw numbers unless asked to take the short way.
Tween& Rotate(const TransformRef& t, glm::vec3 to, float duration, RotateMode mode = RotateMode::Raw);
Tween& LocalRotate(const TransformRef& t, glm::vec3 to, float duration, RotateMode mode = RotateMode::Raw);
Tween& Scale(const TransformRef& t, glm::vec3 to, float duration);
Tween& Scale(const TransformRef& t, float to, float duration);
/// `jumps` arcs of height `power` from here to `to`.
Tween& LocalJump(const TransformRef& t, glm::vec3 to, float power, int jumps, float duration);
Tween& Jump(const TransformRef& t, glm::vec3 to, float power, int jumps, float duration);
/// Springs out by `punch` and settles back; elasticity 0..1 (clamped) sets how far it swings back.
Tween& PunchScale(const TransformRef& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& PunchPosition(const TransformRef& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& PunchRotation(const TransformRef& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& ShakePosition(const TransformRef& t, float strength, float duration, int vibrato = 10);
Tween& ShakeRotation(const TransformRef& t, float strength, float duration, int vibrato = 10);
/// Any value through a getter and a setter; `target` ties the tween's life to an object or component.
Tween& To(const engine::Trackable* target, std::function<float()> get, std::function<void(float)> set, float to,
          float duration);
Tween& To(const engine::Trackable* target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
          glm::vec4 to, float duration);
Sequence& NewSequence(const engine::Trackable* target = nullptr);
/// Waits, then calls (a tween, so it dies with its target and is killed with its tweens).
Tween& DelayedCall(const engine::Trackable* target, float seconds, std::function<void()> call);

int Kill(const engine::Trackable* target, bool complete = false);
int Kill(const TransformRef& t, bool complete = false);

}  // namespace tween
