#include "engine/path/Path.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine::path {

std::vector<glm::vec3> Path::LocalPoints() const {
    std::vector<glm::vec3> local;
    const int samples = std::max(1, samplesPerSegment);
    switch (kind) {
        case PathKind::Linear:
            local = points;
            if (closed && points.size() > 2) local.push_back(points.front());
            break;
        case PathKind::CatmullRom:
            local = SmoothPath(points, samples, 0.5f, closed);
            if (points.size() < 3 && closed && points.size() == 2) local.push_back(points.front());
            break;
        case PathKind::Bezier:
            if (points.size() < 4) {
                local = points;
                break;
            }
            local.push_back(points[0]);
            for (size_t i = 0; i + 3 < points.size(); i += 3)
                for (int k = 1; k <= samples; ++k)
                    local.push_back(
                        BezierPoint(float(k) / float(samples), points[i], points[i + 1], points[i + 2], points[i + 3]));
            break;
    }
    return local;
}

std::vector<glm::vec3> Path::WorldPoints() const {
    std::vector<glm::vec3> world = LocalPoints();
    const Transform& t = GetTransform();
    for (auto& q : world) q = t.TransformPoint(q);
    return world;
}

glm::vec3 Path::Evaluate(float t) const {
    const Polyline line(LocalPoints());
    return GetTransform().TransformPoint(line.PointAt(glm::clamp(t, 0.f, 1.f) * line.Length()));
}

glm::vec3 Path::LocalTangent(float t) const {
    const Polyline line(LocalPoints());
    return line.DirectionAt(glm::clamp(t, 0.f, 1.f) * line.Length());
}

}  // namespace engine::path
