/*
 * Hands out dance cards from a pool of objects that are hidden and shown again, not destroyed.
 * OnGameStart fills the pool and then either shows a card at each fixed place or starts SpawnLoop,
 * which sends out one card at a time with a random wait between. A card counts as free when it is
 * inactive, so whatever hides a card also returns it to the pool. Each time a card is shown, Dress
 * gives it a randomly picked move.
 */
#include "games/dance/Spawner.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "games/dance/InputHandler.h"

namespace TapOnAnimation {

namespace {
engine::Handle<Spawner> gSpawner;
}

void Spawner::Describe(engine::Type<Spawner>& type) {
    type.Field("danceMove", &Spawner::danceMove)
        .Field("_spawnPositions", &Spawner::_spawnPositions)
        .Field("_spawnerObject", &Spawner::_spawnerObject)
        .Field("_spawnerParent", &Spawner::_spawnerParent)
        .Field("RenderingCamera", &Spawner::RenderingCamera)
        .Field("TypeOfSpawner", &Spawner::TypeOfSpawner)
        .Field("_minSpawnDelay", &Spawner::_minSpawnDelay)
        .Field("_maxSpawnDelay", &Spawner::_maxSpawnDelay)
        .Field("_radiusToSpawnRandom", &Spawner::_radiusToSpawnRandom)
        .Field("FixedPositions", &Spawner::FixedPositions)
        .Operation("OnGameStart", &Spawner::OnGameStart)
        .Operation("SpawnBubbles", &Spawner::SpawnBubbles)
        .Operation("StopSpawning", &Spawner::StopSpawning)
        .Operation("DelaySpawning", &Spawner::DelaySpawning);
}

Spawner* Spawner::Instance() { return gSpawner.TryGet(); }

void Spawner::Awake() { gSpawner = engine::Handle<Spawner>(this); }

void Spawner::Start() {
    MainCamera = engine::Handle<engine::Camera>(engine::Camera::Main3D());
    // With no main camera the rendering camera keeps its own parent.
    if (engine::Object* eye = RenderingCamera.TryGet(); eye && MainCamera)
        eye->GetTransform().SetParent(&MainCamera->GetTransform(), true);
}

void Spawner::OnDestroy() {
    if (gSpawner.TryGet() == this) gSpawner = {};
}

void Spawner::OnGameStart() {
    // MakeCard needs a parent, so the spawner itself stands in when none is set.
    if (!_spawnerParent) _spawnerParent = engine::Handle<engine::Transform>(&GetTransform());
    if (TypeOfSpawner == SpawnerType::FixedPosition) {
        InstantiateObjectAtFixedPosition();
        SpawnWithoutMoving();
        return;
    }
    InstantiateObjects();
    _isSpawning = true;
    StartRoutine(SpawnLoop());
}

void Spawner::SpawnBubbles() {
    _isSpawning = true;
    StartRoutine(SpawnLoop());
}

engine::Object& Spawner::MakeCard(glm::vec3 position) {
    engine::Object& card = Instantiate(_spawnerObject.Get(), &_spawnerParent.Get());
    card.GetTransform().SetPosition(position);
    // The quaternion takes w first, so this is no rotation at all.
    card.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    _pooledObjects.emplace_back(&card);
    return card;
}

void Spawner::InstantiateObjects() {
    for (int i = 0; i < kFirstCards; ++i) {
        engine::Object& card = MakeCard(GetTransform().Position());
        // RandomSpawning needs the cards' direction to choose its axis; the last card made decides
        // it.
        if (auto* image = card.GetComponent<DanceMoveImage>()) _directionOfObjectMovement = image->GetDirection();
        // Hidden, so that GetPooledObject sees it as free.
        card.SetActive(false);
    }
}

void Spawner::InstantiateObjectAtFixedPosition() {
    for (const glm::vec3& place : FixedPositions) {
        engine::Object& card = MakeCard(place);
        if (auto* image = card.GetComponent<DanceMoveImage>()) {
            image->SetMoving(false);
            // SpawnWithoutMoving puts the card back here on every refill.
            image->SetStartPosition(place);
        }
        card.SetActive(false);
    }
}

engine::Routine Spawner::SpawnLoop() {
    while (true) {
        auto& random = engine::Random::Instance();
        // Normal mode without spawn points also goes to RandomSpawning, which then gives the
        // origin.
        const glm::vec3 at = TypeOfSpawner == SpawnerType::Normal && !_spawnPositions.empty()
                                 ? random.Element(_spawnPositions)
                                 : RandomSpawning();
        SpawnObject(at);
        co_await engine::Seconds(random.Range(_minSpawnDelay, _maxSpawnDelay));
        // Read only after the wait, so a stop lets the current wait run out and then ends the loop
        // without another card.
        if (!_isSpawning) co_return;
    }
}

glm::vec3 Spawner::RandomSpawning() {
    if (_spawnPositions.empty()) return glm::vec3(0);
    auto& random = engine::Random::Instance();
    const glm::vec3 p = _spawnPositions[size_t(random.Range(0, int(_spawnPositions.size())))];
    const float r = random.Range(-_radiusToSpawnRandom, _radiusToSpawnRandom);
    switch (_directionOfObjectMovement) {
        // Kept as the game has always placed them: the coordinates beside the offset one come out doubled.
        case Direction::Upward:
        case Direction::Downward:
            // Point (1, 3, 0) with an offset of 0.5 gives (1.5, 6, 0).
            return {p.x + r, 2 * p.y, 2 * p.z};
        case Direction::Left:
        case Direction::Right:
            return {2 * p.x, p.y + r, 2 * p.z};
    }
    return glm::vec3(0);
}

void Spawner::Dress(engine::Object& card, const DanceMove& move) {
    if (auto* renderer = card.GetComponent<engine::SpriteRenderer>()) renderer->sprite = move.DanceSprite;
    if (auto* input = card.GetComponent<InputHandler>()) input->SetAnimationClip(move.DanceAnimation);
}

void Spawner::SpawnObject(glm::vec3 position) {
    engine::Object* card = GetPooledObject();
    if (!card || danceMove.empty()) return;
    card->GetTransform().SetPosition(position);
    Dress(*card, danceMove[size_t(engine::Random::Instance().Range(0, int(danceMove.size())))]);
    // A card made because the pool ran out has not been through InstantiateObjectAtFixedPosition
    // and would still drift.
    if (TypeOfSpawner == SpawnerType::FixedPosition)
        if (auto* image = card->GetComponent<DanceMoveImage>()) image->SetMoving(false);
    // Shown last, so place, picture and clip are set before the card's OnEnableEvent is raised.
    card->SetActive(true);
}

engine::Object* Spawner::GetPooledObject() {
    for (auto& card : _pooledObjects)
        if (card && !card->ActiveSelf()) return card.TryGet();
    if (!_spawnerObject) return nullptr;
    // SpawnBubbles can get here without OnGameStart having set a parent.
    if (!_spawnerParent) _spawnerParent = engine::Handle<engine::Transform>(&GetTransform());
    return &MakeCard(GetTransform().Position());
}

void Spawner::SpawnWithoutMoving() {
    if (danceMove.empty()) return;
    for (auto& card : _pooledObjects) {
        // Cards still showing keep their move and place; only hidden ones are dealt again.
        if (!card || card->ActiveSelf()) continue;
        if (auto* image = card->GetComponent<DanceMoveImage>())
            card->GetTransform().SetPosition(image->StartPosition());
        num = engine::Random::Instance().Range(0, int(danceMove.size()));
        Dress(*card, danceMove[size_t(num)]);
        card->SetActive(true);
    }
}

// Each call runs its own timer, and the first to end brings back every hidden card. With cards
// hidden at 0 and 2 seconds and a delay of 3 each, both return at 3, and the timer ending at 5
// finds neither hidden.
void Spawner::DelaySpawning(float time) { StartRoutine(DelayedRefill(time)); }

engine::Routine Spawner::DelayedRefill(float time) {
    co_await engine::Seconds(time);
    SpawnWithoutMoving();
}

}  // namespace TapOnAnimation
