#pragma once
// Fitting template pieces to the view: anchoring to a side, scaling to the view, and clearing away what left it.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::Utilities {

/// Places its object at a side, a corner or the middle of the main camera's view, measured about the world origin.
class AnchorToSide : public engine::Component {
public:
    enum class AnchorX { Left, Center, Right };
    enum class AnchorY { Top, Middle, Bottom };

    static void Describe(engine::Type<AnchorToSide>& type);

    void Anchor();
    void Anchor(AnchorX x, AnchorY y, glm::vec2 offset);
    void Anchor(AnchorX x, AnchorY y, glm::vec2 offset, engine::Handle<engine::physics2d::BoxCollider2D> box);

    AnchorX _anchorX = AnchorX::Center;
    AnchorY _anchorY = AnchorY::Middle;
    glm::vec2 _offset{0};
    /// Keeps the box's edge, not the object's centre, on the side.
    bool _useBoxColliderForOffset = false;
    engine::Handle<engine::physics2d::BoxCollider2D> _boxCollider;

protected:
    /// With an AutoScale beside it, that anchors once it has scaled.
    void Awake() override;
};

/// Scales its object to the view from a design size, between a least and a largest scale, then anchors it.
class AutoScale : public engine::Component {
public:
    static void Describe(engine::Type<AutoScale>& type);

    float GetScaleValue() const { return _scaleValue; }
    /// The scale for a view of `viewWidth` x `viewHeight` world units (no clamping to the limits).
    float Fit(float viewWidth, float viewHeight) const;

    glm::vec2 _size{1};
    bool _getSizeFromBoxCollider = false;
    engine::Handle<engine::physics2d::BoxCollider2D> _boxCollider;
    /// 0 fits the width, 1 the height; between blends them.
    float _matchWidthOrHeight = 0;
    /// No default: it must be set for more than the least scale.
    float _scalePercent = 0;
    float _minScale = 0.25f;
    float _maxScale = 1;
    float _scaleValue = 0;

    static constexpr double kAnchorDelaySeconds = 0.1;

protected:
    void Awake() override;

private:
    engine::Routine Scale();
};

/// Destroys its object when a periodic look finds its position outside the main camera's view.
class DestroyOutOfScreenObject : public engine::Component {
public:
    static void Describe(engine::Type<DestroyOutOfScreenObject>& type);

    float checkInterval = 10;

protected:
    /// Each time the object is enabled: a pooled copy handed out again is watched afresh.
    void OnEnable() override;

private:
    engine::Routine Watch();
    engine::RoutineHandle watching_;
};

}  // namespace BexaBase::GameTemplates::Utilities

GILVO_ENUM_NAMES(BexaBase::GameTemplates::Utilities::AnchorToSide::AnchorX, "Left", "Center", "Right")
GILVO_ENUM_NAMES(BexaBase::GameTemplates::Utilities::AnchorToSide::AnchorY, "Top", "Middle", "Bottom")
