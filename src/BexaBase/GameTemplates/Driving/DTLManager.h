#pragma once
// The two-lane drive: a vehicle moves right at a speed of its own past three looping background pieces, to a finish
// where it glides to a stop. A tap switches it between two lanes, or, with the alternate control, a held finger lifts
// it and a free one lets it sink, its body tilting on the way.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Driving {

/// The vehicle's first child is its motor, the body that changes lane and tilts. The camera is expected to follow
/// the vehicle across; the background pieces leapfrog ahead of it.
class DTLManager : public engine::Component {
public:
    static void Describe(engine::Type<DTLManager>& type);

    /// How far apart the background pieces lie, how far from the camera one may fall behind before it jumps, and
    /// how far it jumps: three pieces' width.
    static constexpr float kBackgroundWidth = 25.6f;
    static constexpr float kBackgroundReach = 50.2f;
    static constexpr float kBackgroundJump = 76.8f;
    /// The vehicle waits this long before it takes its lane; taps are ignored until then.
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kLaneChangeSeconds = 0.5f;
    static constexpr float kStartSeconds = 0.5f;
    /// The slow-down begins this far before the finish.
    static constexpr float kSlowDownDistance = 10;

    void OnTap();
    void OnPointerDown();
    void OnPointerUp();
    void StartVehicle();
    /// Glides the vehicle to a stop at `endPosition` (world x); with `gameOver`, `OnGameOver` follows.
    void StopVehicle(float endPosition, bool gameOver);

    bool IsInBottomLane() const { return _isInBottomLane; }
    bool LaneSet() const { return _laneSet; }
    bool CarStopped() const { return _carStopped; }
    bool AcceptsInput() const { return _acceptInput; }
    float CurrentSpeed() const { return _currentSpeed; }
    const std::array<engine::Handle<engine::Transform>, 3>& Backgrounds() const { return _backgrounds; }
    engine::Transform* Motor() const { return _motor.TryGet(); }

    engine::Handle<engine::Transform> _vehicleTransform;
    std::vector<engine::Handle<engine::Transform>> _tires;
    engine::Handle<engine::Transform> _background;
    float _currentSpeed = 5;
    float _minY = -2, _maxY = 2;
    engine::Handle<engine::Transform> _endTransform;
    glm::vec3 _endPosition{100, 0, 0};
    bool _stopInstantlyOnGameOver = false;
    bool _useAlternateControl = false;
    float _angleChange = 30, _maxAngle = 15, _ySpeedMultiplier = 1;
    engine::EventList<> OnPickObject, OnHitObject, OnGameOver;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Begin();
    engine::Routine SlowDown(float endPosition, bool gameOver);
    void LoopBackgrounds();
    void Steer(float dt);

    engine::Handle<engine::Transform> _motor;
    std::array<engine::Handle<engine::Transform>, 3> _backgrounds;
    float _yChange = 0;
    bool _isInBottomLane = false;
    bool _laneSet = false;
    bool _acceptInput = true;
    bool _carStopped = false;
    float _currentSpeedBackup = 0;
    bool _moveUp = false, _moveDown = false;
};

}  // namespace BexaBase::GameTemplates::Driving
