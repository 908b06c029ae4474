#pragma once
// Sets foods on the belt one after another, each once the last has ridden far enough away.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

namespace CuttingGame {

/// Where the belt begins. `StartSpawning` sets down the first item; from then on a new one follows whenever the
/// last is `_distanceBetweenObjects` away, taken from the special list with a chance of `_probabilityItemChances`
/// percent (a chance of 0 still wins one draw in a hundred).
class ItemSpawner : public engine::Component {
public:
    static void Describe(engine::Type<ItemSpawner>& type);

    void StartSpawning();
    void ChangeSpwaningDistance(float newDistance) { _distanceBetweenObjects = newDistance; }
    engine::Object* LastSpawned() const { return _lastSpawnedObject.TryGet(); }

    std::vector<engine::Handle<engine::Object>> _itemsTemplates;
    float _probabilityItemChances = 0;
    std::vector<engine::Handle<engine::Object>> _probabilityItemsTemplates;
    engine::Handle<engine::Transform> _movingParent;
    float _distanceBetweenObjects = 2;

protected:
    void Update() override;

private:
    engine::Handle<engine::Object> _lastSpawnedObject;
};

/// Carries its object, and what rides on it, along its own forward direction.
class MovingParent : public engine::Component {
public:
    static void Describe(engine::Type<MovingParent>& type) {
        type.Field("_movementSpeed", &MovingParent::_movementSpeed).Operation("SetSpeed", &MovingParent::SetSpeed);
    }

    void SetSpeed(float speed) { _movementSpeed = speed; }

    float _movementSpeed = 2;

protected:
    void Update() override;
};

}  // namespace CuttingGame
