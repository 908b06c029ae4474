/*
 * Sorts what hits the basket by the name of the collider's parent object. A match is remembered by
 * its collider and raises CorrectEvent; anything else with a parent is pushed away, set to be
 * destroyed later and raises IncorrectEvent.
 */
#include "games/popping_sorting/BasketCollision.h"

#include <algorithm>

#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PoppingSortingGame {

void BasketCollision::Describe(engine::Type<BasketCollision>& type) {
    type.Field("_validObject", &BasketCollision::_validObject)
        .Field("_throwDirection", &BasketCollision::_throwDirection)
        .Field("_throwForce", &BasketCollision::_throwForce)
        .Field("IncorrectEvent", &BasketCollision::IncorrectEvent)
        .Field("CorrectEvent", &BasketCollision::CorrectEvent);
}

void BasketCollision::OnCollisionEnter(const engine::physics3d::Collision& c) {
    if (!c.collider) return;
    // A catch bouncing in its basket counts once.
    if (std::any_of(_collidedObjects.begin(), _collidedObjects.end(),
                    [&](const auto& known) { return known.TryGet() == c.collider; }))
        return;
    engine::Transform* parent = c.collider->GetTransform().Parent();
    if (!parent) return;
    engine::Object& bubble = parent->GetObject();
    // Instantiated copies carry the suffix, so a _validObject named "Red" accepts "Red(Clone)" but
    // not "Red" itself. With no _validObject set, everything is rejected.
    if (_validObject && bubble.Name() == _validObject->Name() + "(Clone)") {
        _collidedObjects.emplace_back(c.collider);
        CorrectEvent.Raise();
        return;
    }
    // The impulse needs a rigidbody, but the rejection goes ahead without one.
    if (c.rigidbody) c.rigidbody->AddImpulse(_throwDirection * _throwForce);
    Destroy(bubble, kRejectedLife);
    IncorrectEvent.Raise();
}

}  // namespace PoppingSortingGame
