/*
 * Drives a vehicle along x by adding speed times frame time, and moves its motor between lanes by
 * tween or by steering. Begin lays out the scene, stores the set speed and holds the vehicle still
 * until StartVehicle eases that speed back in. Update moves the vehicle, loops the background and,
 * near the finish, hands over to SlowDown through StopVehicle. `_currentSpeed` is shared by the
 * start tween, Update and SlowDown, while `_carStopped` keeps the glide from starting twice and
 * blocks taps.
 */
#include "BexaBase/GameTemplates/Driving/DTLManager.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::Driving {

void DTLManager::Describe(engine::Type<DTLManager>& type) {
    type.Field("_vehicleTransform", &DTLManager::_vehicleTransform)
        .Field("_tires", &DTLManager::_tires)
        .Field("_background", &DTLManager::_background)
        .Field("_currentSpeed", &DTLManager::_currentSpeed)
        .Field("_minY", &DTLManager::_minY)
        .Field("_maxY", &DTLManager::_maxY)
        .Field("_endTransform", &DTLManager::_endTransform)
        .Field("_endPosition", &DTLManager::_endPosition)
        .Field("_stopInstantlyOnGameOver", &DTLManager::_stopInstantlyOnGameOver)
        .Field("_useAlternateControl", &DTLManager::_useAlternateControl)
        .Field("_angleChange", &DTLManager::_angleChange)
        .Field("_maxAngle", &DTLManager::_maxAngle)
        .Field("_ySpeedMultiplier", &DTLManager::_ySpeedMultiplier)
        .Field("OnPickObject", &DTLManager::OnPickObject)
        .Field("OnHitObject", &DTLManager::OnHitObject)
        .Field("OnGameOver", &DTLManager::OnGameOver)
        .Operation("OnTap", &DTLManager::OnTap)
        .Operation("OnPointerDown", &DTLManager::OnPointerDown)
        .Operation("OnPointerUp", &DTLManager::OnPointerUp)
        .Operation("StartVehicle", &DTLManager::StartVehicle);
}

void DTLManager::Awake() {
    if (_vehicleTransform && _vehicleTransform->ChildCount() > 0)
        _motor = engine::Handle<engine::Transform>(&_vehicleTransform->Child(0));
    // The full distance between lanes, which OnTap adds or takes away: -2 and 2 give 4.
    _yChange = std::abs(_maxY - _minY);
}

void DTLManager::Start() { StartRoutine(Begin()); }

engine::Routine DTLManager::Begin() {
    if (_background) {
        _backgrounds[0] = _background;
        const glm::vec3 at = _background->Position();
        // One copy goes to the left and one to the right: an original at x = 0 gets neighbours at
        // -25.6 and 25.6.
        for (int i = 1; i < 3; ++i) {
            engine::Object& copy = Instantiate(_background->GetObject(), &GetTransform());
            const float side = i == 1 ? -1.f : 1.f;
            copy.GetTransform().SetPosition({at.x + side * kBackgroundWidth, at.y, at.z});
            _backgrounds[i] = engine::Handle<engine::Transform>(&copy.GetTransform());
        }
    }
    if (_endTransform) _endTransform->SetPosition(_endPosition);
    // The set speed is kept here before it is zeroed. StartVehicle aims for this copy and SlowDown
    // uses it as its upper limit, so StartVehicle has to come after this point.
    _currentSpeedBackup = _currentSpeed;
    _currentSpeed = 0;
    co_await engine::Seconds(kSettleSeconds);
    if (!_useAlternateControl && _motor) {
        glm::vec3 p = _motor->Position();
        p.y = _minY;
        _motor->SetPosition(p);
        _isInBottomLane = true;
    }
    // Also set with the alternate control, where the motor keeps the height it has in the scene.
    _laneSet = true;
}

void DTLManager::StartVehicle() {
    // The tween is bound to `this`, which lets SlowDown kill it by the same key. With a set speed
    // of 5 it runs from 0 to 5 in half a second.
    tween::To(
        this, [this] { return _currentSpeed; }, [this](float v) { _currentSpeed = v; }, _currentSpeedBackup,
        kStartSeconds)
        .Ease(tween::InSine);
    _carStopped = false;
}

void DTLManager::Update() {
    if (!_vehicleTransform) return;
    const float dt = Time().deltaTime;
    // The trigger distance is measured to `_endPosition`, but the glide aims at the end
    // transform's present x if there is one. With the finish at 100, the slow-down starts once x
    // passes 90.
    if (!_carStopped && std::abs(_endPosition.x - _vehicleTransform->Position().x) < kSlowDownDistance) {
        StopVehicle(_endTransform ? _endTransform->Position().x : _endPosition.x, true);
    }
    LoopBackgrounds();
    if (_currentSpeed != 0) {
        glm::vec3 p = _vehicleTransform->Position();
        p.x += _currentSpeed * dt;
        _vehicleTransform->SetPosition(p);
        for (auto& tire : _tires) {
            if (!tire) continue;
            glm::vec3 e = tire->LocalEuler();
            // Ninety degrees for each unit driven: speed 5 over 0.02 seconds is 0.1 units, so 9
            // degrees.
            e.z -= _currentSpeed * dt * 90;
            tire->SetLocalEuler(e);
        }
    }
    if (_useAlternateControl) Steer(dt);
}

void DTLManager::LoopBackgrounds() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const float cameraX = camera->GetTransform().Position().x;
    for (auto& piece : _backgrounds) {
        if (!piece) continue;
        glm::vec3 p = piece->Position();
        // With the camera at 24.7, a piece at -25.6 is 50.3 away and jumps to 51.2, right next to
        // the piece at 25.6.
        if (std::abs(p.x - cameraX) > kBackgroundReach) {
            p.x += kBackgroundJump;
            piece->SetPosition(p);
        }
    }
}

namespace {
/// An angle read in 0..360, taken below zero past a half turn.
float Signed(float degrees) {
    // For example 350 becomes -10, while 180 stays 180. Steer needs this form, because its clamp
    // to `_maxAngle` would take 350 for a steep upward tilt.
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360;
    return a > 180 ? a - 360 : a;
}
}  // namespace

// Moves and tilts the motor for one frame, and does nothing until the first press or release sets
// a direction. Height changes with the vehicle's speed, so a standing vehicle does not rise or
// sink, though its tilt still changes.
void DTLManager::Steer(float dt) {
    if (!_motor || !(_moveUp || _moveDown)) return;
    constexpr float kAtLane = 1e-4f;
    const float delta = _angleChange * dt;
    const float step = _currentSpeed * _ySpeedMultiplier * dt;
    float y = _motor->Position().y;
    glm::vec3 euler = _motor->LocalEuler();
    float a = Signed(euler.z);
    if (_moveUp) {
        y = std::clamp(y + step, _minY, _maxY);
        // At the lane's edge the tilt runs back to level instead of growing: at 30 degrees a
        // second and a frame of 0.1 seconds, 15 goes to 12, then 9, down to 0. Away from the edge
        // it builds up to `_maxAngle`.
        a = std::abs(y - _maxY) < kAtLane ? std::clamp(a - delta, 0.f, _maxAngle)
                                          : std::clamp(a + delta, -_maxAngle, _maxAngle);
    } else {
        y = std::clamp(y - step, _minY, _maxY);
        a = std::abs(y - _minY) < kAtLane ? std::clamp(a + delta, -_maxAngle, 0.f)
                                          : std::clamp(a - delta, -_maxAngle, _maxAngle);
    }
    euler.z = a;
    _motor->SetLocalEuler(euler);
    glm::vec3 p = _motor->Position();
    p.y = y;
    _motor->SetPosition(p);
}

void DTLManager::OnTap() {
    // Before the vehicle has taken its lane, a lane change would start from no lane and could leave it off the road.
    if (!_laneSet || !_acceptInput || _carStopped || !_motor) return;
    // Taps are refused until the tween ends. One taken halfway would add the full lane distance to
    // a height between lanes and miss both.
    _acceptInput = false;
    const float to = _motor->LocalPosition().y + (_isInBottomLane ? _yChange : -_yChange);
    // Flipped at the start of the move, so the flag names the lane being headed for.
    _isInBottomLane = !_isInBottomLane;
    tween::LocalMoveY(_motor, to, kLaneChangeSeconds).Ease(tween::InOutSine).OnComplete([this] {
        _acceptInput = true;
    });
}

void DTLManager::OnPointerDown() {
    _moveUp = true;
    _moveDown = false;
}

// Sinking goes on until the next press; Steer's clamp holds the motor at `_minY`.
void DTLManager::OnPointerUp() {
    _moveUp = false;
    _moveDown = true;
}

void DTLManager::StopVehicle(float endPosition, bool gameOver) {
    // Set before the routine starts, so Update does not begin another glide on the next frame.
    _carStopped = true;
    StartRoutine(SlowDown(endPosition, gameOver));
}

engine::Routine DTLManager::SlowDown(float endPosition, bool gameOver) {
    if (gameOver && _stopInstantlyOnGameOver) {
        // A start tween still running would otherwise write the speed again after it is zeroed.
        tween::Kill(this);
        _currentSpeed = 0;
        OnGameOver.Raise();
        co_return;
    }
    while (_currentSpeed > 0.1f && _vehicleTransform) {
        // Speed equals the distance left, up to the set speed: with 5 set, it stays 5 until 5
        // units remain, then is 3 at 3 units. The loop ends about 0.1 units short, or at once if
        // the vehicle is barely moving.
        _currentSpeed = std::clamp(endPosition - _vehicleTransform->Position().x, 0.f, _currentSpeedBackup);
        co_await engine::NextFrame();
    }
    _currentSpeed = 0;
    if (gameOver) OnGameOver.Raise();
}

}  // namespace BexaBase::GameTemplates::Driving
