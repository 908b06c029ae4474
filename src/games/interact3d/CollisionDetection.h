#pragma once
// Keeps the colliders that touch its own, by trigger or by collision, each once.

#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaCore3d {

class CollisionDetection : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<CollisionDetection>&) {}

    /// True while `targetCollider` touches this object's collider.
    bool DetectCollision(const engine::physics3d::Collider* targetCollider) const;

    void OnTriggerEnter(engine::physics3d::Collider& other) override { Add(other); }
    void OnTriggerExit(engine::physics3d::Collider& other) override { Remove(other); }
    void OnCollisionEnter(const engine::physics3d::Collision& c) override {
        if (c.collider) Add(*c.collider);
    }
    void OnCollisionExit(const engine::physics3d::Collision& c) override {
        if (c.collider) Remove(*c.collider);
    }

private:
    void Add(engine::physics3d::Collider& other);
    void Remove(engine::physics3d::Collider& other);

    std::vector<engine::Handle<engine::physics3d::Collider>> _touchingColliders;
};

}  // namespace BexaCore3d
