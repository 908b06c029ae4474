/*
 * Destroys the given transform's object after kDestroyDelay, and ignores an empty handle.
 */
#include "games/decoration/PizzaDragHandler.h"

#include "engine/scene/World.h"

void PizzaDragHandler::OnHandleDestroy(engine::Handle<engine::Transform> sprite) {
    if (sprite) Destroy(sprite->GetObject(), kDestroyDelay);
}
