/*
 * Runs the train through three states: approaching, loading and leaving. Each frame Update hands
 * control to the current state, which moves the transform and raises the manager's events for
 * others to listen to. Approach passes to loading by itself; nothing in the loading state ends it,
 * so a SwitchState call from outside has to start the leaving. Leaving ends in Reset, which makes
 * approach the current state again before the object is switched off.
 */
#include "games/farm_sorting/CollectorStateManager.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "games/farm_sorting/Collector.h"

namespace SortingGame {

void CollectorStateManager::Describe(engine::Type<CollectorStateManager>& type) {
    type.Field("_topSpeed", &CollectorStateManager::_topSpeed)
        .Field("_standSeconds", &CollectorStateManager::_standSeconds)
        .Field("_leaveSpeedDivisor", &CollectorStateManager::_leaveSpeedDivisor)
        .Field("_loadingPosition", &CollectorStateManager::_loadingPosition)
        .Field("OnCollectorLeave", &CollectorStateManager::OnCollectorLeave)
        .Field("OnCollectorReset", &CollectorStateManager::OnCollectorReset)
        .Field("OnCollectorMovementStart", &CollectorStateManager::OnCollectorMovementStart)
        .Field("OnCollectorMovementStop", &CollectorStateManager::OnCollectorMovementStop)
        .Field("OnCollectorReadyToCollect", &CollectorStateManager::OnCollectorReadyToCollect)
        .Field("OnCollectorDisable", &CollectorStateManager::OnCollectorDisable);
}

void CollectorStateManager::Start() { Approach(); }

void CollectorStateManager::Update() {
    if (_currentState) _currentState->UpdaterState(*this);
}

// Sets the state directly instead of through SwitchState, so no ExitState runs and no movement
// stop is raised for the state being replaced.
void CollectorStateManager::Approach() {
    _currentState = &approachState_;
    approachState_.EnterState(*this);
}

// The old state's exit listeners still see the old state as current, while the new state's enter
// listeners see the new one. IsLoading is therefore already true when OnCollectorReadyToCollect is
// raised.
void CollectorStateManager::SwitchState(CollectorBaseState& state) {
    if (_currentState) _currentState->ExitState(*this);
    _currentState = &state;
    state.EnterState(*this);
}

void CollectorStateManager::Reset() {
    Approach();
    if (auto* collector = GetObject().GetComponent<Collector>()) collector->Reset();
    OnCollectorReset.Raise();
}

// With no loading place set, the train's own position is the target, so approach arrives on its
// first update.
glm::vec3 CollectorStateManager::GetLoadingPoint() const {
    return _loadingPosition ? _loadingPosition->Position() : GetTransform().Position();
}

void CollectorApproachState::EnterState(CollectorStateManager& collector) {
    collector.OnCollectorMovementStart.Raise();
}

void CollectorApproachState::UpdaterState(CollectorStateManager& collector) {
    engine::Transform& t = collector.GetTransform();
    const glm::vec3 to = collector.GetLoadingPoint() - t.Position();
    const float left = glm::length(to);
    const float step = collector.TopSpeed() * float(collector.Time().deltaTime);
    // Landing exactly on the target when it is within one step prevents overshooting, and also
    // avoids dividing by a zero distance. At 55 units a second and a 0.02 s frame the step is 1.1,
    // so a train 0.8 away is put on the point.
    t.SetPosition(left <= step ? collector.GetLoadingPoint() : t.Position() + to / left * step);
    if (glm::distance(t.Position(), collector.GetLoadingPoint()) < kArrived)
        collector.SwitchState(collector.LoadingState());
}

void CollectorApproachState::ExitState(CollectorStateManager& collector) { collector.OnCollectorMovementStop.Raise(); }

void CollectorLoadingState::EnterState(CollectorStateManager& collector) {
    collector.OnCollectorReadyToCollect.Raise();
}

void CollectorLeaveState::EnterState(CollectorStateManager& collector) {
    _invoke = false;
    collector.OnCollectorLeave.Raise();
}

void CollectorLeaveState::UpdaterState(CollectorStateManager& collector) {
    const float dt = float(collector.Time().deltaTime);
    if (_time < collector._standSeconds) {
        _time += dt;
        return;
    }
    if (!_invoke) {
        _invoke = true;
        collector.OnCollectorMovementStart.Raise();
    }
    engine::Transform& t = collector.GetTransform();
    t.SetPosition(t.Position() + t.Forward() * (collector.TopSpeed() / collector._leaveSpeedDivisor * dt));
    // The count includes the standing time: with 2 s standing, the train drives for about 3 s at
    // 55 / 1.5, some 110 units.
    if (_time >= kGoneSeconds) {
        _time = 0;
        // Approach must be current before the object goes inactive, so that the next Update after
        // reactivation drives the train in.
        collector.Reset();
        collector.OnCollectorDisable.Raise();
        collector.GetObject().SetActive(false);
    } else {
        _time += dt;
    }
}

void CollectorLeaveState::ExitState(CollectorStateManager& collector) { collector.OnCollectorMovementStop.Raise(); }

}  // namespace SortingGame
