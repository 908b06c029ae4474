#pragma once
// A basket that keeps the contents of its own kind of bubble and throws the others back out.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace PoppingSortingGame {

class BasketCollision : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<BasketCollision>& type);
    /// How long a thrown-out content lasts before its bubble is cleared away.
    static constexpr float kRejectedLife = 5;

    void OnCollisionEnter(const engine::physics3d::Collision& c) override;

    engine::Handle<engine::Object> _validObject;
    glm::vec3 _throwDirection{0, 1, 0};
    float _throwForce = 1;
    engine::EventList<> IncorrectEvent, CorrectEvent;

private:
    std::vector<engine::Handle<engine::physics3d::Collider>> _collidedObjects;
};

}  // namespace PoppingSortingGame
