#pragma once
// The base of every interactive 2D object of the kit: its touch collider and its interaction collider.

#include <string>

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameUtils {

/// Owns the object's touch collider and a copy of it on the interaction layer, for drop and hover tests.
class Entity : public engine::Component {
public:
    static void Describe(engine::Type<Entity>& type);

    static constexpr const char* InteractionColliderName = "Interaction Collider";

    virtual void SetColliderActive(bool value);
    void SetTagToCompare(std::string tagName) { tagToCompare = std::move(tagName); }
    /// The first collider on this object or an active descendant whose object is named "Interaction Collider".
    engine::physics2d::Collider2D* GetInteractionCollider() const;
    engine::physics2d::Collider2D* GetTouchCollider() const { return touchCollider_.TryGet(); }
    void SelfDestroy();

    /// Only interaction colliders, triggers excluded.
    const engine::physics2d::ContactFilter2D& OverlapFilter() const { return overlapFilter_; }
    /// The interaction colliders that overlap this entity's own, in the physics engine's order.
    std::vector<engine::physics2d::Collider2D*> OverlappingInteractionColliders() const;

    engine::Transform& ThisTransform() const { return GetTransform(); }

    std::string tagToCompare;

protected:
    /// Subclasses that override this call it first.
    void Awake() override;

    engine::Handle<engine::physics2d::Collider2D> touchCollider_;
    engine::Handle<engine::physics2d::Collider2D> interactionCollider_;
    engine::physics2d::ContactFilter2D overlapFilter_;
};

}  // namespace BexaBase::GameUtils
