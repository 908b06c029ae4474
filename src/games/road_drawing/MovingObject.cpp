/*
 * Takes the car through one road. Enabling it places the follower at the start, trigger contacts
 * hide the road pieces, and the follower's end event switches to a straight drive out of view.
 * DriveOff then raises OnCarExit, on which the slot resets itself.
 */
#include "games/road_drawing/MovingObject.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PathFollower3D {

void MovingObject::OnEnable() {
    if (!listening_) {
        listening_ = true;
        _splineController->onEnd.AddListener([this] {
            _splineController->SetEnabled(false);
            drivingOff_ = true;
            StartRoutine(DriveOff());
        });
    }
    // Straight onto the new road's start, before anything draws it where the last road began.
    _segmentCollider = nullptr;
    _splineController->Place();
    onDriveStart.Raise();
}

void MovingObject::OnTriggerStay(engine::physics3d::Collider& other) {
    const auto hidden = [](const engine::physics3d::Collider& piece) {
        const auto* renderer = piece.GetObject().GetComponent<engine::render3d::MeshRenderer3D>();
        return !renderer || !renderer->Enabled();
    };
    // The next piece is fetched only when none is held or the held one is hidden, so pieces vanish
    // in queue order even if the trigger touches several.
    if (!_segmentCollider || hidden(*_segmentCollider)) _segmentCollider = _lineGenerator->GetSegmentCollider();
    if (_segmentCollider && _segmentCollider.TryGet() == &other)
        if (auto* renderer = other.GetObject().GetComponent<engine::render3d::MeshRenderer3D>())
            renderer->SetEnabled(false);
}

engine::Routine MovingObject::DriveOff() {
    while (_objectRenderer->SeenByAnyCamera()) {
        engine::Transform& t = GetTransform();
        t.SetPosition(t.Position() + t.Forward() * (_moveSpeed * Time().deltaTime));
        co_await engine::NextFrame();
    }
    // The follower is made ready before the raise, because the slot's listener switches its car
    // off.
    drivingOff_ = false;
    _splineController->SetEnabled(true);
    _splineController->Restart();
    _lineGenerator->OnCarExit.Raise();
}

}  // namespace PathFollower3D
