#pragma once
// An animator controller: parameters, states that play clips, and the transitions between them.
//
//   parameters:
//     - {name: speed, type: float}
//     - {name: jump, type: trigger}
//   default: Idle
//   states:
//     - {name: Idle, clip: chef/idle, loop: true}
//     - {name: Hop, clip: chef/hop, speed: 1.5, behaviours: [{Pizza.Wobble: {amount: 2}}]}
//   transitions:
//     - {from: Any, to: Hop, conditions: [{param: jump}]}
//     - {from: Hop, to: Idle, exitTime: 1}
//     - {from: Idle, to: Hop, conditions: [{param: speed, greater: 0.5}]}

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

enum class ParameterKind { Float, Int, Bool, Trigger };

struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float initial = 0;  // bools and triggers as 0 or 1, ints as whole numbers
};

struct Condition {
    enum class Op { IsTrue, IsFalse, Greater, Less, Equals, NotEqual };
    int parameter = 0;
    Op op = Op::IsTrue;
    float threshold = 0;

    bool Holds(float value) const;
};

struct Transition {
    static constexpr int kAny = -1;
    int from = kAny;
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;  // normalised
    float duration = 0;             // cross-fades are not blended: every transition is instant
};

/// A state behaviour as the controller names it: a prototype whose fields each animator's copy starts from.
struct BehaviourEntry {
    const BehaviourKind* kind = nullptr;
    std::shared_ptr<StateBehaviour> prototype;
};

struct AnimState {
    static constexpr float kEmptyLength = 1;  // a state without a clip still counts time in seconds

    std::string name;
    int hash = 0;
    std::shared_ptr<const Clip> clip;
    float speed = 1;
    std::optional<bool> loop;  // overrides the clip's
    std::vector<BehaviourEntry> behaviours;

    bool Loops() const { return loop ? *loop : clip && clip->loop; }
    float Length() const { return clip ? clip->length : kEmptyLength; }
};

class Controller {
public:
    static constexpr std::string_view kSuffix = ".anim.yaml";

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<AnimState> states;
    int defaultState = 0;
    std::vector<Transition> transitions;
    /// For a controller built by an `OverrideController`: the plain controller whose clips it swaps; else null.
    std::shared_ptr<const Controller> base;

    /// -1 when there is none.
    int FindState(std::string_view state) const;
    int FindParameter(std::string_view parameter) const;

    /// Loads "<name>.anim.yaml" from the content folder, with the clips it names; null with every problem found.
    static std::shared_ptr<Controller> Load(Content& content, std::string_view name, std::string* error);
};

}  // namespace engine
