/*
 * Plays one controller state at a time on an object's tree, as a stage of the world. Play and Seek
 * only leave a request; Advance takes it up, or else moves time on, then poses, fires clip events,
 * updates the state's behaviours and looks for a transition, in that order. Curves, events and
 * behaviours can run game code that destroys or disables the animator, so a handle to itself is
 * tested after them. Prepare ties the parameters, bound curves and cloned behaviours to the
 * present controller, and has to run before those are indexed.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace engine {
namespace {

// A frame that skips more clip events than this (a very short looping clip played very fast) drops the rest.
constexpr int kMaxEventsPerUpdate = 256;

/// Writes one number into a vector field's component, or the whole number field when it has no axis.
bool SetFieldValue(const FieldInfo& field, void* owner, int axis, float value) {
    // The number is offered to the field as it is, and the result tells whether the field took it.
    if (axis == CurveProperty::kAllAxes) return field.set(owner, Value(value));
    // A single axis is set by reading the whole vector, changing one component and writing it back
    // through the field's setter. An axis the vector lacks, such as 2 on a vec2, writes nothing
    // and gives false, which Apply turns into an exception.
    Value current = field.get(owner);
    bool ok = false;
    std::visit(
        [&](auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, glm::vec2> || std::is_same_v<V, glm::vec3> ||
                          std::is_same_v<V, glm::vec4>) {
                if (axis < V::length()) {
                    v[axis] = value;
                    ok = true;
                }
            }
        },
        current);
    return ok && field.set(owner, current);
}

}  // namespace

/// A curve of a clip aimed at this animator's objects.
struct Animator::BoundCurve {
    // Points into the clip's own curve list, so a binding must not outlive its clip.
    const Curve* curve = nullptr;
    // Handles rather than pointers, because a target may be destroyed while the binding stays in
    // `bound_`.
    Handle<Object> object;
    Handle<Component> component;  // for component fields

    void Apply(float value) const {
        Object* o = object.TryGet();
        if (!o) return;  // gone: like tweens, a curve on a destroyed target does nothing
        const CurveProperty& p = curve->property;
        Transform& t = o->GetTransform();
        // Gives the vector to store: the value on all three axes, or the old vector with one axis
        // replaced. Value 5 on axis 1 turns (1, 2, 3) into (1, 5, 3).
        auto write = [&](glm::vec3 v) {
            if (p.axis == CurveProperty::kAllAxes) return glm::vec3(value);
            v[p.axis] = value;
            return v;
        };
        switch (p.kind) {
            case CurveProperty::Kind::LocalPosition:
                return t.SetLocalPosition(write(t.LocalPosition()));
            case CurveProperty::Kind::LocalScale:
                return t.SetLocalScale(write(t.LocalScale()));
            case CurveProperty::Kind::LocalEuler:
                return t.SetLocalEuler(write(t.LocalEuler()));
            case CurveProperty::Kind::Active:
                // A curve is a number, so the switch is cut at one half: 0.6 is on, while 0.5
                // itself is off.
                return o->SetActive(value > 0.5f);
            case CurveProperty::Kind::Field: {
                Component* c = component.TryGet();
                if (!c) return;
                // The component may be of a type derived from the one the curve names, so its
                // actual type is looked up, and `fromComponent` gives the owner pointer that this
                // type's fields expect.
                const TypeInfo* actual = Registry::Instance().Of(*c);
                void* owner = actual->fromComponent(c);
                const FieldInfo* field = actual->FindField(p.field, owner);
                if (!field || !SetFieldValue(*field, owner, p.axis, value))
                    throw std::runtime_error("cannot animate " + o->Path() + " " + curve->propertyText);
                return;
            }
        }
    }
};

void Animator::Describe(Type<Animator>& type) {
    // `Play` is overloaded; the cast further down picks the form that takes only a state name.
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Operation("SetApplyRootMotion", &Animator::SetApplyRootMotion)
        .Operation("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger);
}

int Animator::StringToHash(std::string_view text) {
    constexpr std::uint32_t kOffset = 2166136261u, kPrime = 16777619u;
    std::uint32_t h = kOffset;
    // Bytes are read as unsigned, so those above 127 are not sign-extended and the hash is the
    // same on every platform. The product wraps at 32 bits, and the result may be negative: "a"
    // gives 0xE40C292C, which is -468965076 as an int.
    for (unsigned char c : text) h = (h ^ c) * kPrime;
    return static_cast<int>(h);
}

// Setup ------------------------------------------------------------------------------------------------------------

void Animator::Prepare() {
    // Cheap when nothing changed, so callers run it freely. A different controller drops the
    // bindings and behaviours of the old one and starts from its own defaults.
    if (prepared_ == controller.get()) return;
    prepared_ = controller.get();
    bound_.clear();
    behaviours_.clear();
    if (!controller) return;
    for (const auto& state : controller->states) {
        // One entry per state, even for a state without behaviours, so that `behaviours_` is
        // indexed by state number. Cloning keeps animators that share a controller from sharing
        // behaviour data.
        auto& own = behaviours_.emplace_back();
        for (const auto& entry : state.behaviours) own.push_back(entry.kind->Clone(*entry.prototype));
    }
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    // Rebuilt in the controller's order, so a parameter's index there is also its index here.
    parameters_.clear();
    if (controller)
        for (const auto& p : controller->parameters) parameters_.push_back(p.initial);
    // With no state entered, the next Advance enters the default one. `rootTime_` can be left
    // alone because Switch sets it before that state is posed.
    state_ = -1;
    time_ = 0;
    eventCycle_ = 0;
    eventIndex_ = 0;
    pending_.reset();
    seek_.reset();
}

void Animator::OnEnable() {
    if (!resetOnEnable_) return;
    resetOnEnable_ = false;
    // If the controller was changed in the meantime, nothing is done here: Prepare will reset
    // everything when it meets the new one.
    if (prepared_ && prepared_ == controller.get()) ResetToDefaults();
}

void Animator::OnDisable() {
    // Only the object's deactivation starts it afresh; disabling the component alone keeps its place.
    if (!GetObject().ActiveInHierarchy()) resetOnEnable_ = true;
}

// The handle is tested first, so the animator's own members are not read once it is destroyed.
bool Animator::Live(const Handle<Animator>& self) const { return self && IsActiveAndEnabled(); }

// Gives a valid index or throws; callers need not test for a negative one.
int Animator::StateIndex(const std::string& state) const {
    if (!controller) throw std::logic_error("the animator has no controller");
    const int index = controller->FindState(state);
    if (index < 0)
        throw std::invalid_argument("the controller " + controller->name + " has no state \"" + state + "\"");
    return index;
}

// The kind must match as well as the name, so a trigger cannot be set as a bool, though both are
// kept as floats.
int Animator::ParameterIndex(const std::string& name, ParameterKind kind) const {
    if (!controller) throw std::logic_error("the animator has no controller");
    const int index = controller->FindParameter(name);
    if (index < 0)
        throw std::invalid_argument("the controller " + controller->name + " has no parameter \"" + name + "\"");
    if (controller->parameters[index].kind != kind)
        throw std::invalid_argument("the parameter \"" + name + "\" is of another type");
    return index;
}

// Parameters -------------------------------------------------------------------------------------------------------

void Animator::SetTrigger(const std::string& name) {
    // The name is checked before anything changes, so a wrong one throws and leaves the animator
    // as it was. Prepare must then come before the write, since it may rebuild `parameters_`.
    const int i = ParameterIndex(name, ParameterKind::Trigger);
    Prepare();
    // Stays set until a transition that tests it is taken, ResetTrigger clears it or the
    // parameters are reset.
    parameters_[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    const int i = ParameterIndex(name, ParameterKind::Trigger);
    Prepare();
    parameters_[i] = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    const int i = ParameterIndex(name, ParameterKind::Bool);
    Prepare();
    parameters_[i] = value ? 1.f : 0.f;
}
void Animator::SetFloat(const std::string& name, float value) {
    const int i = ParameterIndex(name, ParameterKind::Float);
    Prepare();
    parameters_[i] = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    const int i = ParameterIndex(name, ParameterKind::Int);
    Prepare();
    // Held as a float like the other kinds, so whole numbers are exact up to 16777216.
    parameters_[i] = float(value);
}

namespace {
// The getters are const and cannot call Prepare. Until a newly assigned controller is prepared,
// `values` still belongs to the old one, so the new one's initial value is given.
float ValueOrInitial(const Controller& c, const Controller* prepared, const std::vector<float>& values, int i) {
    return prepared == &c ? values[i] : c.parameters[i].initial;
}
}  // namespace

bool Animator::GetBool(const std::string& name) const {
    return ValueOrInitial(*controller, prepared_, parameters_, ParameterIndex(name, ParameterKind::Bool)) != 0;
}
float Animator::GetFloat(const std::string& name) const {
    return ValueOrInitial(*controller, prepared_, parameters_, ParameterIndex(name, ParameterKind::Float));
}
int Animator::GetInteger(const std::string& name) const {
    return int(ValueOrInitial(*controller, prepared_, parameters_, ParameterIndex(name, ParameterKind::Int)));
}

// Playing ----------------------------------------------------------------------------------------------------------

void Animator::Play(const std::string& state) { Play(state, 0, 0); }

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1) throw std::invalid_argument("an animator has only layer 0");
    if (!std::isfinite(normalizedTime)) throw std::invalid_argument("a normalised time is a finite number");
    const int index = StateIndex(state);
    // Must come before the request is stored, because preparing a new controller clears
    // `pending_`.
    Prepare();
    // A later Play before the next update replaces this one, and a waiting seek is dropped with
    // it. Negative times start at 0.
    pending_ = Pending{index, std::max(0.f, normalizedTime)};
    seek_.reset();
}

void Animator::Seek(float normalizedTime) {
    if (!std::isfinite(normalizedTime)) throw std::invalid_argument("a normalised time is a finite number");
    normalizedTime = std::max(0.f, normalizedTime);
    // Brings `state_` up to date first: after a change of controller it would still count as begun
    // in the old one.
    Prepare();
    // A waiting play keeps its state and only changes where it starts; with no state begun, the
    // default state is played from there; otherwise the current state is moved without exit or
    // enter callbacks.
    if (pending_)
        pending_->normalizedTime = normalizedTime;
    else if (state_ < 0)
        pending_ = Pending{controller ? controller->defaultState : 0, normalizedTime};
    else
        seek_ = normalizedTime;
}

StateInfo Animator::Info() const {
    StateInfo info;
    if (!controller || controller->states.empty()) return info;
    // Before the first update there is no current state, so the one about to begin is described:
    // the state asked for by Play, or the default.
    const int index = state_ >= 0 ? state_ : pending_ ? pending_->state : controller->defaultState;
    const AnimState& s = controller->states[index];
    info.name = s.name;
    info.shortNameHash = s.hash;
    info.length = s.Length();
    info.loop = s.Loops();
    // Not wrapped for loops: 3 seconds into a state of length 2 gives 1.5, one full pass and a
    // half.
    if (state_ >= 0)
        info.normalizedTime = float(time_ / s.Length());
    else if (pending_)
        info.normalizedTime = pending_->normalizedTime;
    return info;
}

StateInfo Animator::GetCurrentState(int layer) const {
    if (layer != 0) throw std::invalid_argument("an animator has only layer 0");
    return Info();
}

bool Animator::IsPlaying(std::string_view state) const {
    // While a new controller waits to be prepared, `state_` is an index into the old one, so
    // nothing counts as playing.
    if (!controller || state_ < 0 || prepared_ != controller.get()) return false;
    const AnimState& s = controller->states[state_];
    return s.name == state && (s.Loops() || time_ < s.Length());
}

void Animator::Advance(float deltaTime) {
    const auto keep = controller;  // a callback may swap the controller; this update finishes with the old one
    if (!keep || keep->states.empty()) return;
    Prepare();
    const Handle<Animator> self(this);
    if (pending_) {
        // Copied and cleared before Switch, so a Play made by an exit or enter callback is kept
        // for the next update rather than wiped.
        const Pending p = *pending_;
        pending_.reset();
        seek_.reset();
        // The new state is posed at its exact starting time: `deltaTime` is not added, and events,
        // behaviour updates and transitions wait for the next update.
        if (Switch(p.state, p.normalizedTime) && Live(self)) Pose();
        return;
    }
    // Unlike a requested play, the default state is entered at 0 and then advanced by this same
    // update.
    if (state_ < 0 && (!Switch(keep->defaultState, 0) || !Live(self))) return;
    if (seek_) {
        // With a length of 2, a seek to 0.75 goes to 1.5 seconds. Coming from 0.5, it fires an
        // event at 1 below, as play would; going backwards, the event position is set anew and
        // nothing passed over is fired.
        const double to = double(*seek_) * keep->states[state_].Length();
        seek_.reset();
        const bool back = to < time_;
        time_ = to;
        rootTime_ = to;  // a seek moves the pose, not the animator
        if (back) RewindEvents();
    } else {
        // Time only runs forwards: clip events rely on it.
        time_ += std::max(0.0, double(deltaTime) * speed * keep->states[state_].speed);
    }
    // Posed before events and behaviours, so their code sees the tree as it stands at the new
    // time.
    Pose();
    // A Play made by an event ends the update here, so no behaviour or transition acts for a state
    // about to be left.
    if (!Live(self) || !FireEvents(self) || pending_) return;
    StateInfo info = Info();
    const int state = state_;
    // `self` is tested before `behaviours_` is read, as the last callback may have destroyed the
    // animator. All behaviours get the same `info`, taken after the events.
    for (size_t i = 0; self && i < behaviours_[state].size(); ++i) {
        behaviours_[state][i]->OnStateUpdate(*this, info);
        if (!Live(self)) return;
    }
    // A Play asked for by a behaviour wins over any transition that is ready.
    if (!pending_) TakeTransition();
}

bool Animator::Switch(int state, float normalizedTime) {
    const Handle<Animator> self(this);
    const int from = state_;
    // Taken before `state_` changes, so the exit callbacks are told about the state being left. By
    // the time they run, the animator already reports the new one.
    StateInfo old = Info();
    const AnimState& s = controller->states[state];
    state_ = state;
    time_ = double(normalizedTime) * s.Length();
    // Root motion counts from the entry time, so entering a state part way through does not move
    // the object.
    rootTime_ = time_;
    RewindEvents();
    // Callbacks run to the end even when one of them disables the animator, so each entry has its exit.
    if (from >= 0)
        for (size_t i = 0; i < behaviours_[from].size(); ++i) {
            // False means destroyed, not disabled; callers ask Live separately before posing.
            behaviours_[from][i]->OnStateExit(*this, old);
            if (!self) return false;
        }
    StateInfo info = Info();
    for (size_t i = 0; i < behaviours_[state].size(); ++i) {
        behaviours_[state][i]->OnStateEnter(*this, info);
        if (!self) return false;
    }
    return true;
}

void Animator::RewindEvents() {
    const AnimState& s = controller->states[state_];
    eventCycle_ = 0;
    eventIndex_ = 0;
    if (!s.clip || s.clip->events.empty()) return;
    double into = time_;
    if (s.Loops()) {
        // For a looping clip of length 2 at time 5, the cycle is 2 and `into` is 1.
        eventCycle_ = int(std::floor(time_ / s.clip->length));
        into = time_ - eventCycle_ * double(s.clip->length);
    }
    // Passes over the events strictly before that time, so one exactly on it still fires. The scan
    // counts on events being in order of time.
    const auto& events = s.clip->events;
    while (eventIndex_ < events.size() && events[eventIndex_].time < into) ++eventIndex_;
}

const std::vector<Animator::BoundCurve>& Animator::CurvesOf(const Clip& clip) {
    // Paths and components are looked up once per clip and kept until the controller changes; a
    // child added later under a missing path is not picked up before then. References into a map
    // stay valid when other clips are added.
    if (auto it = bound_.find(&clip); it != bound_.end()) return it->second;
    std::vector<BoundCurve> curves;
    for (const auto& curve : clip.curves) {
        BoundCurve b;
        b.curve = &curve;
        b.object = curve.path.empty() ? &GetObject() : GetObject().Find(curve.path);
        if (!b.object) {
            platform::Warning("{}: the clip {} animates \"{}\", which is not there", GetObject().Path(), clip.name,
                              curve.path);
        } else if (curve.property.kind == CurveProperty::Kind::Field) {
            for (const auto& c : b.object->Components()) {
                const TypeInfo* t = Registry::Instance().Of(*c);
                // The first component of the named type, or of one derived from it, is the target.
                if (t && t->IsA(*curve.property.type)) {
                    b.component = c.get();
                    break;
                }
            }
            if (!b.component)
                platform::Warning("{}: the clip {} animates a {} that {} does not have", GetObject().Path(), clip.name,
                                  curve.property.type->shortName, b.object->Path());
        }
        // A curve without a target is kept too. Apply passes over it, and the warning is given
        // once, not every frame.
        curves.push_back(std::move(b));
    }
    return bound_.emplace(&clip, std::move(curves)).first->second;
}

void Animator::Pose() {
    const AnimState& s = controller->states[state_];
    if (!s.clip) return;
    const double length = s.clip->length;
    // Time itself is not wrapped, so it is folded here: at 5 seconds a looping clip of length 2 is
    // read at 1, while one that does not loop holds its end at 2.
    const float at = float(s.Loops() ? std::fmod(time_, length) : std::min(time_, length));
    const Handle<Animator> self(this);
    glm::vec3 move(0), turn(0);
    for (const auto& b : CurvesOf(*s.clip)) {
        // Root curves are summed as changes since the last pose and written once after the loop,
        // not set as absolute values.
        if (applyRootMotion && IsRoot(b)) {
            const float change = RootValue(*b.curve, time_) - RootValue(*b.curve, rootTime_);
            glm::vec3& into = b.curve->property.kind == CurveProperty::Kind::LocalPosition ? move : turn;
            if (b.curve->property.axis == CurveProperty::kAllAxes)
                into += glm::vec3(change);
            else
                into[b.curve->property.axis] += change;
            continue;
        }
        b.Apply(b.curve->Evaluate(at));
        if (!Live(self)) return;  // a curve switched off this animator's own object
    }
    // Moved on only after a full pass over the curves. An early return above leaves it behind, so
    // the next pose of this state still includes the change not yet applied.
    rootTime_ = time_;
    if (move == glm::vec3(0) && turn == glm::vec3(0)) return;
    Transform& t = GetTransform();
    // The move is turned by the rotation from before this pose's own turn, which is added
    // afterwards.
    t.SetLocalPosition(t.LocalPosition() + t.LocalRotation() * move);
    t.SetLocalEuler(t.LocalEuler() + turn);
}

bool Animator::IsRoot(const BoundCurve& b) const {
    const auto kind = b.curve->property.kind;
    // Only position and turn curves on the animator's own object count; scale, and curves on
    // children, are set as usual.
    return b.curve->path.empty() &&
           (kind == CurveProperty::Kind::LocalPosition || kind == CurveProperty::Kind::LocalEuler);
}

float Animator::RootValue(const Curve& curve, double time) const {
    const AnimState& s = controller->states[state_];
    const double length = s.clip->length;
    if (!s.Loops() || length <= 0) return curve.Evaluate(float(std::min(time, length)));
    // Each loop adds what one pass moves, so a looping walk goes on rather than jumping back.
    const double cycles = std::floor(time / length);
    // A curve going evenly from 0 to 2 over 1 second has a pass of 2, so it is worth 1.8 at time
    // 0.9 and 2.2 at 1.1. The step across the loop is then 0.4 forwards, not 1.6 back.
    const float pass = curve.Evaluate(float(length)) - curve.Evaluate(0);
    return float(cycles) * pass + curve.Evaluate(float(time - cycles * length));
}

bool Animator::FireEvents(const Handle<Animator>& self) {
    const AnimState& s = controller->states[state_];
    if (!s.clip || s.clip->events.empty()) return true;
    const auto& events = s.clip->events;
    const double length = s.clip->length;
    const bool loop = s.Loops();
    for (int fired = 0;; ++fired) {
        // A looping clip goes on with the first event of its next pass; otherwise all its events
        // have fired.
        if (eventIndex_ >= events.size()) {
            if (!loop) return true;
            ++eventCycle_;
            eventIndex_ = 0;
        }
        // The event's time on the unwrapped scale of `time_`: in cycle 2 of a clip of length 2, an
        // event at 0.5 falls at 4.5.
        const double at = eventCycle_ * length + events[eventIndex_].time;
        // Reached counts, measured as the transitions measure it (normalised, in single precision): an event at the
        // very end must fire on the update that the state leaves on.
        if (float(at / length) > float(time_ / length)) return true;
        // Met only when yet another event is due after the limit. The position jumps to the
        // current pass, so the dropped events do not come back on the next update.
        if (fired == kMaxEventsPerUpdate) {
            eventCycle_ = int(std::floor(time_ / length));
            const double into = time_ - eventCycle_ * length;
            eventIndex_ = 0;
            while (eventIndex_ < events.size() && events[eventIndex_].time < into) ++eventIndex_;
            return true;
        }
        // The index moves on before the call, so an event that disables the animator is not fired
        // again when it resumes. An event that calls Play does not stop the others due in this
        // update.
        SendEvent(events[eventIndex_++]);
        if (!Live(self)) return false;
    }
}

void Animator::SendEvent(const ClipEvent& event) {
    Object& object = GetObject();
    const Value argument = event.argument ? *event.argument : Value{};
    const TypeInfo* objectType = Registry::Instance().Of<Object>();
    int called = 0;
    auto call = [&](const TypeInfo& type, void* owner) {
        const OperationInfo* op = type.FindOperation(event.operation, owner);
        if (!op) return;
        ++called;
        if (!op->call(owner, argument))
            throw std::runtime_error("the clip event " + event.operation + " needs a value that suits it");
    };
    // An event without a type goes to the object and to all its components that have the
    // operation, not just the first.
    if (objectType && (!event.type || event.type == objectType)) call(*objectType, &object);
    // Handles are collected first because an operation may add or remove components while the list
    // is being walked.
    std::vector<Handle<Component>> components;
    for (const auto& c : object.Components()) components.emplace_back(c.get());
    for (const auto& h : components) {
        Component* c = h.TryGet();
        if (!c) continue;
        const TypeInfo* type = Registry::Instance().Of(*c);
        if (!type || !type->fromComponent || (event.type && !type->IsA(*event.type))) continue;
        call(*type, type->fromComponent(c));
    }
    if (called == 0)
        throw std::runtime_error("nothing on " + object.Path() + " has the clip event's operation \"" +
                                 event.operation + "\"");
}

bool Animator::TakeTransition() {
    // Counts passes, so an exit time of 1.5 on a looping state is reached half way through its
    // second pass and stays reached from then on.
    const float normalized = float(time_ / controller->states[state_].Length());
    auto ready = [&](const Transition& t) {
        if (t.exitTime && normalized < *t.exitTime) return false;
        // All conditions have to hold; a transition with none depends on its exit time alone.
        for (const auto& c : t.conditions)
            if (!c.Holds(parameters_[c.parameter])) return false;
        return true;
    };
    // Transitions from any state come first; they never restart the state that is playing.
    for (const bool any : {true, false}) {
        // The controller's order is the priority: the first ready transition is taken, and at most
        // one in an update.
        for (const auto& t : controller->transitions) {
            if (any ? (t.from != Transition::kAny || t.to == state_) : t.from != state_) continue;
            if (!ready(t)) continue;
            // Only the triggers this transition tests are used up. They are cleared before Switch,
            // so one set again by an exit or enter callback is kept.
            for (const auto& c : t.conditions)
                if (controller->parameters[c.parameter].kind == ParameterKind::Trigger) parameters_[c.parameter] = 0;
            const Handle<Animator> self(this);
            // The new state starts at 0 and is posed in this same update, so the finished state's
            // last pose is not left standing for a frame.
            if (Switch(t.to, 0) && Live(self)) Pose();
            return true;
        }
    }
    return false;
}

namespace animation {

void Register() { Registry::Instance().Add<Animator>("Engine.Animator"); }

void Install(World& world) {
    world.AddStage(Stage::Animators, [&world] {
        // Handles, because one animator's callbacks may destroy or disable others later in the
        // list; each is tested just before its turn.
        std::vector<Handle<Animator>> animators;
        for (Animator* a : world.FindComponents<Animator>()) animators.emplace_back(a);
        const float dt = world.Time().deltaTime;
        for (const auto& a : animators)
            if (a && a->IsActiveAndEnabled()) world.Guard(a.TryGet(), "Animator", [&] { a->Advance(dt); });
    });
}

void AddAssetKinds(Content& content) {
    // The loader keeps a reference to `content`, the same object it is registered with. The call
    // after it ties the file suffix to the type.
    content.AddAssetKind<Clip>(
        [&content](std::string_view name, std::string* error) { return Clip::Load(content, name, error); });
    content.AddAssetFiles(std::string(Clip::kSuffix), typeid(Clip));
    content.AddAssetKind<Controller>(
        [&content](std::string_view name, std::string* error) { return Controller::Load(content, name, error); });
    content.AddAssetFiles(std::string(Controller::kSuffix), typeid(Controller));
}

}  // namespace animation
}  // namespace engine
