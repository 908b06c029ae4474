/*
 * Moves a handed-over piece to the selection layer and gives it the next draw order.
 */
#include "games/decoration/SetSpriteOrders.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

void SetSpriteOrders::OnHandleHandle(engine::Handle<engine::Transform> sprite) {
    auto* renderer = sprite ? sprite->GetObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        platform::Error("SetSpriteOrders on {}: the piece has no sprite renderer", GetObject().Path());
        return;
    }
    renderer->layer = engine::DrawLayer::Selection;
    // Incremented before use: from 5, the first piece gets 6. A rejected piece uses up no number.
    renderer->order = ++_counter;
}
