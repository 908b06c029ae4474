/*
 * Records where a moving object has been and draws a ribbon through those places. LateUpdate drops
 * expired points and adds new ones to the deque, Points reads it newest first, and Draw turns that
 * list into a strip.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Transform.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("sprite", &TrailRenderer::sprite)
        .Field("layer", &TrailRenderer::layer)
        .Field("order", &TrailRenderer::order)
        .Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
    RenderSystem::Add(*this);
    points_.clear();  // a trail does not bridge the time it was switched off
}

void TrailRenderer::OnDisable() { RenderSystem::Remove(*this); }

float TrailRenderer::Depth() const { return GetTransform().Position().z; }

void TrailRenderer::LateUpdate() {
    // Points are added in time order, so the oldest is in front and the loop can stop at the first
    // one still alive. This runs before the emitting check, which lets a switched-off trail fade.
    const double now = Time().time;
    while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
    if (!emitting) return;
    const glm::vec3 at = GetTransform().Position();
    // An empty trail takes its first point whatever the distance.
    if (points_.empty() || glm::distance(points_.back().at, at) >= minVertexDistance) points_.push_back({at, now});
}

std::vector<glm::vec3> TrailRenderer::Points() const {
    std::vector<glm::vec3> out;
    out.reserve(points_.size() + 1);
    // The ribbon reaches the object itself, between points as well.
    const glm::vec3 at = GetTransform().Position();
    // Skipped when the object stands exactly on its newest point, which would otherwise give a
    // segment of no length.
    if (emitting && !points_.empty() && points_.back().at != at) out.push_back(at);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) out.push_back(it->at);
    return out;
}

void TrailRenderer::Draw(gfx::Renderer& renderer) {
    // Newest first matters here: t is 0 at the object, giving startWidth, and 1 at the oldest
    // point, giving endWidth.
    const auto strip = StripAlong(
        Points(), false, [this](float t) { return glm::mix(startWidth, endWidth, t); },
        [this](float t) { return colorGradient.Evaluate(t); });
    DrawStrip(renderer, strip, sprite.get());
}

}  // namespace engine
