#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kRestSpeed = 1;       // canvas pixels a second below which inertia stops
constexpr float kVelocityBlend = 10;  // how fast the measured drag speed follows the finger, per second
constexpr float kRubberResistance = 0.55f;

// Past an edge the content follows the finger less and less: never more than the view's own size.
float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overshoot) * kRubberResistance / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.f : 1.f);
}

// A critically damped spring towards zero, as used for easing back from an edge.
float SmoothDamp(float current, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float temp = (velocity + omega * current) * dt;
    velocity = (velocity - omega * temp) * decay;
    return (current + temp) * decay;
}

}  // namespace

glm::vec2 ScrollView::Overshoot() const { return OvershootAfter(glm::vec2(0)); }

glm::vec2 ScrollView::OvershootAfter(glm::vec2 by) const {
    const UIRect* view = GetObject().GetComponent<UIRect>();
    const UIRect* c = content.TryGet();
    if (!view || !c) return glm::vec2(0);
    const RectBox v = view->Rect();
    const RectBox r{c->Rect().min + by, c->Rect().size};
    glm::vec2 out{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (r.size[axis] <= v.size[axis]) {
            // Content that fits rests at the left or the top.
            out[axis] = axis == 0 ? r.min.x - v.min.x : r.Max().y - v.Max().y;
        } else if (r.min[axis] > v.min[axis]) {
            out[axis] = r.min[axis] - v.min[axis];
        } else if (r.Max()[axis] < v.Max()[axis]) {
            out[axis] = r.Max()[axis] - v.Max()[axis];
        }
    }
    return out;
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const UIRect* view = GetObject().GetComponent<UIRect>();
    const UIRect* c = content.TryGet();
    if (!view || !c) return glm::vec2(0);
    const RectBox v = view->Rect(), r = c->Rect();
    glm::vec2 out{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = r.size[axis] - v.size[axis];
        if (room > 0) out[axis] = (v.min[axis] - r.min[axis]) / room;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    const UIRect* view = GetObject().GetComponent<UIRect>();
    const UIRect* c = content.TryGet();
    if (!view || !c) return;
    const RectBox v = view->Rect(), r = c->Rect();
    glm::vec2 by{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = r.size[axis] - v.size[axis];
        if (room <= 0) continue;
        const float wantMin = v.min[axis] - glm::clamp(position[axis], 0.f, 1.f) * room;
        by[axis] = wantMin - r.min[axis];
    }
    velocity_ = glm::vec2(0);
    MoveContent(by);
    ReportIfChanged();
}

void ScrollView::MoveContent(glm::vec2 by) {
    UIRect* c = content.TryGet();
    if (!c) return;
    // Clamped content goes no further than the edges, and comes back within them at once.
    if (movementType == ScrollMovement::Clamped) by -= OvershootAfter(by) * Axes();
    if (by == glm::vec2(0)) return;
    c->anchoredPosition += by;
    c->Relayout();
}

void ScrollView::ReportIfChanged() {
    const glm::vec2 now = NormalizedPosition();
    if (now == reported_) return;
    reported_ = now;
    onValueChanged.Raise(now);
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
    UIRect* c = content.TryGet();
    if (!c) return;
    dragging_ = true;
    velocity_ = springVelocity_ = glm::vec2(0);
    pressPointer_ = e.position;
    pressContent_ = lastContent_ = c->anchoredPosition;
}

void ScrollView::OnDrag(PointerEvent& e) {
    UIRect* c = content.TryGet();
    const UIRect* view = GetObject().GetComponent<UIRect>();
    if (!dragging_ || !c || !view) return;
    const glm::vec2 axes = Axes();
    // Where the finger would put the content; past an edge, the rubber band eases how far it goes.
    const glm::vec2 want = pressContent_ + (e.position - pressPointer_) * axes;
    glm::vec2 by = (want - c->anchoredPosition) * axes;
    const glm::vec2 past = OvershootAfter(by);
    for (int axis = 0; axis < 2; ++axis)
        if (axes[axis] != 0 && past[axis] != 0 && movementType == ScrollMovement::Elastic)
            by[axis] += Rubber(past[axis], view->Rect().size[axis]) - past[axis];
    MoveContent(by);
    ReportIfChanged();
}

void ScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::Update() {
    UIRect* c = content.TryGet();
    if (!c) return;
    const float dt = World::Current().Time().unscaledDeltaTime;
    if (dt <= 0) return;
    const glm::vec2 axes = Axes();
    if (dragging_) {
        // Measure the finger's speed so a release keeps it.
        const glm::vec2 moved = (c->anchoredPosition - lastContent_) / dt;
        velocity_ = glm::mix(velocity_, moved, std::min(1.f, dt * kVelocityBlend));
        lastContent_ = c->anchoredPosition;
        return;
    }
    const glm::vec2 over = Overshoot();
    glm::vec2 by{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (axes[axis] == 0) continue;
        if (over[axis] != 0) {
            // Spring back from past an edge; inertia gives way to it.
            const float next = SmoothDamp(over[axis], springVelocity_[axis], elasticity, dt);
            by[axis] = (std::abs(next) < 0.5f ? 0 : next) - over[axis];
            velocity_[axis] = 0;
        } else if (inertia && velocity_[axis] != 0) {
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
            by[axis] = velocity_[axis] * dt;
            springVelocity_[axis] = 0;
        } else {
            velocity_[axis] = 0;
            springVelocity_[axis] = 0;
        }
    }
    MoveContent(by);
    ReportIfChanged();
}

}  // namespace engine
