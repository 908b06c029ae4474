#pragma once
// The road game's car: it drives its slot's road, the road vanishing under it piece by piece, then straight on
// until it has left the screen.

#include "engine/data/Type.h"
#include "engine/path/PathFollower.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "games/road_drawing/LineGenerator.h"

namespace PathFollower3D {

/// Shown by its slot once a road is drawn; the follower takes it along the road from its start. Its trigger meets
/// the road's pieces in order, hiding each it passes over. At the road's end it drives on along its forward at
/// `_moveSpeed` while any camera sees `_objectRenderer`, then tells its slot it has gone.
class MovingObject : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<MovingObject>& type) {
        type.Field("_lineGenerator", &MovingObject::_lineGenerator)
            .Field("_splineController", &MovingObject::_splineController)
            .Field("_objectRenderer", &MovingObject::_objectRenderer)
            .Field("_moveSpeed", &MovingObject::_moveSpeed)
            .Field("onDriveStart", &MovingObject::onDriveStart);
    }

    bool DrivingOff() const { return drivingOff_; }

    engine::Handle<LineGenerator> _lineGenerator;
    engine::Handle<engine::path::PathFollower> _splineController;
    engine::Handle<engine::render3d::MeshRenderer3D> _objectRenderer;
    float _moveSpeed = 10;
    /// Raised each time the car is shown at the start of a new road (its motor starts).
    engine::EventList<> onDriveStart;

protected:
    void OnEnable() override;
    void OnDisable() override { drivingOff_ = false; }
    void OnTriggerStay(engine::physics3d::Collider& other) override;

private:
    engine::Routine DriveOff();

    engine::Handle<engine::physics3d::Collider> _segmentCollider;
    bool listening_ = false;
    bool drivingOff_ = false;
};

}  // namespace PathFollower3D
