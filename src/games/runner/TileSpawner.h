#pragma once
// The endless road: tiles laid end to end ahead of the player from a small list that grows only when it must, and
// the places on the latest tile where a destination may go.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PizzaRunner {

/// A side of the road.
enum class Tags { Left = 0, Middle = 1, Right = 2 };

/// A place on a tile and the side of the road it is on.
struct Positions {
    static void Describe(engine::Type<Positions>& type) {
        type.Field("tags", &Positions::tags).Field("PositionOnLane", &Positions::PositionOnLane);
    }
    Tags tags = Tags::Left;
    engine::Handle<engine::Object> PositionOnLane;
};

/// One piece of road; its first child marks where the next one starts.
class Tile : public engine::Component {
public:
    static void Describe(engine::Type<Tile>& type);

    engine::Handle<engine::Transform> endPoint;
    std::vector<Positions> SpawnPoints;
    engine::Handle<engine::Transform> StartPosition;
    /// Beyond this far ahead of the player the tile is laid but not drawn: it would be lost in the fog. 0 draws always.
    float drawDistance = 0;

    /// Behind the player by more than this, a tile leaves the road.
    static constexpr float kBehind = 60;

protected:
    void Start() override;
    void Update() override;

private:
    bool drawn_ = true;
};

/// Lays tiles until the road reaches 1000 units ahead; every few tiles a destination falls due.
class TileSpawner : public engine::Component {
public:
    static void Describe(engine::Type<TileSpawner>& type);

    /// The first live spawner of the scene.
    inline static engine::Handle<TileSpawner> Instance;

    /// A random place on the latest tile; remembers its side in `SavedTag`.
    glm::vec3 Spawnpoint();
    void RestartTileSpawning();
    void SpawnTile(glm::vec3 position);

    engine::Handle<engine::Object> tileTemplate;
    int _noToSpawnDestinationTemplate = 3;
    glm::vec3 _lastTileEndpoint{0};
    std::vector<engine::Handle<engine::Object>> pooledTile;
    std::vector<Positions> CurrentTilePositions;
    bool CanSpawn = false;
    Tags SavedTag = Tags::Left;
    int Counter = 0;

    static constexpr int kStartTiles = 5;
    static constexpr float kAhead = 1000;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Take(engine::Object& tile, glm::vec3 position);
};

}  // namespace PizzaRunner

GILVO_ENUM_NAMES(PizzaRunner::Tags, "Left", "Middle", "Right")
