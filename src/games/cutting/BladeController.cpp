/*
 * Turns the first touch into a hold flag that keeps the knife's down tween replaying. Update sets
 * the flag, OnBladeUp reads it once the knife is back up, and Cut passes the chop on to the blade.
 */
#include "games/cutting/BladeController.h"

#include "engine/input/Input.h"
#include "games/cutting/Blade.h"

namespace CuttingGame {

void BladeController::Describe(engine::Type<BladeController>& type) {
    type.Field("_blade", &BladeController::_blade)
        .Field("_downTweensAnimation", &BladeController::_downTweensAnimation)
        .Field("OnCuttingStop", &BladeController::OnCuttingStop)
        .Field("OnCuttingStart", &BladeController::OnCuttingStart)
        .Operation("Cut", &BladeController::Cut)
        .Operation("OnBladeUp", &BladeController::OnBladeUp);
}

void BladeController::Cut() { _blade->CutEvent(); }

void BladeController::OnBladeUp() {
    if (_isHolding) _downTweensAnimation->Play();
}

void BladeController::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty()) return;
    switch (touches.front().phase) {
        case engine::TouchPhase::Began:
            // Raised before the flag is set, so a listener that asks IsHolding here still sees the
            // earlier value.
            OnCuttingStart.Raise();
            _isHolding = true;
            break;
        case engine::TouchPhase::Ended:
            _isHolding = false;
            break;
        default:
            break;
    }
}

}  // namespace CuttingGame
