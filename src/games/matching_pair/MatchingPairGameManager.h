#pragma once
// The heap of foods to pair: spawns them, fits the walls to the screen and ends the game once the heap is empty.
// Its children are the foods still in the heap.

#include <vector>

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "games/interact3d/DragDropHandler.h"

namespace MatchingPair {

class MatchingPairGameManager : public engine::Component {
public:
    static void Describe(engine::Type<MatchingPairGameManager>& type);
    /// How far round its spawn point a food may land.
    static constexpr float kFixedSpread = 1.5f;

    static inline engine::Handle<MatchingPairGameManager> Instance;

    void OnGameStart();
    void RestartGame();
    void CheckForResult();
    /// Presses go to the foods themselves, not to their interaction colliders or the surface they slide on.
    void ChangePhysicsRaycastLayer();
    void DefaultPhysicRaycaster();

    const std::vector<engine::Handle<engine::Object>>& Spawned() const { return _instantiatedObject; }

    engine::Handle<BexaCore3d::DragDropHandler> _collectingObject;
    int _noOfPairsToSpawn = 1;
    bool _halfPieces = false;
    bool _shouldSpawnAtFixedPosition = false;
    std::vector<engine::Handle<engine::Object>> _objectsToSpawn;
    std::vector<engine::Handle<engine::Transform>> _spawnPosition;
    engine::EventList<> OnGameComplete, OnGameRestart;

protected:
    void OnEnable() override;

private:
    /// A spawn point from the pool, taken out of it; the pool fills again once it is empty.
    glm::vec3 TakeSpawnPoint();

    engine::Handle<engine::Object> _spawnedObject;
    int _managerChildCount = 0;
    engine::Handle<engine::Camera> _mainCamera;
    std::vector<engine::Handle<engine::Object>> _instantiatedObject;
    std::vector<engine::Handle<engine::Transform>> _tempPositionToSpawn;
};

}  // namespace MatchingPair
