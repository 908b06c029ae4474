/*
 * Gives an article its picture for the order and its behaviour on delivery, when the pool's
 * listener calls AcceptObject.
 */
#include "BexaBase/GameTemplates/OrderCompletion/OrderObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::OrderCompletion {

void OrderObject::Describe(engine::Type<OrderObject>& type) {
    type.Field("_orderIcon", &OrderObject::_orderIcon)
        .Field("ObjectDraggable", &OrderObject::ObjectDraggable)
        .Field("ObjectAngleOnAccept", &OrderObject::ObjectAngleOnAccept)
        .Field("OverrideObjectScale", &OrderObject::OverrideObjectScale)
        .Field("ObjectScale", &OrderObject::ObjectScale)
        .Operation("AcceptObject", &OrderObject::AcceptObject);
}

std::shared_ptr<const engine::Sprite> OrderObject::OrderIcon() const {
    if (_orderIcon) return _orderIcon;
    // Each child's own subtree is searched in turn, and the first renderer found decides, even if
    // its sprite is empty. The article's own renderer is not considered.
    for (engine::Object* child : GetTransform().ChildObjects())
        if (auto* r = child->GetComponentInChildren<engine::SpriteRenderer>(true)) return r->sprite;
    return nullptr;
}

void OrderObject::AcceptObject() {
    // Takes the short way round: from 350 to 10 degrees it turns 20, not 340.
    tween::LocalRotate(engine::Handle<engine::Transform>(&GetTransform()), ObjectAngleOnAccept, kTurnSeconds,
                       tween::RotateMode::Shortest);
    // Locked at once, without waiting for the turn to end.
    if (ObjectDraggable) ObjectDraggable->isDraggable = false;
}

}  // namespace BexaBase::GameTemplates::OrderCompletion
