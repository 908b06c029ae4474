/*
 * Turns the release of the first touch into a lane change and manages the hand hint that a first
 * touch dismisses. TouchMovment reaches the hint and the player through their static instances,
 * and the shared IsHandTutorialPlayed flag makes the dismissal happen once per scene load.
 */
#include "games/runner/Controls.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "games/runner/Player.h"

namespace PizzaRunner {

void TouchMovment::Describe(engine::Type<TouchMovment>& type) {
    type.Field("swipeThreshold", &TouchMovment::swipeThreshold)
        .Field("touchBlockBoolHandler", &TouchMovment::touchBlockBoolHandler);
}

void TouchMovment::Start() {
    Instance = engine::Handle<TouchMovment>(this);
    screenCenterX = engine::Screen::Width() * 0.5f;
    // The framework's flag holder lives on its root, which a scene cannot point at: take the current one.
    if (!touchBlockBoolHandler) touchBlockBoolHandler = TouchBlockBoolHandler::Instance;
    // Instance is published before the object goes off, so other code can still reach it to switch
    // touch input on.
    GetObject().SetActive(false);
}

void TouchMovment::Update() {
    // This comes before the hint check, so a blocked touch neither dismisses the hint nor starts
    // the run.
    if (touchBlockBoolHandler && touchBlockBoolHandler->isOnTouchBlock()) return;
    const auto& touches = engine::Input::Instance().Touches();
    if (!touches.empty() && !HandTutorial::IsHandTutorialPlayed) {
        if (HandTutorial::Instance) HandTutorial::Instance->GetObject().SetActive(false);
        HandTutorial::IsHandTutorialPlayed = true;
        // Setting ShouldMove here lets the same touch pass the check below, so its release already
        // changes lanes.
        if (Player::Instance) Player::Instance->ShouldMove = true;
    }
    if (touches.empty() || !Player::Instance || !Player::Instance->ShouldMove) return;
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Began) {
        isSwiping = true;
    } else if (touch.phase == engine::TouchPhase::Ended && isSwiping) {
        // The side is judged where the finger lifts, not where it landed: on a screen 1000 wide,
        // 500 goes left and 501 right.
        if (touch.position.x <= screenCenterX)
            Player::Instance->LeftMovement();
        else
            Player::Instance->RightMovement();
        isSwiping = false;
    }
}

void HandTutorial::Describe(engine::Type<HandTutorial>& type) { type.Field("Hands", &HandTutorial::Hands); }

void HandTutorial::Awake() {
    // A new load of the scene shows the hint again.
    IsHandTutorialPlayed = false;
}

void HandTutorial::Start() {
    Instance = engine::Handle<HandTutorial>(this);
    if (!Hands.empty()) {
        const int r = engine::Random::Instance().Range(0, int(Hands.size()));
        if (r == 1 && Hands.size() > 1 && Hands[1]) Hands[1]->SetActive(true);
        if (r == 0 && Hands[0]) Hands[0]->SetActive(true);
    }
    GetObject().SetActive(false);
}

}  // namespace PizzaRunner
