#pragma once
// Lays pieces (ground, most often) ahead of a target that travels, one step apart, and clears those far behind.

#include <deque>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Driving {

/// The first piece goes one step past `_startPosition` (the scene holds the one at the start, if any). A piece is made
/// when the next place comes within `_distanceToSpawn` of the target, and the oldest goes once it is
/// `_distanceToDestroy` away, at most one of each a frame. The pieces are this object's children, so they go with the
/// game. When the target comes back, the pieces it left behind are laid again, oldest last, so going back never runs
/// off the ground; `_distanceToSpawn` below `_distanceToDestroy` keeps a piece from coming and going by turns.
class InfiniteObjectSpawner : public engine::Component {
public:
    static void Describe(engine::Type<InfiniteObjectSpawner>& type);

    /// The pieces out now, oldest first.
    const std::deque<engine::Handle<engine::Transform>>& SpawnedObjects() const { return _spawnedObjects; }

    engine::Handle<engine::Object> _objectToSpawn;
    glm::vec3 _startPosition{0};
    glm::vec3 _deltaPosition{10, 0, 0};
    engine::Handle<engine::Transform> _targetObject;
    float _distanceToSpawn = 30;
    float _distanceToDestroy = 40;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform& Spawn(glm::vec3 at);
    float DistanceTo(glm::vec3 at) const;

    glm::vec3 _lastSpawnPosition{0};
    /// Where the oldest piece out stands, and how many steps past the start that is.
    glm::vec3 _firstSpawnPosition{0};
    int _firstIndex = 0;
    std::deque<engine::Handle<engine::Transform>> _spawnedObjects;
};

}  // namespace BexaBase::GameTemplates::Driving
