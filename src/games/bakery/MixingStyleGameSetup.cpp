/*
 * Turns the finger's movement on a tool into playback time for a group of animations. Initialize
 * arms the tool, a press puts the animators into their states at speed 0, and Update then advances
 * the shared _normalizedTime and places the animators there. Until AnimationPlayed is true Update
 * does nothing, and once the end has been reported it does nothing again.
 */
#include "games/bakery/MixingStyleGameSetup.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "games/recipe/CookingMixSetup.h"

namespace Bakery {

void MixingStyleGameSetup::Describe(engine::Type<MixingStyleGameSetup>& type) {
    type.Field("_toolTransform", &MixingStyleGameSetup::_toolTransform)
        .Field("_mixingAnimations", &MixingStyleGameSetup::_mixingAnimations)
        .Field("_mixingDuration", &MixingStyleGameSetup::_mixingDuration)
        .Field("OnPointerDownEvent", &MixingStyleGameSetup::OnPointerDownEvent)
        .Field("OnPointerUpEvent", &MixingStyleGameSetup::OnPointerUpEvent)
        .Field("OnCompleteEvent", &MixingStyleGameSetup::OnCompleteEvent)
        .Operation("Initialize", &MixingStyleGameSetup::Initialize);
}

void MixingStyleGameSetup::Initialize() {
    PointerRelay::Arm(_toolTransform->GetObject(), *this, &MixingStyleGameSetup::PointerDown,
                      &MixingStyleGameSetup::PointerUp);
}

// Latches: once all the animators have been seen in their states the answer stays true, even if
// one leaves its state later. An entry without an animator keeps it false.
bool MixingStyleGameSetup::AnimationPlayed() {
    if (_animationPlayed) return true;
    bool all = true;
    for (const auto& entry : _mixingAnimations)
        all = all && entry.Animator && entry.Animator->GetCurrentState(0).name == entry.State;
    _animationPlayed = all;
    return all;
}

void MixingStyleGameSetup::PointerDown() {
    if (!AnimationPlayed())
        for (auto& entry : _mixingAnimations) {
            if (!entry.Animator) continue;
            entry.Animator->Play(entry.State);
            // Frozen until the mixing completes, so the clip doesn't run ahead of the seeks in
            // Update.
            entry.Animator->speed = 0;
        }
    _pointerDownOnObject = true;
    OnPointerDownEvent.Raise();
}

void MixingStyleGameSetup::PointerUp() {
    _pointerDownOnObject = false;
    OnPointerUpEvent.Raise();
}

void MixingStyleGameSetup::Update() {
    if (!AnimationPlayed() || _onCompleteInvoked) return;
    // A 0.02 s frame of a 2 s mixing adds 0.01; a duration of zero or less skips the division and
    // adds a whole 1.
    const float step = _mixingDuration > 0 ? Time().deltaTime / _mixingDuration : 1.f;
    if (_inputComplete) {
        _normalizedTime += step;
        if (_normalizedTime > 1) {
            OnCompleteEvent.Raise();
            for (auto& entry : _mixingAnimations)
                if (entry.Animator) entry.Animator->speed = 1;
            _onCompleteInvoked = true;
            return;
        }
    } else {
        // Tested before the step: if one frame goes from 0.84 to 0.86, the next sets the flag but
        // still reads the finger, and the one after plays on by itself.
        _inputComplete = _normalizedTime >= kPlaysOnAt;
        const auto& touches = engine::Input::Instance().Touches();
        const double now = Time().time;
        if (!touches.empty()) {
            if (_pointerDownOnObject && touches.front().phase == engine::TouchPhase::Moved) {
                // Negative means no coast has been timed since the last movement. The field starts
                // at 0, so a finger that rests before its first movement gets none.
                _stopTime = -1;
                _normalizedTime += step;
            } else if (_stopTime < 0) {
                // The finger has just stopped: the mixing coasts on a moment.
                _stopTime = now + kCoastSeconds;
                _normalizedTime += step;
            } else if (now < _stopTime) {
                _normalizedTime += step;
            }
        }
    }
    // The animations stand exactly where the scrub is; a seek keeps each in its state rather than entering it anew.
    for (auto& entry : _mixingAnimations) {
        if (!entry.Animator) continue;
        if (entry.Animator->GetCurrentState(0).name == entry.State)
            entry.Animator->Seek(_normalizedTime);
        else
            entry.Animator->Play(entry.State, 0, _normalizedTime);
    }
}

}  // namespace Bakery
