/*
 * Turns a dragged touch into the points of a spline and hands the finished road to the car. Init
 * arms the slot, Update records hits on the ground and thins them into the spline, and lifting the
 * finger queues the road pieces' colliders and shows the car. The car draws that queue down
 * through GetSegmentCollider, and OnCarExit ends the cycle in ResetGenerator.
 */
#include "games/road_drawing/LineGenerator.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PathFollower3D {
namespace {

constexpr float kRayLength = 100;  // hits farther from the camera draw nothing

}  // namespace

void LineGenerator::OnEnable() {
    if (!_mainCamera) _mainCamera = engine::Camera::Main3D();
    // OnEnable can run many times; the flag keeps a single listener, so one exit resets the slot
    // once.
    if (listening_) return;
    listening_ = true;
    OnCarExit.AddListener([this] { ResetGenerator(); });
}

void LineGenerator::Init(engine::Handle<engine::physics3d::Collider> groundCollider) {
    _groundCollider = groundCollider;
    _positionIndex = 0;
    _lineInfo.clear();
    generatingLine_ = true;
    isActive_ = true;
    sound_.Begin(Time().time, strokeSound);
}

void LineGenerator::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty() || !generatingLine_) return;
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Ended) {
        Release();
        return;
    }
    if (touch.phase != engine::TouchPhase::Moved || !_mainCamera) return;
    const engine::Ray ray = _mainCamera->ScreenRay(touch.position);
    const auto hit = engine::physics3d::Physics3D::Raycast(ray.origin, ray.direction, kRayLength);
    if (!hit || hit.collider != _groundCollider.TryGet()) return;
    _lineInfo.push_back({hit.point, hit.normal});
    UpdateSpline();
    sound_.Moved(Time().time, strokeSound);
}

void LineGenerator::Release() {
    generatingLine_ = false;
    // Fewer than two points leave no stretch to drive, so a mere tap frees the slot instead of
    // showing the car.
    if (_spline->PointCount() < 2) {
        ResetGenerator();
        return;
    }
    for (engine::Object* piece : _lineSegmentParent->ChildObjects())
        if (auto* collider = piece->GetComponent<engine::physics3d::Collider>())
            _segmentColliders.emplace_back(collider);
    _objectToMove->SetActive(true);
}

void LineGenerator::UpdateSpline() {
    // The check comes before the points of this frame go in, so a road may end one point past its budget.
    if (_spline->PointCount() > _maxLength) return;
    if (_spline->PointCount() == 0) {
        AddControlPoint(_lineInfo.front());
        return;
    }
    // _positionIndex is the last hit that became a point. With a threshold of 0.5 and hits at 0,
    // 0.3 and 0.6 along a line, 0.3 is skipped and 0.6 becomes the next point and the new base.
    for (int i = _positionIndex + 1; i < int(_lineInfo.size()); ++i) {
        if (glm::distance(_lineInfo[size_t(_positionIndex)].WorldPosition, _lineInfo[size_t(i)].WorldPosition) <
            _distanceThreshold)
            continue;
        AddControlPoint(_lineInfo[size_t(i)]);
        _positionIndex = i;
    }
}

void LineGenerator::AddControlPoint(const SegmentInfo& point) {
    // The spline stands at the world's origin unturned, so a world point is its own local point.
    _spline->AddPoint(point.WorldPosition, point.Normal);
}

engine::Handle<engine::physics3d::Collider> LineGenerator::GetSegmentCollider() {
    if (_segmentColliders.empty()) return {};
    auto next = _segmentColliders.front();
    _segmentColliders.pop_front();
    return next;
}

// The recorded hits stay readable through LineInfo until the next Init clears them.
void LineGenerator::ResetGenerator() {
    _spline->Clear();
    for (engine::Object* piece : _lineSegmentParent->ChildObjects()) Destroy(*piece);
    _segmentColliders.clear();
    isActive_ = false;
    _objectToMove->SetActive(false);
    GetObject().SetActive(false);
}

}  // namespace PathFollower3D
