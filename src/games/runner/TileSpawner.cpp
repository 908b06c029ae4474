/*
 * Keeps a road of tiles ahead of the player by reusing those left behind. The spawner lays a tile
 * at the stored end of the road and reads the new end from that tile; a tile far enough behind
 * switches itself off, which puts it back in the pool. Laying a tile also counts towards the next
 * destination and renews the list that Spawnpoint draws from.
 */
#include "games/runner/TileSpawner.h"

#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/runner/Player.h"

namespace PizzaRunner {
namespace {

// Without a player, the road is laid and cleared as if one stood at z 0.
float PlayerZ() { return Player::Instance ? Player::Instance->GetTransform().Position().z : 0; }

}  // namespace

void Tile::Describe(engine::Type<Tile>& type) {
    type.Field("SpawnPoints", &Tile::SpawnPoints)
        .Field("StartPosition", &Tile::StartPosition)
        .Field("drawDistance", &Tile::drawDistance);
}

void Tile::Start() {
    if (GetTransform().ChildCount() > 0) endPoint = engine::Handle<engine::Transform>(&GetTransform().Child(0));
}

void Tile::Update() {
    // With the player at z 200, a tile goes once its end lies below 140. Being inactive is what
    // marks it as free for SpawnTile.
    if (endPoint && endPoint->Position().z < PlayerZ() - kBehind) {
        GetObject().SetActive(false);
        return;
    }
    const bool draw = drawDistance <= 0 || GetTransform().Position().z - PlayerZ() < drawDistance;
    // The renderers are walked only when the answer changes, not on each frame.
    if (draw == drawn_) return;
    drawn_ = draw;
    for (auto* renderer : GetObject().GetComponentsInChildren<engine::render3d::MeshRenderer3D>(true))
        renderer->SetEnabled(draw);
}

void TileSpawner::Describe(engine::Type<TileSpawner>& type) {
    type.Field("tileTemplate", &TileSpawner::tileTemplate)
        .Field("_noToSpawnDestinationTemplate", &TileSpawner::_noToSpawnDestinationTemplate)
        .Operation("RestartTileSpawning", &TileSpawner::RestartTileSpawning);
}

void TileSpawner::Awake() {
    if (!Instance) Instance = engine::Handle<TileSpawner>(this);
    if (!tileTemplate) return;
    // Built inactive, so that the first calls of SpawnTile find free tiles and need not
    // instantiate any.
    for (int i = 0; i < kStartTiles; ++i) {
        engine::Object& tile = Instantiate(*tileTemplate, &GetTransform());
        tile.SetActive(false);
        pooledTile.push_back(engine::Handle<engine::Object>(&tile));
    }
}

void TileSpawner::OnDestroy() {
    if (Instance.TryGet() == this) Instance.Reset();
}

void TileSpawner::Update() {
    // Lays at most one tile a frame. With the player at 0, a road ending at 940 gets one (-940 >
    // -1000), and a road ending at 1000 does not.
    if (PlayerZ() - _lastTileEndpoint.z > -kAhead) SpawnTile(_lastTileEndpoint);
}

void TileSpawner::SpawnTile(glm::vec3 position) {
    // With a limit of 3, three tiles raise Counter to 3, and the fourth sets CanSpawn and starts
    // again from 0.
    if (Counter < _noToSpawnDestinationTemplate) {
        ++Counter;
    } else {
        CanSpawn = true;
        Counter = 0;
    }
    for (auto& tile : pooledTile) {
        if (tile && !tile->ActiveSelf()) {
            Take(*tile, position);
            return;
        }
    }
    if (!tileTemplate) return;
    engine::Object& tile = Instantiate(*tileTemplate, &GetTransform());
    pooledTile.push_back(engine::Handle<engine::Object>(&tile));
    Take(tile, position);
}

void TileSpawner::Take(engine::Object& tile, glm::vec3 position) {
    engine::Transform& t = tile.GetTransform();
    t.SetPosition(position);
    t.SetRotation(glm::quat(1, 0, 0, 0));
    CurrentTilePositions.clear();
    if (auto* piece = tile.GetComponent<Tile>()) CurrentTilePositions = piece->SpawnPoints;
    tile.SetActive(true);
    // Read after the move, since the child's position moves with the tile. A tile without children
    // leaves the end where it was, and the next would be laid on the same spot.
    if (t.ChildCount() > 0) _lastTileEndpoint = t.Child(0).Position();
}

glm::vec3 TileSpawner::Spawnpoint() {
    if (CurrentTilePositions.empty()) return _lastTileEndpoint;
    const Positions& place = engine::Random::Instance().Element(CurrentTilePositions);
    SavedTag = place.tags;
    return place.PositionOnLane ? place.PositionOnLane->GetTransform().Position() : _lastTileEndpoint;
}

void TileSpawner::RestartTileSpawning() {
    Counter = 0;
    for (auto& tile : pooledTile)
        if (tile) tile->SetActive(false);
    SpawnTile(glm::vec3(0));
    // Cleared last, because the SpawnTile call above sets it when the limit is 0.
    CanSpawn = false;
}

}  // namespace PizzaRunner
