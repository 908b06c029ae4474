/*
 * Turns a share of the figure's length, or a piece index, into a set of lines for the painter.
 * Init lays the pieces end to end as ranges; UpdateProgress finds the piece and segment holding
 * the wanted length, and Rebuild clears the painter and queues everything up to there through
 * Draw. The indices are stored before Rebuild because Draw takes the brush angle from them.
 */
#include "tracing/TraceFiller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Arclet {

namespace {
const std::vector<GeometryData> kNone;
constexpr float kDegrees = 57.29578f;
float Length2D(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }
}  // namespace

const std::vector<GeometryData>& TraceFiller::Segments() const {
    return GeometryContainer ? GeometryContainer->Segments() : kNone;
}

// Pieces 3 and 5 long get the ranges 0 to 3 and 3 to 8. The lengths are measured once, so call
// this again whenever the segments are baked anew, as TraceCanvasScaler does.
void TraceFiller::Init() {
    geometryRanges.clear();
    float start = 0;
    for (const auto& g : Segments()) {
        float length = 0;
        for (size_t i = 1; i < g.Points.size(); ++i) length += Length2D(g.Points[i - 1], g.Points[i]);
        geometryRanges.push_back({start, start + length, g.Object});
        start += length;
    }
    inited = true;
}

glm::vec3 TraceFiller::CurrentPoint() const {
    const auto& s = Segments();
    if (geometryIndex >= int(s.size()) || s[size_t(geometryIndex)].Points.empty()) return glm::vec3(0);
    const auto& p = s[size_t(geometryIndex)].Points;
    return p[size_t(std::min(pointIndex, int(p.size()) - 1))];
}

glm::vec3 TraceFiller::NextPoint() const {
    const auto& s = Segments();
    if (geometryIndex >= int(s.size())) return glm::vec3(0);
    const auto& p = s[size_t(geometryIndex)].Points;
    if (pointIndex + 1 < int(p.size())) return p[size_t(pointIndex + 1)];
    // Past a piece's last point, the direction comes from the next piece's second point, or from
    // its only one.
    if (geometryIndex + 1 < int(s.size())) {
        const auto& n = s[size_t(geometryIndex + 1)].Points;
        return n.size() > 1 ? n[1] : n.front();
    }
    return s.back().Points.back();
}

void TraceFiller::UpdateProgress(float progress, int& geometry, int& point) {
    if (!inited) Init();
    geometry = point = 0;
    if (geometryRanges.empty()) return;
    const float total = geometryRanges.back().End;
    const float target = std::clamp(progress, 0.f, 1.f) * total;
    // Ranges exclude their end, so a target equal to the total matches none of them and falls to
    // the last piece.
    int chosen = int(geometryRanges.size()) - 1;
    for (size_t i = 0; i < geometryRanges.size(); ++i)
        if (geometryRanges[i].Start <= target && target < geometryRanges[i].End) {
            chosen = int(i);
            break;
        }
    const auto& points = Segments()[size_t(chosen)].Points;
    float s = geometryRanges[size_t(chosen)].Start;
    int pointAt = 0;
    bool hasPartial = false;
    glm::vec2 partial(0);
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const glm::vec3 a = points[k], b = points[k + 1];
        const float g = Length2D(a, b);
        // Eps lets a target that rounding pushed just past the end still match. There is no break,
        // so where two segments match, the later one wins.
        if (target > s && target - Eps <= s + g) {
            // With s = 3, g = 5 and a target of 4, f is 0.2. A segment without length counts as
            // fully passed, which avoids dividing by zero.
            const float f = g > 0 ? (target - s) / g : 1.f;
            partial = glm::vec2(a + (b - a) * f);
            pointAt = int(k);
            hasPartial = true;
        }
        s += g;
    }
    geometryIndex = geometry = chosen;
    pointIndex = point = pointAt;
    Rebuild(chosen, pointAt, hasPartial ? &partial : nullptr, target >= total);
}

void TraceFiller::UpdateGeometryProgress(int geometry) {
    if (!inited) Init();
    if (geometry < 0 || geometry >= int(Segments().size())) return;
    geometryIndex = geometry;
    pointIndex = 0;
    Rebuild(geometry, 0, nullptr, false);
}

void TraceFiller::Rebuild(int upTo, int pointsOfLast, const glm::vec2* partial, bool whole) {
    if (!TracePainter) return;
    TracePainter->Clear();
    const auto& s = Segments();
    std::vector<glm::vec2> polyline;
    for (int g = 0; g <= upTo; ++g) {
        const auto& data = s[size_t(g)];
        // A piece that does not continue the one before closes the line so far, so no stroke joins
        // the two.
        if (!data.Object || !data.Object->ShouldContinue) Draw(polyline, nullptr, true);
        const int last = g == upTo ? pointsOfLast : int(data.Points.size()) - 1;
        for (int i = 0; i <= last && i < int(data.Points.size()); ++i)
            polyline.push_back(glm::vec2(data.Points[size_t(i)]));
        if (g == upTo && partial) polyline.push_back(*partial);
    }
    // A figure filled to its end shows a final lone point (a dot) too.
    Draw(polyline, partial, whole);
}

void TraceFiller::Draw(std::vector<glm::vec2>& polyline, const glm::vec2* extra, bool stampLone) {
    if (extra) polyline.push_back(*extra);
    if (!polyline.empty() && TracePainter && TracePainter->BrushObject) {
        auto& brush = TracePainter->BrushObject->GetTransform();
        brush.SetPosition({polyline.back(), brush.Position().z});
        if (TracePainter->SetBrushAngleFollowPath()) {
            const glm::vec3 c = CurrentPoint(), n = NextPoint();
            const glm::vec3 e = brush.LocalEuler();
            brush.SetLocalEuler(
                {e.x, e.y, std::atan2(c.y - n.y, c.x - n.x) * kDegrees + TracePainter->BrushAngleOffset()});
        }
        // A lone point is sent as a line whose two ends are the same.
        if (polyline.size() == 1 && stampLone) polyline.push_back(polyline.front());
        TracePainter->AddToRenderQueue(polyline);
    }
    // Emptied even when there is no brush, since Rebuild goes on filling the same vector for the
    // next line.
    polyline.clear();
}

}  // namespace Arclet
