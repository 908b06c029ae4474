/*
 * Feeds the belt: the spawner copies a template to its own position, hands the copy to the moving
 * parent and watches its distance to decide when to make the next. MovingParent supplies the
 * motion that widens this distance. StartSpawning has to be called once from elsewhere, since
 * Update does nothing until there is a last item.
 */
#include "games/cutting/ItemSpawner.h"

#include <glm/glm.hpp>
#include <stdexcept>

#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace CuttingGame {

void ItemSpawner::Describe(engine::Type<ItemSpawner>& type) {
    type.Field("_itemsTemplates", &ItemSpawner::_itemsTemplates)
        .Field("_probabilityItemChances", &ItemSpawner::_probabilityItemChances)
        .Field("_probabilityItemsTemplates", &ItemSpawner::_probabilityItemsTemplates)
        .Field("_movingParent", &ItemSpawner::_movingParent)
        .Field("_distanceBetweenObjects", &ItemSpawner::_distanceBetweenObjects)
        .Operation("StartSpawning", &ItemSpawner::StartSpawning)
        .Operation("ChangeSpwaningDistance", &ItemSpawner::ChangeSpwaningDistance);
}

void ItemSpawner::StartSpawning() {
    if (_itemsTemplates.empty()) throw std::invalid_argument("the spawner has no items to set down");
    auto& random = engine::Random::Instance();
    const auto* list = &_itemsTemplates;
    // An empty special list leaves the ordinary one in use whatever the chance. With a chance of
    // 30, a draw of 30 still picks the special list and 31 does not.
    if (!_probabilityItemsTemplates.empty() && _probabilityItemChances >= float(random.Range(0, 100)))
        list = &_probabilityItemsTemplates;
    const engine::Object& chosen = *random.Element(*list);
    engine::Object& item = Instantiate(chosen);
    engine::Transform& t = item.GetTransform();
    t.SetPosition(GetTransform().Position());
    t.SetRotation(chosen.GetTransform().Rotation());
    item.SetActive(true);
    t.SetParent(_movingParent.TryGet(), true);
    _lastSpawnedObject = item;
}

void ItemSpawner::Update() {
    if (!_lastSpawnedObject) return;
    const float away = glm::distance(_lastSpawnedObject->GetTransform().Position(), GetTransform().Position());
    if (away > _distanceBetweenObjects) StartSpawning();
}

void MovingParent::Update() {
    engine::Transform& t = GetTransform();
    // Scaled by the frame's time, so a speed of 2 covers 1 unit in half a second at any frame
    // rate.
    t.SetPosition(t.Position() + t.Forward() * (_movementSpeed * Time().deltaTime));
}

}  // namespace CuttingGame
