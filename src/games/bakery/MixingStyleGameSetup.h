#pragma once
// The bakery's mixing step: the finger on the tool scrubs several animations forwards together.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Bakery {

/// Each frame the finger moves on the tool brings every animation on by a frame's share of `_mixingDuration`; when
/// the finger rests or lifts they coast a quarter of a second and stand. Past 85 % the rest plays by itself, and at
/// the end the animations go on at their own speed and `OnCompleteEvent` is raised once.
class MixingStyleGameSetup : public engine::Component {
public:
    /// One animator and the state of it that the mixing scrubs.
    struct AnimatorAndState {
        static void Describe(engine::Type<AnimatorAndState>& type) {
            type.Field("Animator", &AnimatorAndState::Animator).Field("State", &AnimatorAndState::State);
        }
        engine::Handle<engine::Animator> Animator;
        std::string State;
    };

    static void Describe(engine::Type<MixingStyleGameSetup>& type);

    static constexpr float kPlaysOnAt = 0.85f;
    static constexpr double kCoastSeconds = 0.25;

    /// Arms the tool: its presses and lifts start and stop the mixing.
    void Initialize();
    /// Whether the mixing has begun: every animator is in its state (an empty list has begun).
    bool AnimationPlayed();
    float NormalizedTime() const { return _normalizedTime; }

    engine::Handle<engine::Transform> _toolTransform;
    std::vector<AnimatorAndState> _mixingAnimations;
    float _mixingDuration = 1;
    engine::EventList<> OnPointerDownEvent, OnPointerUpEvent, OnCompleteEvent;
    bool _animationPlayed = false;
    bool _onCompleteInvoked = false;
    bool _inputComplete = false;
    bool _pointerDownOnObject = false;
    float _normalizedTime = 0;
    double _stopTime = 0;

protected:
    void Update() override;

private:
    void PointerDown();
    void PointerUp();
};

}  // namespace Bakery
