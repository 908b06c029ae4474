#pragma once
// The dance cards' spawner: cards drift in from spawn points (Normal, Random) or stand at fixed places and come
// back with a new move after a while (FixedPosition). It keeps the cards it made and makes more when all are out.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Clip.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "games/dance/DanceMoveImage.h"

namespace TapOnAnimation {

/// One move: the clip the dancer plays and the picture on its card.
struct DanceMove {
    static void Describe(engine::Type<DanceMove>& type) {
        type.Field("DanceAnimation", &DanceMove::DanceAnimation).Field("DanceSprite", &DanceMove::DanceSprite);
    }
    std::shared_ptr<const engine::Clip> DanceAnimation;
    std::shared_ptr<const engine::Sprite> DanceSprite;
};

class Spawner : public engine::Component {
public:
    enum class SpawnerType { Normal, Random, FixedPosition };
    static constexpr int kFirstCards = 5;

    static void Describe(engine::Type<Spawner>& type);
    /// The scene's spawner, or null.
    static Spawner* Instance();

    void OnGameStart();
    void SpawnBubbles();
    void StopSpawning() { _isSpawning = false; }
    void DelaySpawning(float time);
    void InstantiateObjects();
    void InstantiateObjectAtFixedPosition();
    void SpawnWithoutMoving();
    void SpawnObject(glm::vec3 position);
    /// The first hidden card; a new one when every card is out.
    engine::Object* GetPooledObject();
    /// A point near a spawn point, offset across the cards' way; the other coordinates come out doubled.
    glm::vec3 RandomSpawning();
    const std::vector<engine::Handle<engine::Object>>& PooledObjects() const { return _pooledObjects; }

    std::vector<DanceMove> danceMove;
    std::vector<glm::vec3> _spawnPositions;
    engine::Handle<engine::Object> _spawnerObject;
    engine::Handle<engine::Transform> _spawnerParent;
    engine::Handle<engine::Object> RenderingCamera;
    bool _isSpawning = false;
    SpawnerType TypeOfSpawner = SpawnerType::Normal;
    float _minSpawnDelay = 1;
    float _maxSpawnDelay = 2;
    float _radiusToSpawnRandom = 1;
    int num = 0;
    std::vector<glm::vec3> FixedPositions;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnLoop();
    engine::Routine DelayedRefill(float time);
    engine::Object& MakeCard(glm::vec3 position);
    void Dress(engine::Object& card, const DanceMove& move);

    engine::Handle<engine::Camera> MainCamera;
    Direction _directionOfObjectMovement = Direction::Upward;
    std::vector<engine::Handle<engine::Object>> _pooledObjects;
};

}  // namespace TapOnAnimation

GILVO_ENUM_NAMES(TapOnAnimation::Spawner::SpawnerType, "Normal", "Random", "FixedPosition")
