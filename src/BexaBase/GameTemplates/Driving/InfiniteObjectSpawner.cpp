/*
 * Keeps a run of evenly spaced pieces around a moving target, held in a deque from the start side
 * to the far side. Update adds at the far end, then either lays a cleared piece again at the near
 * end or clears one there. `_firstSpawnPosition` and `_firstIndex` must move together with each
 * change at the front, since the place for a returning piece is worked out from them.
 */
#include "BexaBase/GameTemplates/Driving/InfiniteObjectSpawner.h"

#include "engine/scene/World.h"

namespace BexaBase::GameTemplates::Driving {

void InfiniteObjectSpawner::Describe(engine::Type<InfiniteObjectSpawner>& type) {
    type.Field("_objectToSpawn", &InfiniteObjectSpawner::_objectToSpawn)
        .Field("_startPosition", &InfiniteObjectSpawner::_startPosition)
        .Field("_deltaPosition", &InfiniteObjectSpawner::_deltaPosition)
        .Field("_targetObject", &InfiniteObjectSpawner::_targetObject)
        .Field("_distanceToSpawn", &InfiniteObjectSpawner::_distanceToSpawn)
        .Field("_distanceToDestroy", &InfiniteObjectSpawner::_distanceToDestroy);
}

void InfiniteObjectSpawner::Start() {
    _lastSpawnPosition = _startPosition;
    // No piece is out yet; this is where the first one will go: start 0 and step 10 give 10, index
    // 1.
    _firstSpawnPosition = _startPosition + _deltaPosition;
    _firstIndex = 1;
}

float InfiniteObjectSpawner::DistanceTo(glm::vec3 at) const {
    // Depth is left out, so a target on another z layer is still measured rightly.
    return glm::distance(glm::vec2(_targetObject->Position()), glm::vec2(at));
}

engine::Transform& InfiniteObjectSpawner::Spawn(glm::vec3 at) {
    // Under this object rather than at the top of the scene: the ground goes when the game does.
    engine::Transform& t = Instantiate(*_objectToSpawn, &GetTransform()).GetTransform();
    t.SetPosition(at);
    t.SetLocalEuler({0, 0, 0});
    return t;
}

void InfiniteObjectSpawner::Update() {
    if (!_objectToSpawn || !_targetObject) return;
    const glm::vec3 next = _lastSpawnPosition + _deltaPosition;
    if (DistanceTo(next) < _distanceToSpawn) {
        _spawnedObjects.emplace_back(&Spawn(next));
        _lastSpawnPosition = next;
    }
    // A piece cleared behind comes back when the target does, so there is always ground to go back onto.
    const glm::vec3 before = _firstSpawnPosition - _deltaPosition;
    // The index check stops laying at the first step, so nothing is put on or before the start
    // position.
    if (_firstIndex > 1 && DistanceTo(before) < _distanceToSpawn) {
        _spawnedObjects.emplace_front(&Spawn(before));
        _firstSpawnPosition = before;
        --_firstIndex;
        return;
    }
    // Pieces destroyed elsewhere leave empty handles; dropping them here keeps the position and
    // index in step with the front.
    while (!_spawnedObjects.empty() && !_spawnedObjects.front()) {
        _spawnedObjects.pop_front();
        _firstSpawnPosition += _deltaPosition;
        ++_firstIndex;
    }
    // With the defaults, the piece at 10 goes when the target reaches 50, and returns once the
    // target is back below 40.
    if (_spawnedObjects.empty() || DistanceTo(_spawnedObjects.front()->Position()) < _distanceToDestroy) return;
    Destroy(_spawnedObjects.front()->GetObject());
    _spawnedObjects.pop_front();
    _firstSpawnPosition += _deltaPosition;
    ++_firstIndex;
}

}  // namespace BexaBase::GameTemplates::Driving
