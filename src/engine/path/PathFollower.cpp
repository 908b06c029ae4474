/*
 * Advances a distance along a path each frame and puts the object there. Update moves the
 * distance, wraps or stops it at the path's end, has Place set the transform, and raises onEnd
 * last, so listeners find the object already in its new place.
 */
#include "engine/path/PathFollower.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::path {

void PathFollower::Restart() {
    distance = 0;
    playing = true;
    Place();
}

void PathFollower::Place() {
    const Path* p = path.TryGet();
    if (!p) return;
    Transform& t = GetTransform();
    if (alignToPath) {
        const PathPose pose = p->SampleAt(distance);
        t.SetPosition(pose.position);
        t.SetRotation(pose.rotation);
        return;
    }
    const Polyline line = p->Sampled();
    t.SetPosition(line.PointAt(distance));
    if (orientToPath) {
        const glm::vec3 d = line.DirectionAt(distance);
        // Without a direction in the xy plane there is no angle to take, so the object keeps its
        // turn.
        if (d.x != 0 || d.y != 0) {
            const glm::vec3 e = t.Euler();
            t.SetEuler({e.x, e.y, glm::degrees(std::atan2(d.y, d.x))});
        }
    }
}

void PathFollower::Update() {
    const Path* p = path.TryGet();
    if (!playing || !p) return;
    const float length = p->Length();
    distance += speed * World::Current().Time().deltaTime;
    bool ended = false;
    if (distance >= length) {
        ended = true;
        if (loop && length > 0) {
            // Keeps the overshoot: on a path of length 10, distance 12.5 goes on at 2.5.
            distance = std::fmod(distance, length);
        } else {
            distance = length;
            playing = false;
        }
    }
    Place();
    if (ended) onEnd.Raise();
}

}  // namespace engine::path
