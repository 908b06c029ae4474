/*
 * Drives two button looks. The shine is a looping tween sequence that moves one location value
 * from 0 to 1, which SetShineLocation turns into the band's position, while a scale punch runs
 * beside it. The shadow is a separate sibling object built in Awake. Pointer events change only
 * its distance and size fields; Follow then applies those and the button's geometry to it, on each
 * press or release and again in every late update.
 */
#include "SceneKit/ButtonEffects.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

// UIButtonShineEffect -------------------------------------------------------------------------------------------------
void UIButtonShineEffect::SetShineLocation(float location) {
    shineLocation_ = location;
    if (!_shine) return;
    // The band crosses from just outside the left edge to just outside the right one.
    auto* parent = GetObject().GetComponent<engine::UIRect>();
    const float width = parent ? parent->Rect().size.x : 0;
    const float band = _shine->Rect().size.x;
    // With a width of 200 and a band of 40, location 0 gives -120, 0.5 gives 0 and 1 gives 120.
    // For a centred band that puts it just past either edge.
    _shine->anchoredPosition.x = -0.5f * (width + band) + location * (width + band);
}

void UIButtonShineEffect::Animate() {
    // The sequence loops without end, so the old one is killed first; otherwise two would write
    // the same location and scale.
    if (_animSequence && _animSequence->IsActive()) {
        _animSequence->Kill();
    }
    engine::Handle<UIButtonShineEffect> self(this);
    SetShineLocation(0);
    auto& sweep = tween::To(
                      this, [self] { return self->shineLocation_; }, [self](float v) { self->SetShineLocation(v); },
                      1.f, kSweepSeconds)
                      .Ease(tween::Linear);
    auto& punch = tween::PunchScale(GetTransform(), glm::vec3(kPunch), kSweepSeconds, kVibrato, 1);
    auto& sequence = tween::NewSequence(this);
    // Sweep and punch share the first second and the rest adds two, so one loop lasts 3 s.
    sequence.Append(sweep).Join(punch).AppendInterval(kRestSeconds);
    sequence.Loops(-1);
    _animSequence = sequence;
}

// UIShadowEffect ------------------------------------------------------------------------------------------------------
void UIShadowEffect::Awake() {
    auto* image = GetObject().GetComponent<engine::Image>();
    auto* rect = GetObject().GetComponent<engine::UIRect>();
    engine::Transform* parent = GetTransform().Parent();
    if (!image || !rect || !parent) return;  // nothing to cast a shadow with
    auto& object = CreateObject(GetObject().Name() + " Shadow", parent);
    object.GetTransform().SetSiblingIndex(GetTransform().SiblingIndex());  // drawn just before the button
    auto& shadowRect = object.AddComponent<engine::UIRect>();
    shadowRect.anchorMin = rect->anchorMin;
    shadowRect.anchorMax = rect->anchorMax;
    shadowRect.pivot = rect->pivot;
    auto& shadow = object.AddComponent<engine::Image>();
    shadow.sprite = image->sprite;
    shadow.type = image->type;
    shadow.preserveAspect = image->preserveAspect;
    shadow.color = kShadowColor;
    shadow.raycastTarget = false;
    shadow_ = shadow;
    // Places the shadow at once rather than leaving it at default geometry until the first
    // LateUpdate.
    Follow();
}

void UIShadowEffect::Follow() {
    if (!shadow_) return;
    auto* rect = GetObject().GetComponent<engine::UIRect>();
    // Neither rect is tested for null: shadow_ is set only after Awake has found the button's rect
    // and added one to the shadow.
    auto& shadowRect = *shadow_->GetObject().GetComponent<engine::UIRect>();
    // At rest the shadow is offset by (5, -5) and 10 larger in each dimension; pressed, both
    // values are 0 and it takes the button's own position and size.
    shadowRect.anchoredPosition = rect->anchoredPosition + glm::vec2(distance_, -distance_);
    shadowRect.sizeDelta = rect->sizeDelta + glm::vec2(size_);
    auto& from = GetTransform();
    auto& to = shadow_->GetTransform();
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotation(from.LocalRotation());
    shadow_->GetObject().SetActive(GetObject().ActiveInHierarchy());
}

void UIShadowEffect::LateUpdate() { Follow(); }

void UIShadowEffect::OnPointerDown(engine::PointerEvent&) {
    distance_ = kPressedDistance;
    size_ = kPressedSize;
    Follow();
}

void UIShadowEffect::OnPointerUp(engine::PointerEvent&) {
    distance_ = kShadowDistance;
    size_ = kShadowSize;
    Follow();
}

void UIShadowEffect::OnDestroy() {
    // The shadow is a sibling, not a child, so it would outlive the button if it were not
    // destroyed here.
    if (shadow_) Destroy(shadow_->GetObject());
}
