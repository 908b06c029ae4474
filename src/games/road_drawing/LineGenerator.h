#pragma once
// One drawing slot of the road game: the finger's path on the ground becomes a road's points, and a lifted finger
// sends the slot's car along it.

#include <deque>
#include <memory>
#include <vector>

#include "BexaBase/GameUtils/StrokeSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/path/Path.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace PathFollower3D {

/// A ground hit of the drawing finger.
struct SegmentInfo {
    glm::vec3 WorldPosition{0};
    glm::vec3 Normal{0, 1, 0};
};

/// Free, drawing, then driving: the road is drawn while the finger moves over the ground, and once it lifts the
/// car drives it; when the car has left the screen the road and the car are cleared and the slot is free again.
class LineGenerator : public engine::Component {
public:
    static void Describe(engine::Type<LineGenerator>& type) {
        type.Field("_spline", &LineGenerator::_spline)
            .Field("_distanceThreshold", &LineGenerator::_distanceThreshold)
            .Field("_maxLength", &LineGenerator::_maxLength)
            .Field("_lineSegmentParent", &LineGenerator::_lineSegmentParent)
            .Field("_objectToMove", &LineGenerator::_objectToMove)
            .Field("OnCarExit", &LineGenerator::OnCarExit)
            .Field("strokeSound", &LineGenerator::strokeSound)
            .Operation("ResetGenerator", &LineGenerator::ResetGenerator);
    }

    void Init(engine::Handle<engine::physics3d::Collider> groundCollider);
    void ResetGenerator();
    /// The next road piece the car will meet, or none.
    engine::Handle<engine::physics3d::Collider> GetSegmentCollider();

    bool GeneratingLine() const { return generatingLine_; }
    void SetGeneratingLine(bool on) { generatingLine_ = on; }
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool on) { isActive_ = on; }
    const std::vector<SegmentInfo>& LineInfo() const { return _lineInfo; }
    size_t QueuedSegments() const { return _segmentColliders.size(); }

    engine::Handle<engine::path::Path> _spline;
    float _distanceThreshold = 0.5f;
    int _maxLength = 60;
    engine::Handle<engine::Transform> _lineSegmentParent;
    engine::Handle<engine::Object> _objectToMove;
    engine::EventList<> OnCarExit;
    /// What the finger sounds like as it draws; the app's common stroke sound when none.
    std::shared_ptr<const engine::AudioClip> strokeSound;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void UpdateSpline();
    void AddControlPoint(const SegmentInfo& point);
    void Release();

    engine::Handle<engine::physics3d::Collider> _groundCollider;
    engine::Handle<engine::Camera> _mainCamera;
    std::vector<SegmentInfo> _lineInfo;
    int _positionIndex = 0;
    std::deque<engine::Handle<engine::physics3d::Collider>> _segmentColliders;
    bool generatingLine_ = false;
    bool isActive_ = false;
    bool listening_ = false;
    BexaBase::StrokeSound sound_;
};

}  // namespace PathFollower3D
