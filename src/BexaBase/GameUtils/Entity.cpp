#include "BexaBase/GameUtils/Entity.h"

#include <stdexcept>

#include "BexaBase/GameUtils/SortingLayers.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "utilities/Collider2DExtension.h"

namespace BexaBase::GameUtils {

using engine::physics2d::BoxCollider2D;
using engine::physics2d::CircleCollider2D;
using engine::physics2d::Collider2D;
using engine::physics2d::PolygonCollider2D;

void Entity::Describe(engine::Type<Entity>& type) {
    type.Field("tagToCompare", &Entity::tagToCompare)
        .Operation("SetTagToCompare", &Entity::SetTagToCompare)
        .Operation("SetColliderActive", &Entity::SetColliderActive)
        .Operation("SelfDestroy", &Entity::SelfDestroy);
}

void Entity::Awake() {
    // The own collider only: the interaction collider child carries one too.
    touchCollider_ = engine::Handle<Collider2D>(GetObject().GetComponent<Collider2D>());
    overlapFilter_.layerMask = InteractionLayer::Mask;
    overlapFilter_.useTriggers = false;

    // The twins are for touches and for the entities' overlap tests, which ask the world rather than wait for
    // contacts: they meet nothing, so a tappable wall or a moving body's twin is never a second solid shape that
    // pushes the game's bodies about.
    for (int layer = 0; layer < engine::physics2d::kLayerCount; ++layer)
        engine::physics2d::Physics2D::IgnoreLayerCollision(InteractionLayer::Index, layer);
    if (Collider2D* placed = GetInteractionCollider()) {
        interactionCollider_ = engine::Handle<Collider2D>(placed);
        return;
    }
    if (!touchCollider_)
        throw std::runtime_error("an interactive object needs a box, circle or polygon collider of its own");

    engine::Object& child = CreateObject(InteractionColliderName, &GetTransform());
    child.SetLayer(InteractionLayer::Index);
    engine::Transform& t = child.GetTransform();
    t.SetLocalPosition(glm::vec3(0));
    t.SetRotation(GetTransform().Rotation());
    t.SetLocalScale(glm::vec3(1));
    Collider2D* copy = nullptr;
    if (dynamic_cast<BoxCollider2D*>(touchCollider_.TryGet()))
        copy = &child.AddComponent<BoxCollider2D>();
    else if (dynamic_cast<CircleCollider2D*>(touchCollider_.TryGet()))
        copy = &child.AddComponent<CircleCollider2D>();
    else
        copy = &child.AddComponent<PolygonCollider2D>();
    utilities::Collider2DExtension::CopyFrom(*copy, *touchCollider_);
    copy->isTrigger = false;
    interactionCollider_ = engine::Handle<Collider2D>(copy);
}

void Entity::SetColliderActive(bool value) {
    if (touchCollider_) touchCollider_->SetEnabled(value);
    if (interactionCollider_) interactionCollider_->SetEnabled(value);
}

Collider2D* Entity::GetInteractionCollider() const {
    // Active by their own flags: during the creation hooks the tree below may not be marked active yet.
    auto activeBelow = [this](const engine::Object* o) {
        for (; o && o != &GetObject(); o = o->Parent())
            if (!o->ActiveSelf()) return false;
        return true;
    };
    for (Collider2D* c : GetObject().GetComponentsInChildren<Collider2D>(true))
        if (c->GetObject().Name() == InteractionColliderName && activeBelow(&c->GetObject())) return c;
    return nullptr;
}

void Entity::SelfDestroy() { Destroy(GetObject()); }

std::vector<Collider2D*> Entity::OverlappingInteractionColliders() const {
    if (!interactionCollider_ || !interactionCollider_->IsActiveAndEnabled()) return {};
    return engine::physics2d::Physics2D::OverlapCollider(*interactionCollider_, overlapFilter_);
}

}  // namespace BexaBase::GameUtils
