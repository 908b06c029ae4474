/*
 * Turns the listed pieces into world-space points, either from Update when the flag is set or by a
 * direct call to UpdateSegments. The transform is read once per bake, so a later move of the
 * object shows only after another bake.
 */
#include "tracing/GeometryContainer.h"

#include "engine/scene/Transform.h"
#include "tracing/MathHelper.h"

namespace Arclet {

void GeometryContainer::Update() {
    if (!UpdateSegmentsData) return;
    UpdateSegmentsData = false;
    UpdateSegments();
}

void GeometryContainer::UpdateSegments() {
    const engine::Transform& t = GetTransform();
    const glm::quat rotation = t.Rotation();
    const glm::vec3 scale = MathHelper::GetNonZeroVector(t.LocalScale());
    const glm::vec3 position = t.Position();
    auto map = [&](const glm::vec3& p) { return MathHelper::TransformPoint(p, rotation, scale, position); };
    auto baked = std::make_shared<std::vector<GeometryData>>();
    for (const auto& handle : Objects) {
        const Geometry* g = handle.TryGet();
        // Empty handles are skipped, so an index into the baked list may not match the one in
        // `Objects`.
        if (!g) continue;
        GeometryData data{handle, {}};
        switch (g->CurveType()) {
            case Geometry::Type::Curve: {
                const auto& curve = static_cast<const Curve&>(*g);
                // Counted from the unscaled control points, so the object's scale does not change
                // how many points a curve gets.
                const int n = MathHelper::GetCurveSegmentsCount(curve);
                const glm::vec3 p0 = map(curve.Start), p1 = map(curve.StartTangent), p2 = map(curve.EndTangent),
                                p3 = map(curve.End);
                data.Points.reserve(size_t(n) + 1);
                // n segments need n + 1 points: 16 segments step t through 0, 1/16 and so on up to
                // 1.
                for (int i = 0; i <= n; ++i)
                    data.Points.push_back(MathHelper::CalculateCubicBezierPoint(float(i) / float(n), p0, p1, p2, p3));
                data.Points.front() = p0;  // exact ends, whatever the rounding inside
                data.Points.back() = p3;
                break;
            }
            case Geometry::Type::Line:
            case Geometry::Type::Dot:
                data.Points = {map(g->Start), map(g->End)};
                break;
            case Geometry::Type::None:
                // Continues the outer loop, so a piece without a shape never reaches the push
                // below.
                continue;
        }
        baked->push_back(std::move(data));
    }
    SegmentsData = std::move(baked);
}

}  // namespace Arclet
