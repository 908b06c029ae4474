#pragma once
// Looks for buttons: a shine that sweeps across now and then with a little bounce, and a soft drop shadow that
// settles under the button while it is pressed.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

/// Sweeps a shine band across the button, bounces it, rests, and again, for ever.
class UIButtonShineEffect : public engine::Component {
public:
    static void Describe(engine::Type<UIButtonShineEffect>& type) {
        type.Field("_shine", &UIButtonShineEffect::_shine).Operation("Animate", &UIButtonShineEffect::Animate);
    }

    static constexpr float kSweepSeconds = 1;
    static constexpr float kRestSeconds = 2;
    static constexpr float kPunch = 0.1f;
    static constexpr int kVibrato = 2;

    /// Restarts the sweep, building it the first time.
    void Animate();
    /// 0: the band waits at the left edge; 1: it has left at the right.
    float ShineLocation() const { return shineLocation_; }
    void SetShineLocation(float location);

    /// The band, a child rect of the button (a mask on the button keeps it inside).
    engine::Handle<engine::UIRect> _shine;
    tween::TweenHandle _animSequence;

protected:
    void Start() override { Animate(); }

private:
    float shineLocation_ = 0;
};

/// A drop shadow under its image, drawn just before it, following it; pressed, it tucks under the button.
class UIShadowEffect : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<UIShadowEffect>&) {}

    static constexpr float kShadowSize = 10;
    static constexpr float kShadowDistance = 5;
    static constexpr float kPressedSize = 0;
    static constexpr float kPressedDistance = 0;
    static constexpr glm::vec4 kShadowColor{0.25f, 0.12f, 0.05f, 0.35f};

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    /// The shadow's image; empty when the object has no image to cast one.
    engine::Handle<engine::Image> Shadow() const { return shadow_; }
    float Distance() const { return distance_; }
    float Size() const { return size_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Follow();
    engine::Handle<engine::Image> shadow_;
    float distance_ = kShadowDistance;
    float size_ = kShadowSize;
};
