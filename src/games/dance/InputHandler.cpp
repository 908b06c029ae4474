/*
 * Passes a press on a card to the dancer first and then to the card's own event listeners, and
 * lets those listeners ask the spawner for a timed refill.
 */
#include "games/dance/InputHandler.h"

#include "games/dance/ChangeAnimationClip.h"
#include "games/dance/Spawner.h"

namespace TapOnAnimation {

void InputHandler::Describe(engine::Type<InputHandler>& type) {
    type.Field("animationClip", &InputHandler::animationClip)
        .Field("PointerDownEvent", &InputHandler::PointerDownEvent)
        .Field("OnEnableEvent", &InputHandler::OnEnableEvent)
        .Operation("FixedPositionSpawner", &InputHandler::FixedPositionSpawner);
}

void InputHandler::OnPointerDown(engine::PointerEvent&) {
    // Without a dancer the event below is still raised.
    if (ChangeAnimationClip* dancer = ChangeAnimationClip::Instance()) dancer->ChangeClip(animationClip);
    PointerDownEvent.Raise();
}

void InputHandler::FixedPositionSpawner(float time) {
    Spawner* spawner = Spawner::Instance();
    // Drifting cards come from the spawner's own loop and need no refill.
    if (spawner && spawner->TypeOfSpawner == Spawner::SpawnerType::FixedPosition) spawner->DelaySpawning(time);
}

}  // namespace TapOnAnimation
