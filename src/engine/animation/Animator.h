#pragma once
// Plays a controller's states on its object's tree: poses from clips, clip events, transitions, state behaviours.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Controller.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace engine {

/// Runs in the animators' stage. Disabled, it freezes and writes nothing; re-enabled, it goes on where it was.
/// Its object's reactivation starts it afresh from the default state and parameter values.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    std::shared_ptr<const Controller> controller;
    float speed = 1;
    /// The clips' curves on the animator's own position and turn move it by how much they change, turned with it,
    /// rather than setting where it stands: a walk walks it on, and it stays where the clip left it.
    bool applyRootMotion = false;
    void SetApplyRootMotion(bool on) { applyRootMotion = on; }

    /// Starts the state from its beginning at the next animator update.
    void Play(const std::string& state);
    /// Starts the state at a normalised time at the next animator update, which poses it even at speed 0.
    /// There is one layer: `layer` is 0 or -1.
    void Play(const std::string& state, int layer, float normalizedTime);
    /// Moves the current state to a normalised time at the next animator update without leaving and entering it
    /// again: it poses there, fires the clip events passed on the way and runs its behaviours' update, as a frame of
    /// play would. A scrub that follows a finger seeks every frame. Before any state has begun, it is a play of the
    /// state about to begin at that time.
    void Seek(float normalizedTime);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;

    StateInfo GetCurrentState(int layer = 0) const;
    /// The state is current and still running: it loops, or has not reached its end.
    bool IsPlaying(std::string_view state) const;

    /// The stable hash of a state's name (32-bit FNV-1a).
    static int StringToHash(std::string_view text);

    /// One animator update of `deltaTime` seconds of game time.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BoundCurve;
    struct Pending {
        int state;
        float normalizedTime;
    };

    void Prepare();
    void ResetToDefaults();
    bool Live(const Handle<Animator>& self) const;
    int StateIndex(const std::string& state) const;
    int ParameterIndex(const std::string& name, ParameterKind kind) const;
    /// Leaves the current state and enters `state` at a normalised time; false when a callback removed this animator.
    bool Switch(int state, float normalizedTime);
    /// Clip events from the current time on are still to come.
    void RewindEvents();
    void Pose();
    bool IsRoot(const BoundCurve& b) const;
    /// A root curve's value at a time of the state, counting the passes a loop has made.
    float RootValue(const Curve& curve, double time) const;
    bool FireEvents(const Handle<Animator>& self);
    void SendEvent(const ClipEvent& event);
    bool TakeTransition();
    StateInfo Info() const;
    const std::vector<BoundCurve>& CurvesOf(const Clip& clip);

    const Controller* prepared_ = nullptr;
    std::vector<float> parameters_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per state, this animator's own
    std::map<const Clip*, std::vector<BoundCurve>> bound_;
    int state_ = -1;       // none entered yet
    double time_ = 0;      // seconds into the state, not wrapped
    double rootTime_ = 0;  // the state's time at the last pose, where root motion goes on from
    int eventCycle_ = 0;
    size_t eventIndex_ = 0;  // the next event to fire, in cycle `eventCycle_`
    std::optional<Pending> pending_;
    std::optional<float> seek_;  // a normalised time within the current state
    bool resetOnEnable_ = false;
};

namespace animation {
/// Registers the animator and the animation asset kinds' types.
void Register();
/// Adds the animators' stage to a world.
void Install(World& world);
/// Lets content load clips (".clip.yaml") and controllers (".anim.yaml").
void AddAssetKinds(Content& content);
}  // namespace animation

}  // namespace engine
