/*
 * Keeps a stream of bubbles going and removes strays. SpawnBubbles starts a routine that makes one
 * bubble, waits a random delay and then starts its own successor for as long as _isSpawning holds.
 * Separately, Update checks the children of _bubbleParent each frame, so only bubbles under that
 * parent are cleared away.
 */
#include "games/popping_sorting/BubbleSpawner.h"

#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "games/popping_sorting/BubbleMovement.h"

namespace PoppingSortingGame {

void BubbleSpawner::Describe(engine::Type<BubbleSpawner>& type) {
    type.Field("_bubbles", &BubbleSpawner::_bubbles)
        .Field("_bubbleParent", &BubbleSpawner::_bubbleParent)
        .Field("_minSpawnDelay", &BubbleSpawner::_minSpawnDelay)
        .Field("_maxSpawnDelay", &BubbleSpawner::_maxSpawnDelay)
        .Field("_spawnPositions", &BubbleSpawner::_spawnPositions)
        .Field("_playAreaCenter", &BubbleSpawner::_playAreaCenter)
        .Field("_playAreaSize", &BubbleSpawner::_playAreaSize)
        .Operation("SpawnBubbles", &BubbleSpawner::SpawnBubbles)
        .Operation("StopSpawning", &BubbleSpawner::StopSpawning);
}

void BubbleSpawner::Awake() {
    // Without a parent of its own choosing, the spawner holds the bubbles itself.
    if (!_bubbleParent) _bubbleParent = &GetTransform();
}

void BubbleSpawner::SpawnBubbles() {
    _isSpawning = true;
    StartRoutine(Spawning());
}

// With no kinds or no positions nothing is made, yet the chain keeps waiting and picks up entries
// added later.
engine::Routine BubbleSpawner::Spawning() {
    auto& random = engine::Random::Instance();
    if (!_bubbles.empty() && !_spawnPositions.empty()) {
        const engine::Object& kind = *_bubbles[size_t(random.Range(0, int(_bubbles.size())))];
        const glm::vec3 at = _spawnPositions[size_t(random.Range(0, int(_spawnPositions.size())))];
        engine::Object& bubble = Instantiate(kind, _bubbleParent.TryGet());
        bubble.GetTransform().SetPosition(at);
        bubble.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        bubble.SetActive(true);
    }
    co_await engine::Seconds(random.Range(_minSpawnDelay, _maxSpawnDelay));
    // The flag is read only here, after the wait, so stopping takes effect at the end of the
    // delay.
    if (_isSpawning) StartRoutine(Spawning());
}

// The size is the full width, and the edge counts as inside: centre 0 and size 10 on x let -5
// through but not -5.1. Only a size of zero on all three axes lifts the limit.
bool BubbleSpawner::InPlayArea(glm::vec3 point) const {
    if (_playAreaSize == glm::vec3(0)) return true;
    const glm::vec3 offset = glm::abs(point - _playAreaCenter);
    return glm::all(glm::lessThanEqual(offset, _playAreaSize * 0.5f));
}

void BubbleSpawner::Update() {
    // A bubble nobody popped would drift on for ever while more come: once it is out of the play area it goes.
    if (!_bubbleParent) return;
    // Strays are collected first, so that destroying them cannot disturb the child list while it
    // is being walked. Popped bubbles have IsMoving cleared and are left alone, as their content
    // is still falling.
    std::vector<engine::Object*> gone;
    for (engine::Object* child : _bubbleParent->ChildObjects())
        if (auto* movement = child->GetComponent<BubbleMovement>();
            movement && movement->IsMoving && !InPlayArea(child->GetTransform().Position()))
            gone.push_back(child);
    for (engine::Object* bubble : gone) Destroy(*bubble);
}

}  // namespace PoppingSortingGame
