/*
 * Moves its own transform forward in random steps and fills the lanes at each stop with objects
 * taken from ObjectPool. Update decides when a row is due, SpawnRow moves ahead and either places
 * a destination or has ChooseRow draw up the lanes and kinds that PlaceOne then uses up.
 * TileSpawner's CanSpawn flag turns the next row into a destination and is cleared here.
 * RestartObstacleSpawning puts the position, the pool and the delivery count back for the next
 * run.
 */
#include "games/runner/ObstacleSpawner.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "games/runner/DestinationPlace.h"
#include "games/runner/ObjectPool.h"
#include "games/runner/Player.h"
#include "games/runner/TileSpawner.h"
#include "platform/Log.h"

namespace PizzaRunner {
namespace {

constexpr glm::quat kNoRotation{1, 0, 0, 0};

// The pool is asked by the template's name, so a Pool's tag must equal that name or nothing
// appears on the road.
engine::Object* FromPool(const engine::Object& prefab, glm::vec3 at) {
    if (!ObjectPool::instance) return nullptr;
    return ObjectPool::instance->SpwanFromPool(prefab.Name(), at, kNoRotation);
}

/// Which kinds a row of `count` objects may hold: the more objects, the fewer kinds, so a row never walls off the
/// road with things the child cannot drive through.
bool Allowed(ObstacleProperty kind, int count) {
    using P = ObstacleProperty;
    // PowerDown is left to rows of one, and PowerUp to rows of one or two.
    if (count >= 3) return kind == P::Movable || kind == P::Rigid || kind == P::Collectables;
    if (count == 2) return kind == P::Movable || kind == P::Rigid || kind == P::PowerUp || kind == P::Collectables;
    return true;
}

}  // namespace

void ObstacleSpawner::Describe(engine::Type<ObstacleSpawner>& type) {
    type.Field("obstacle", &ObstacleSpawner::obstacle)
        .Field("XPos", &ObstacleSpawner::XPos)
        .Field("distanceToSpawn", &ObstacleSpawner::distanceToSpawn)
        .Field("DestinationTemplate", &ObstacleSpawner::DestinationTemplate)
        .Field("finishLine", &ObstacleSpawner::finishLine)
        .Operation("SpawnFinish", &ObstacleSpawner::SpawnFinish)
        .Operation("RestartObstacleSpawning", &ObstacleSpawner::RestartObstacleSpawning)
        .Operation("CanSpawnObstacles", &ObstacleSpawner::CanSpawnObstacles);
}

void ObstacleSpawner::Start() {
    Instance = engine::Handle<ObstacleSpawner>(this);
    // Restarting returns here, so the position is taken before the first row moves the spawner.
    _startPosition = GetTransform().Position();
}

void ObstacleSpawner::Update() {
    if (!_canSpawnObstacles) return;
    const float playerZ = Player::Instance ? Player::Instance->GetTransform().Position().z : 0;
    // At most one row is placed per frame. With the player at 0 and the spawner at 790, a row
    // lands somewhere from 850 to 900 and the next waits until the gap is below 800 again.
    if (GetTransform().Position().z - playerZ < kAhead) ShouldSpawn = true;
    if (ShouldSpawn) {
        SpawnRow();
        ShouldSpawn = false;
    }
}

void ObstacleSpawner::SpawnRow() {
    auto& random = engine::Random::Instance();
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + glm::vec3(0, 0, random.Range(distanceToSpawn, distanceToSpawn + kGapSpread)));
    // A destination takes the whole row. The flag is cleared even without a template, otherwise no
    // obstacle row would follow.
    if (TileSpawner::Instance && TileSpawner::Instance->CanSpawn) {
        if (DestinationTemplate) FromPool(*DestinationTemplate, TileSpawner::Instance->Spawnpoint());
        TileSpawner::Instance->CanSpawn = false;
        return;
    }
    ChooseRow();
    for (int i = 0; i <= numOfCollectable && !AvailableXpos.empty() && !listToSpawn.empty(); ++i) PlaceOne();
}

void ObstacleSpawner::ChooseRow() {
    auto& random = engine::Random::Instance();
    AvailableXpos = XPos;
    // Holds one less than the row's size: three lanes give 0 to 2, hence the + 1 below and the <=
    // in SpawnRow.
    numOfCollectable = random.Range(0, int(XPos.size()));
    listToSpawn.clear();
    for (const TypesOfObstacles& kind : obstacle)
        if (Allowed(kind.ObstacleType, numOfCollectable + 1)) listToSpawn.push_back(kind);
}

void ObstacleSpawner::PlaceOne() {
    auto& random = engine::Random::Instance();
    const int entry = random.Range(0, int(listToSpawn.size()));
    // This refers into listToSpawn, so the entry may be erased only after its last use.
    const TypesOfObstacles& kind = listToSpawn[size_t(entry)];
    selectLane = random.Range(0, int(AvailableXpos.size()));
    const engine::Handle<engine::Transform> lane = AvailableXpos[size_t(selectLane)];
    if (!kind.ObstacleList.empty() && lane) {
        const auto& prefab = random.Element(kind.ObstacleList);
        if (prefab) {
            if (kind.ObstacleType == ObstacleProperty::Collectables)
                PlaceColumn(*prefab, lane->Position());
            else
                FromPool(*prefab, lane->Position());
        }
    }
    // Lane and kind are used up even when nothing was placed, so a row has no lane twice and may
    // have gaps.
    AvailableXpos.erase(AvailableXpos.begin() + selectLane);
    listToSpawn.erase(listToSpawn.begin() + entry);
}

void ObstacleSpawner::PlaceColumn(const engine::Object& prefab, glm::vec3 at) {
    // The upper end is left out, giving 1 to 7 pieces; three of them stand at 0, 10 and 20 units
    // beyond the lane's point.
    const int n = engine::Random::Instance().Range(1, kMostInColumn + 1);
    platform::Log("randomno. {}", n);
    for (int i = 0; i < n; ++i) FromPool(prefab, at + glm::vec3(0, 0, kColumnStep * float(i)));
}

void ObstacleSpawner::SpawnFinish() {
    if (!finishLine || !TileSpawner::Instance) return;
    const glm::vec3 self = GetTransform().Position();
    // Only the distance along the road comes from the tiles; the line keeps the spawner's own x
    // and y.
    finishLine->GetTransform().SetPosition({self.x, self.y, TileSpawner::Instance->Spawnpoint().z});
    finishLine->SetActive(true);
}

void ObstacleSpawner::RestartObstacleSpawning() {
    if (DestinationPlace::Instance) DestinationPlace::Instance->DeliveryCount = 0;
    if (ObjectPool::instance) ObjectPool::instance->SetAllInactive();
    GetTransform().SetPosition(_startPosition);
    _canSpawnObstacles = true;
    // The finish line would stand on the new road: park it behind the start, where nobody drives. It stays active,
    // as the run's routines run on it.
    if (finishLine) {
        const glm::vec3 at = finishLine->GetTransform().Position();
        finishLine->GetTransform().SetPosition({at.x, at.y, kParkedZ});
    }
}

bool ObstacleSpawner::CanSpawnObstacles(bool value) {
    _canSpawnObstacles = value;
    return value;
}

}  // namespace PizzaRunner
