#include "engine/physics3d/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Simulation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine::physics3d {

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("center", &CharacterController::center)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("keepToEdges", &CharacterController::keepToEdges)
        .Field("bounded", &CharacterController::bounded)
        .Field("areaMin", &CharacterController::areaMin)
        .Field("areaMax", &CharacterController::areaMax);
}

glm::vec3 CharacterController::Middle() const { return GetTransform().TransformPoint(center); }

glm::vec3 CharacterController::Slide(glm::vec3 middle, glm::vec3 step) const {
    for (int i = 0; i < kSlides && glm::length(step) > kSmallest; ++i) {
        const RaycastHit hit =
            Simulation::Instance().CapsuleCast(middle, middle + step, radius, height, layerMask, &GetTransform());
        if (!hit) return middle + step;
        const float length = glm::length(step);
        const glm::vec3 direction = step / length;
        const float go = std::max(hit.distance - skinWidth, 0.0f);
        middle += direction * go;
        // What is left of the step, less the part into the surface, goes on along it.
        glm::vec3 normal{hit.normal.x, 0, hit.normal.z};
        if (glm::length(normal) <= kSmallest) break;
        normal = glm::normalize(normal);
        // Stand a whole skin off the surface, however slanting the way in was, so the slide along it starts clear.
        middle += normal * (skinWidth * (1 - std::abs(glm::dot(direction, normal))));
        const glm::vec3 rest = direction * (length - go);
        step = rest - normal * glm::dot(rest, normal);
    }
    return middle;
}

glm::vec3 CharacterController::Bound(glm::vec3 middle) const {
    if (!bounded) return middle;
    const glm::vec2 low = areaMin + radius, high = glm::max(areaMax - radius, low);
    middle.x = std::clamp(middle.x, low.x, high.x);
    middle.z = std::clamp(middle.z, low.y, high.y);
    return middle;
}

bool CharacterController::GroundUnder(glm::vec3 middle, float reach, float& feet) const {
    for (const RaycastHit& hit :
         Simulation::Instance().Raycast(middle, {0, -1, 0}, height / 2 + reach, layerMask, false)) {
        bool own = false;
        for (const Transform* t = &hit.collider->GetTransform(); t && !own; t = t->Parent()) own = t == &GetTransform();
        if (own) continue;
        feet = hit.point.y;
        return true;
    }
    return false;
}

glm::vec3 CharacterController::Move(glm::vec3 motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) return glm::vec3(0);
    Transform& t = GetTransform();
    const glm::vec3 start = Middle();
    if (motion.y > kSmallest) airborne_ = true;
    const glm::vec3 end = airborne_ ? Fly(start, motion) : Walk(start, motion);
    t.SetPosition(t.Position() + (end - start));
    return end - start;
}

glm::vec3 CharacterController::Walk(glm::vec3 start, glm::vec3 motion) {
    float feet = 0;
    const bool wasGrounded = GroundUnder(start, stepOffset, feet);
    // On the ground it steps lifted by the step offset, so a kerb lower than that is stepped onto, not walked into.
    const glm::vec3 from = wasGrounded ? start + glm::vec3(0, stepOffset, 0) : start;
    const float reach = wasGrounded ? 2 * stepOffset : stepOffset;
    auto go = [&](glm::vec3 step) { return Bound(Slide(from, step)); };

    glm::vec3 end = go({motion.x, 0, motion.z});
    if (wasGrounded && !GroundUnder(end, reach, feet)) {
        if (!keepToEdges) {
            // Over the edge: it goes on at the height it had and falls from there.
            airborne_ = true;
            grounded_ = false;
            end.y = start.y;
            return end;
        }
        // Off the edge: keep the part of the step along it, whichever way still has ground under it.
        const glm::vec3 alongX = go({motion.x, 0, 0}), alongZ = go({0, 0, motion.z});
        float ignored = 0;
        const bool x = GroundUnder(alongX, reach, ignored), z = GroundUnder(alongZ, reach, ignored);
        end = x && (!z || std::abs(motion.x) >= std::abs(motion.z)) ? alongX : z ? alongZ : from;
    }
    grounded_ = GroundUnder(end, reach, feet);
    end.y = grounded_ ? feet + height / 2 : start.y + motion.y;
    return end;
}

glm::vec3 CharacterController::Fly(glm::vec3 start, glm::vec3 motion) {
    // Across first, then up or down, so a jump against a fence still rises and one under a branch still goes on.
    glm::vec3 end = Bound(Slide(start, {motion.x, 0, motion.z}));
    end = Bound(Slide(end, {0, motion.y, 0}));
    float feet = 0;
    // It lands only on the way down (or at the top of its arc), with its feet a skin or so above the ground.
    grounded_ = motion.y <= 0 && GroundUnder(end, 2 * skinWidth, feet);
    if (grounded_) {
        airborne_ = false;
        end.y = feet + height / 2;
    }
    return end;
}

}  // namespace engine::physics3d
