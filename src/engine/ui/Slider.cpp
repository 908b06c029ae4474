/*
 * Keeps one number between two ends and moves a fill and a handle to match it. Presses, drags and
 * direct calls all go through SetValue, which clamps, stores, redraws and then tells listeners;
 * Start clamps and redraws without telling them.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/FadeGroup.h"

namespace engine {

void Slider::Start() {
    value = Clamped(value);
    ShowValue();
}

float Slider::Clamped(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp unchanged; infinities fall back to the lower end as well.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::nearbyint(v) : v;  // half to even
}

float Slider::Normalized() const {
    // Reversed ends work too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    const float range = maxValue - minValue;
    return range == 0 ? 0 : std::clamp((value - minValue) / range, 0.f, 1.f);
}

void Slider::SetValue(float v) {
    const float next = Clamped(v);
    if (next == value) return;
    value = next;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::ShowValue() {
    const float t = Normalized();
    if (UIRect* fill = fillRect.TryGet()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (UIRect* handle = handleRect.TryGet()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::SetFromPointer(glm::vec2 screen) {
    if (!interactable || !FadeGroup::Of(GetObject()).interactable) return;
    const UIRect* rect = GetObject().GetComponent<UIRect>();
    // A rect without width would make the division below meaningless.
    if (!rect || rect->Rect().size.x <= 0) return;
    const RectBox box = rect->Rect();
    const float t = std::clamp((screen.x - box.min.x) / box.size.x, 0.f, 1.f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEvent& e) { SetFromPointer(e.position); }
void Slider::OnDrag(PointerEvent& e) { SetFromPointer(e.position); }

}  // namespace engine
