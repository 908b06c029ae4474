/*
 * Samples a path's control points into a polyline and reads positions, directions and ups along it
 * by length. LocalPoints and LocalUps branch alike on the kind of path and must yield equally many
 * entries, since PoseAlong looks ups up by the line's sample index. A change to the sampling of
 * one therefore needs the same change in the other. Evaluate, Sample and SampleAt sample the path
 * anew at each call.
 */
#include "engine/path/Path.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Transform.h"

namespace engine::path {
namespace {

constexpr float kTiny = 1e-6f;

/// The way from one up to another a share f along; the first where they point apart.
glm::vec3 Blend(const glm::vec3& a, const glm::vec3& b, float f) {
    // Opposite ups cancel out halfway: +y and -y at 0.5 mix to zero, which has no direction to
    // normalise.
    const glm::vec3 m = glm::mix(a, b, f);
    const float length = glm::length(m);
    return length > kTiny ? m / length : a;
}

}  // namespace

std::vector<glm::vec3> Path::LocalPoints() const {
    std::vector<glm::vec3> local;
    const int samples = std::max(1, samplesPerSegment);
    switch (kind) {
        case PathKind::Linear:
            local = points;
            // Repeating the first point adds the closing edge, so 4 points give 5 entries. Two
            // points would only retrace their single edge and stay open.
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
            // Neighbouring pieces share an anchor, so k starts at 1 to avoid doubling it: 7 points
            // at 12 samples make 2 pieces and 1 + 24 = 25 entries. With 8 or 9 points the rest is
            // too short for a third piece.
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
    // The share is measured along the line in local space and the point transformed afterwards,
    // whereas Sample measures along the world line.
    return GetTransform().TransformPoint(line.PointAt(glm::clamp(t, 0.f, 1.f) * line.Length()));
}

glm::vec3 Path::LocalTangent(float t) const {
    const Polyline line(LocalPoints());
    return line.DirectionAt(glm::clamp(t, 0.f, 1.f) * line.Length());
}

// Always gives a unit vector: `ups` may be shorter than `points` or hold a zero vector, and +y
// stands in for both.
glm::vec3 Path::UpOf(size_t point) const {
    if (point < ups.size()) {
        const float length = glm::length(ups[point]);
        if (length > kTiny) return ups[point] / length;
    }
    return {0, 1, 0};
}

std::vector<glm::vec3> Path::LocalUps() const {
    std::vector<glm::vec3> local;
    const size_t n = points.size();
    const int samples = std::max(1, samplesPerSegment);
    auto perPoint = [&] {
        for (size_t i = 0; i < n; ++i) local.push_back(UpOf(i));
    };
    switch (kind) {
        case PathKind::Linear:
            perPoint();
            if (closed && n > 2) local.push_back(UpOf(0));
            break;
        case PathKind::CatmullRom: {
            if (n < 3) {
                perPoint();
                if (closed && n == 2) local.push_back(UpOf(0));
                break;
            }
            // As SmoothPath lays its samples: each piece's first point, then its inner steps, then the last point.
            const size_t pieces = closed ? n : n - 1;
            for (size_t s = 0; s < pieces; ++s) {
                local.push_back(UpOf(s));
                for (int k = 1; k < samples; ++k)
                    local.push_back(Blend(UpOf(s), UpOf((s + 1) % n), float(k) / float(samples)));
            }
            // The remainder picks the first point's up on a closed path and the last point's on an
            // open one.
            local.push_back(UpOf(pieces % n));
            break;
        }
        case PathKind::Bezier:
            if (n < 4) {
                perPoint();
                break;
            }
            local.push_back(UpOf(0));
            for (size_t i = 0; i + 3 < n; i += 3)
                for (int k = 1; k <= samples; ++k)
                    local.push_back(Blend(UpOf(i), UpOf(i + 3), float(k) / float(samples)));
            break;
    }
    return local;
}

std::vector<glm::vec3> Path::WorldUps() const {
    std::vector<glm::vec3> world = LocalUps();
    const glm::quat turn = GetTransform().Rotation();
    // Ups are directions, so they take the object's rotation but not its position.
    for (auto& up : world) up = turn * up;
    return world;
}

PathPose Path::PoseAlong(const Polyline& line, const std::vector<glm::vec3>& ups, float distance) const {
    PathPose pose;
    pose.position = line.PointAt(distance);
    const glm::quat turn = GetTransform().Rotation();
    pose.forward = line.DirectionAt(distance);
    // A direction is either unit length or zero, and zero means a path of no length.
    if (glm::length(pose.forward) < 0.5f) pose.forward = turn * glm::vec3(0, 0, 1);
    glm::vec3 up{0, 1, 0};
    if (!ups.empty()) {
        // The whole part picks the sample and the fraction the blend: 3.25 lies a quarter of the
        // way from up 3 to up 4. At the last sample both indices clamp to the same up.
        const float at = line.IndexAt(distance);
        const size_t i = std::min(size_t(at), ups.size() - 1);
        const size_t next = std::min(i + 1, ups.size() - 1);
        up = Blend(ups[i], ups[next], at - float(i));
    }
    // Square to the way on; a way straight along the up leans on whichever axis is furthest from it.
    up -= glm::dot(up, pose.forward) * pose.forward;
    if (glm::length(up) < 1e-4f) {
        // For a way straight along +y, the default up projects to zero; |y| is 1, so +z steps in
        // and becomes the up.
        const glm::vec3 other = std::abs(pose.forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
        up = other - glm::dot(other, pose.forward) * pose.forward;
    }
    pose.up = glm::normalize(up);
    // The left-handed form turns +z onto the way on; the right-handed one would turn -z there.
    pose.rotation = glm::quatLookAtLH(pose.forward, pose.up);
    return pose;
}

PathPose Path::SampleAt(float distance) const {
    const Polyline line(WorldPoints());
    return PoseAlong(line, WorldUps(), distance);
}

PathPose Path::Sample(float t) const {
    const Polyline line(WorldPoints());
    return PoseAlong(line, WorldUps(), glm::clamp(t, 0.f, 1.f) * line.Length());
}

void Path::AddPoint(const glm::vec3& local, const glm::vec3& up) {
    // Points before this one without an up of their own keep +y.
    ups.resize(points.size(), glm::vec3(0, 1, 0));
    points.push_back(local);
    ups.push_back(up);
    ++version_;
}

void Path::Clear() {
    points.clear();
    ups.clear();
    ++version_;
}

}  // namespace engine::path
