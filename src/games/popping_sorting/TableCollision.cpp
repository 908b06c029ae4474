/*
 * Clears away known contents that touch this object. The collider's parent gives the kind by its
 * name; on a match the burst is played, CollidedEvent is raised and the parent is destroyed, while
 * other objects are ignored.
 */
#include "games/popping_sorting/TableCollision.h"

#include <algorithm>
#include <string>

#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PoppingSortingGame {

namespace {
// Removes every mark, so a copy of a copy, "Red(Clone)(Clone)", still gives "Red".
std::string WithoutClone(std::string name) {
    static const std::string kClone = "(Clone)";
    for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
    return name;
}
}  // namespace

void TableCollision::Describe(engine::Type<TableCollision>& type) {
    type.Field("_validObjects", &TableCollision::_validObjects)
        .Field("_particleSystem", &TableCollision::_particleSystem)
        .Field("CollidedEvent", &TableCollision::CollidedEvent);
}

void TableCollision::OnCollisionEnter(const engine::physics3d::Collision& c) {
    if (!c.collider) return;
    engine::Transform* parent = c.collider->GetTransform().Parent();
    if (!parent) return;
    engine::Object& bubble = parent->GetObject();
    const std::string kind = WithoutClone(bubble.Name());
    // Unset entries are skipped, and an empty list matches nothing.
    if (std::none_of(_validObjects.begin(), _validObjects.end(),
                     [&](const auto& valid) { return valid && valid->Name() == kind; }))
        return;
    // One particle system serves all landings, so it is moved to the content before it plays.
    if (_particleSystem) {
        _particleSystem->GetTransform().SetPosition(c.collider->GetTransform().Position());
        _particleSystem->Play();
    }
    CollidedEvent.Raise();
    Destroy(bubble);
}

}  // namespace PoppingSortingGame
