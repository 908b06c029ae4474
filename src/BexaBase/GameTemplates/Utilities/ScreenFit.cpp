/*
 * Fits objects to an orthographic main camera's view and clears away those that have left it.
 * AutoScale and AnchorToSide work as a pair on one object: the scale is set first and the
 * anchoring follows from AutoScale's routine, since a box's size, and so its edge, depends on the
 * scale. DestroyOutOfScreenObject works alone, with one repeating watch per enabled object. The
 * fitting is done once on waking and does not follow later changes of the view; Anchor can be
 * called again for that.
 */
#include "BexaBase/GameTemplates/Utilities/ScreenFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Utilities {

void AnchorToSide::Describe(engine::Type<AnchorToSide>& type) {
    type.Field("_anchorX", &AnchorToSide::_anchorX)
        .Field("_anchorY", &AnchorToSide::_anchorY)
        .Field("_offset", &AnchorToSide::_offset)
        .Field("_useBoxColliderForOffset", &AnchorToSide::_useBoxColliderForOffset)
        .Field("_boxCollider", &AnchorToSide::_boxCollider)
        .Operation("Anchor", static_cast<void (AnchorToSide::*)()>(&AnchorToSide::Anchor));
}

void AnchorToSide::Awake() {
    if (!GetObject().GetComponent<AutoScale>()) Anchor();
}

void AnchorToSide::Anchor(AnchorX x, AnchorY y, glm::vec2 offset) {
    _anchorX = x;
    _anchorY = y;
    _offset = offset;
    // Only the flag is cleared; a collider set earlier stays in _boxCollider but is not read.
    _useBoxColliderForOffset = false;
    Anchor();
}

void AnchorToSide::Anchor(AnchorX x, AnchorY y, glm::vec2 offset,
                          engine::Handle<engine::physics2d::BoxCollider2D> box) {
    _anchorX = x;
    _anchorY = y;
    _offset = offset;
    _boxCollider = std::move(box);
    _useBoxColliderForOffset = true;
    Anchor();
}

void AnchorToSide::Anchor() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const float h = camera->orthographicSize, w = camera->HalfWidth();
    glm::vec2 half{0};
    // _boxCollider must be set whenever the flag is on, as it is used here without a check.
    if (_useBoxColliderForOffset) half = glm::vec2(_boxCollider->Bounds().Size()) * 0.5f;
    float x = _offset.x, y = _offset.y;
    // With w = 5, half.x = 1 and an offset of 0.5, Left gives -3.5 and Right 4.5: a positive
    // offset moves the object right on either side. Center keeps the bare offset and ignores the
    // box.
    if (_anchorX == AnchorX::Left) x = half.x + _offset.x - w;
    if (_anchorX == AnchorX::Right) x = w + _offset.x - half.x;
    if (_anchorY == AnchorY::Top) y = h + _offset.y - half.y;
    if (_anchorY == AnchorY::Bottom) y = _offset.y - h + half.y;
    auto& t = GetTransform();
    t.SetPosition({x, y, t.Position().z});
}

void AutoScale::Describe(engine::Type<AutoScale>& type) {
    type.Field("_size", &AutoScale::_size)
        .Field("_getSizeFromBoxCollider", &AutoScale::_getSizeFromBoxCollider)
        .Field("_boxCollider", &AutoScale::_boxCollider)
        .Field("_matchWidthOrHeight", &AutoScale::_matchWidthOrHeight)
        .Field("_scalePercent", &AutoScale::_scalePercent)
        .Field("_minScale", &AutoScale::_minScale)
        .Field("_maxScale", &AutoScale::_maxScale);
}

void AutoScale::Awake() { StartRoutine(Scale()); }

float AutoScale::Fit(float viewWidth, float viewHeight) const {
    // For a view of 10 x 20 and a _size of 5 x 5 the ratios are 2 and 4; a match of 0.5 gives 3,
    // then times _scalePercent. Neither side of _size may be 0.
    float s = viewWidth / _size.x;
    s += (viewHeight / _size.y - s) * std::clamp(_matchWidthOrHeight, 0.f, 1.f);
    return s * _scalePercent;
}

engine::Routine AutoScale::Scale() {
    if (_getSizeFromBoxCollider) {
        // The box is measured at local scale 1 and a frame later, so that the object's earlier
        // scale does not count towards the design size.
        GetTransform().SetLocalScale(glm::vec3(1));
        co_await engine::NextFrame();
        _size = glm::vec2(_boxCollider->Bounds().Size());
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        // HalfWidth and orthographicSize are half extents, hence the doubling. The limits apply
        // after _scalePercent.
        _scaleValue = std::clamp(Fit(camera->HalfWidth() * 2, camera->orthographicSize * 2), _minScale, _maxScale);
        GetTransform().SetLocalScale(glm::vec3(_scaleValue));
    }
    co_await engine::Seconds(kAnchorDelaySeconds);
    if (auto* anchor = GetObject().GetComponent<AnchorToSide>()) anchor->Anchor();
}

void DestroyOutOfScreenObject::Describe(engine::Type<DestroyOutOfScreenObject>& type) {
    type.Field("checkInterval", &DestroyOutOfScreenObject::checkInterval);
}

void DestroyOutOfScreenObject::OnEnable() {
    // A watch still under way is kept, so enabling again does not start a second one beside it.
    if (!watching_.Running()) watching_ = StartRoutine(Watch());
}

engine::Routine DestroyOutOfScreenObject::Watch() {
    while (true) {
        co_await engine::Seconds(checkInterval);
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) continue;
        const glm::vec3 p = GetTransform().Position() - camera->GetTransform().Position();
        // Maps the view to 0..1 on both axes: with a half width of 5, an object 6 to the right
        // gives 6 / 10 + 0.5 = 1.1 and is out. Only its position counts, not its size.
        const glm::vec2 viewport{p.x / (camera->HalfWidth() * 2) + 0.5f, p.y / (camera->orthographicSize * 2) + 0.5f};
        if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) {
            // A copy from a pool goes back to it; anything else is destroyed.
            engine::PooledObject::ReleaseOrDestroy(*this, GetObject());
            co_return;
        }
    }
}

}  // namespace BexaBase::GameTemplates::Utilities
