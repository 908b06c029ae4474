/*
 * Places and shows the start dot, arrow and gliding hint for the stroke that comes next. Each
 * LateUpdate either hides all three or rebuilds the stroke from the trace input's current piece
 * and point, then measures it to place the cues. Lengths and directions are taken in the xy plane.
 * Two running values carry over between frames: the time waited and the distance the hint has run.
 */
#include "BexaBase/GameTemplates/Tracing/TraceCues.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "tracing/TraceBrushMover.h"
#include "tracing/TracePainter.h"

namespace BexaBase::GameTemplates::Tracing {

namespace {
// std::atan2 answers in radians, while the arrow's angle is set in degrees.
constexpr float kCueDegreesPerRadian = 57.29578f;

// Only the pictures come and go: the cue's own animations run on unseen, so a pulse is in step when it shows again.
void SetShown(engine::Handle<engine::Object>& o, bool shown) {
    if (!o) return;
    for (auto* r : o->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r->Enabled() != shown) r->SetEnabled(shown);
}

float Length(const std::vector<glm::vec3>& stroke) {
    float length = 0;
    for (size_t i = 1; i < stroke.size(); ++i) length += glm::distance(glm::vec2(stroke[i - 1]), glm::vec2(stroke[i]));
    return length;
}

/// The point `distance` along the stroke (clamped to its ends) and the way the stroke goes there.
std::pair<glm::vec3, glm::vec2> Along(const std::vector<glm::vec3>& stroke, float distance) {
    glm::vec2 way{1, 0};
    for (size_t i = 1; i < stroke.size(); ++i) {
        const glm::vec2 a(stroke[i - 1]), b(stroke[i]);
        const float step = glm::distance(a, b);
        // Repeated points are skipped: they have no direction, and dividing by their zero length
        // would spoil way.
        if (step <= 0) continue;
        way = (b - a) / step;
        // For points (0,0), (2,0), (2,3) and a distance of 3, the first step uses up 2, and the 1
        // left over lands on (2,1) heading (0,1).
        if (distance <= step) return {glm::vec3(a + way * std::max(distance, 0.f), stroke[i].z), way};
        distance -= step;
    }
    return {stroke.empty() ? glm::vec3(0) : stroke.back(), way};
}
}  // namespace

void TraceCues::Describe(engine::Type<TraceCues>& type) {
    type.Field("traceInput", &TraceCues::traceInput)
        .Field("startDot", &TraceCues::startDot)
        .Field("arrow", &TraceCues::arrow)
        .Field("hint", &TraceCues::hint)
        .Field("arrowDistance", &TraceCues::arrowDistance)
        .Field("waitSeconds", &TraceCues::waitSeconds)
        .Field("hintSpeed", &TraceCues::hintSpeed)
        .Field("hintRestSeconds", &TraceCues::hintRestSeconds)
        .Field("onHintShown", &TraceCues::onHintShown);
}

std::vector<glm::vec3> TraceCues::StrokeAhead() const {
    std::vector<glm::vec3> stroke;
    if (!traceInput) return stroke;
    const auto& pieces = traceInput->Segments();
    const int g = traceInput->GeometryIndex();
    if (g < 0 || g >= int(pieces.size()) || pieces[size_t(g)].Points.empty()) return stroke;
    const auto* painter = traceInput->TracePainter.TryGet();
    const auto* brush = painter ? painter->BrushObject.TryGet() : nullptr;
    const auto& points = pieces[size_t(g)].Points;
    const size_t from = size_t(std::clamp(traceInput->PointIndex(), 0, int(points.size()) - 1));
    // The brush stands in for the current point, so the stroke starts where the child sees it.
    // With index 3 of 10 points the result is the brush, then points 4 to 9. Without a brush, the
    // point itself is used.
    stroke.push_back(brush ? brush->GetTransform().Position() : points[from]);
    stroke.insert(stroke.end(), points.begin() + long(from) + 1, points.end());
    // Pieces that carry on from this one are traced in the same stroke.
    for (size_t next = size_t(g) + 1; next < pieces.size(); ++next) {
        if (!pieces[next].Object || !pieces[next].Object->ShouldContinue || pieces[next].Points.size() < 2) break;
        // The first point of a continuing piece is left out, as the stroke already ends with the
        // piece before it.
        stroke.insert(stroke.end(), pieces[next].Points.begin() + 1, pieces[next].Points.end());
    }
    return stroke;
}

void TraceCues::Show(bool dot, bool way, bool running) {
    SetShown(startDot, dot);
    SetShown(arrow, way);
    SetShown(hint, running);
    // True only on the change from hidden to shown, so the event is raised once per appearance and
    // not every frame. hinting_ is updated before the event, so listeners read the new state.
    const bool came = running && !hinting_;
    hinting_ = running;
    if (came) onHintShown.Raise();
}

void TraceCues::LateUpdate() {
    const bool gliding = traceInput && traceInput->BrushMover && traceInput->BrushMover->IsBusy();
    if (!traceInput || traceInput->Finished() || traceInput->DragStarted() || gliding) {
        // Both start over, so the child gets the full wait again after each trace and the hint
        // sets off from the brush.
        idle_ = 0;
        run_ = 0;
        Show(false, false, false);
        return;
    }
    const auto stroke = StrokeAhead();
    if (stroke.empty()) {
        Show(false, false, false);
        return;
    }
    const float length = Length(stroke);
    if (startDot) startDot->GetTransform().SetPosition(stroke.front());
    // With the default distance of 1.1, a stroke of 0.55 or less gets no arrow. A stroke of length
    // 1 has it at 0.5, the middle, since the smaller of the two distances is used.
    const bool way = length > arrowDistance * 0.5f;
    if (way && arrow) {
        const auto [at, dir] = Along(stroke, std::min(arrowDistance, length * 0.5f));
        arrow->GetTransform().SetPosition(at);
        arrow->GetTransform().SetEuler({0, 0, std::atan2(dir.y, dir.x) * kCueDegreesPerRadian});
    }
    idle_ += Time().deltaTime;
    const bool running = idle_ >= waitSeconds;
    if (running) {
        run_ += Time().deltaTime * hintSpeed;
        // The rest is counted as extra distance. At speed 3 and 0.7 s it is 2.1 units, so on a
        // stroke of length 4 the hint stands at the end while run_ goes from 4 to 6.1, then starts
        // again.
        if (run_ > length + hintRestSeconds * hintSpeed) run_ = 0;
        if (hint) hint->GetTransform().SetPosition(Along(stroke, std::min(run_, length)).first);
    }
    Show(true, way, running);
}

}  // namespace BexaBase::GameTemplates::Tracing
