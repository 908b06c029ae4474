#pragma once
// The train's run: it comes up to the loading place, waits there to be loaded, and once full stands a moment and
// drives away before it is put back.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace SortingGame {

class CollectorStateManager;

class CollectorBaseState {
public:
    virtual ~CollectorBaseState() = default;
    virtual void EnterState(CollectorStateManager&) {}
    virtual void UpdaterState(CollectorStateManager&) {}
    virtual void ExitState(CollectorStateManager&) {}
};

/// Straight to the loading place at top speed, then loading.
class CollectorApproachState : public CollectorBaseState {
public:
    static constexpr float kArrived = 0.1f;
    void EnterState(CollectorStateManager& collector) override;
    void UpdaterState(CollectorStateManager& collector) override;
    void ExitState(CollectorStateManager& collector) override;
};

class CollectorLoadingState : public CollectorBaseState {
public:
    void EnterState(CollectorStateManager& collector) override;
};

/// Stands `_standSeconds` (2 s), then drives on along its own forward at top speed over `_leaveSpeedDivisor`
/// (two thirds of it) until 5 s, and is put away.
class CollectorLeaveState : public CollectorBaseState {
public:
    static constexpr float kGoneSeconds = 5;
    void EnterState(CollectorStateManager& collector) override;
    void UpdaterState(CollectorStateManager& collector) override;
    void ExitState(CollectorStateManager& collector) override;

private:
    float _time = 0;
    bool _invoke = false;
};

class CollectorStateManager : public engine::Component {
public:
    static void Describe(engine::Type<CollectorStateManager>& type);

    void SwitchState(CollectorBaseState& state);
    /// Back to approaching, without leaving the state it was in, and the train emptied.
    void Reset();
    void SetLoadPoint(engine::Handle<engine::Transform> point) { _loadingPosition = std::move(point); }
    glm::vec3 GetLoadingPoint() const;
    float TopSpeed() const { return _topSpeed; }
    bool IsLoading() const { return _currentState == &loadingState_; }
    bool IsLeaving() const { return _currentState == &leaveState_; }
    CollectorBaseState& LoadingState() { return loadingState_; }
    CollectorBaseState& LeaveState() { return leaveState_; }

    float _topSpeed = 55;
    float _standSeconds = 2;
    float _leaveSpeedDivisor = 1.5f;
    engine::Handle<engine::Transform> _loadingPosition;
    engine::EventList<> OnCollectorLeave;  // full, it starts to leave
    engine::EventList<> OnCollectorReset;  // put back to approaching and emptied
    engine::EventList<> OnCollectorMovementStart;
    engine::EventList<> OnCollectorMovementStop;
    engine::EventList<> OnCollectorReadyToCollect;
    engine::EventList<> OnCollectorDisable;

protected:
    void Start() override;
    void Update() override;

private:
    void Approach();

    CollectorApproachState approachState_;
    CollectorLoadingState loadingState_;
    CollectorLeaveState leaveState_;
    CollectorBaseState* _currentState = nullptr;
};

}  // namespace SortingGame
