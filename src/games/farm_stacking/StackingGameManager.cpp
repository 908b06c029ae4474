/*
 * Sends tractors by a coroutine: it waits, takes an idle tractor from the pool at the spawn place,
 * gives it its load point, switches it on and raises `OnNewCollectorSpwan`. `StartGame` and
 * `SpwanCollector` both start that routine. The tractor is stored before the event is raised, so a
 * listener that calls `GetCurrentCollector` gets the new one.
 */
#include "games/farm_stacking/StackingGameManager.h"

#include "engine/scene/Object.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/ObjectPool.h"
#include "games/farm_sorting/SoundEffectsManager.h"

namespace StackingGame {

namespace {
engine::Handle<StackingGameManager> gInstance;
}

void StackingGameManager::Describe(engine::Type<StackingGameManager>& type) {
    type.Field("_CollectorSpwanLocation", &StackingGameManager::_CollectorSpwanLocation)
        .Field("_CollectorLoadPoint", &StackingGameManager::_CollectorLoadPoint)
        .Field("_player", &StackingGameManager::_player)
        .Field("OnNewCollectorSpwan", &StackingGameManager::OnNewCollectorSpwan)
        .Field("OnGameStart", &StackingGameManager::OnGameStart)
        .Operation("StartGame", &StackingGameManager::StartGame)
        .Operation("SpwanCollector", &StackingGameManager::SpwanCollector);
}

StackingGameManager* StackingGameManager::Instance() { return gInstance.TryGet(); }

void StackingGameManager::Awake() { gInstance = engine::Handle<StackingGameManager>(this); }

void StackingGameManager::OnDestroy() {
    // Clears the shared handle only if it still names this manager, so one destroyed after
    // another's `Awake` does not wipe out its successor.
    if (gInstance.TryGet() == this) gInstance = {};
}

void StackingGameManager::StartGame() {
    StartRoutine(CollectorRutine(kSendWait));
    // Raised at once, while the first tractor is still two seconds off.
    OnGameStart.Raise();
}

void StackingGameManager::SpwanCollector() { StartRoutine(CollectorRutine(kSendWait)); }

Collector* StackingGameManager::GetCurrentCollector() const {
    return _currentCollector ? _currentCollector->GetObject().GetComponent<Collector>() : nullptr;
}

engine::Routine StackingGameManager::CollectorRutine(float t) {
    co_await engine::Seconds(t);
    const glm::vec3 at = _CollectorSpwanLocation ? _CollectorSpwanLocation->Position() : glm::vec3(0);
    const glm::quat facing = _CollectorSpwanLocation ? _CollectorSpwanLocation->Rotation() : glm::quat(1, 0, 0, 0);
    engine::Object* tractor = nullptr;
    while (true) {
        SortingGame::ObjectPool* pool = SortingGame::ObjectPool::instance();
        if (!pool) co_return;
        // Null means no idle tractor, so the loop asks again after a zero wait. With no pool the
        // routine ends and nothing is sent.
        if ((tractor = pool->SpwanIdleFromPool("Collector", at, facing))) break;
        co_await engine::Seconds(0);
    }
    _currentCollector = engine::Handle<engine::Transform>(&tractor->GetTransform());
    // Set before `SetActive`, so the tractor already knows where to load when it comes on.
    if (auto* states = tractor->GetComponent<SortingGame::CollectorStateManager>())
        states->SetLoadPoint(_CollectorLoadPoint);
    tractor->SetActive(true);
    if (auto* sounds = SortingGame::SoundEffectsManager::Instance()) sounds->PlayAudioOnceForce("TractorMove");
    OnNewCollectorSpwan.Raise();
}

}  // namespace StackingGame
