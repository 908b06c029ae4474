#pragma once
// One article of the shop: it lies on a shelf, is dragged to the basket and settles there at its own angle.

#include <memory>

#include "BexaBase/GameUtils/Draggable.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::OrderCompletion {

/// The order shows it by `_orderIcon`, or by the picture of its first drawn child when that is unset.
class OrderObject : public engine::Component {
public:
    static void Describe(engine::Type<OrderObject>& type);

    static constexpr float kTurnSeconds = 0.5f;

    std::shared_ptr<const engine::Sprite> OrderIcon() const;
    /// Turns to its angle in the basket and can no longer be dragged.
    void AcceptObject();

    std::shared_ptr<const engine::Sprite> _orderIcon;
    engine::Handle<GameUtils::Draggable> ObjectDraggable;
    glm::vec3 ObjectAngleOnAccept{0};
    bool OverrideObjectScale = false;
    glm::vec3 ObjectScale{1};
};

}  // namespace BexaBase::GameTemplates::OrderCompletion
