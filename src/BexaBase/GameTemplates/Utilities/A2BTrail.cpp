/*
 * Flies an object along a curve, with MoveTo placing it at the start and launching the Fly
 * routine, which asks Slerp for a new position each frame; a separate component shares one sprite
 * among renderers.
 */
#include "BexaBase/GameTemplates/Utilities/A2BTrail.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Utilities {
namespace {

/// The direction turns about the origin and the length is interpolated, as a spherical blend of two points does.
glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t) {
    // Fly's last step can overshoot 1; the cap makes it land on the target.
    t = std::min(t, 1.f);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 da = a / la, db = b / lb;
    const float angle = std::acos(std::clamp(glm::dot(da, db), -1.f, 1.f));
    glm::vec3 dir;
    if (angle < 1e-5f) {
        dir = da;
    } else {
        glm::vec3 axis = glm::cross(da, db);
        // Opposite directions leave no cross product to turn about, so a perpendicular axis is
        // built from x, or from y when da lies almost along x.
        if (glm::length(axis) < 1e-6f)
            axis = std::abs(da.x) < 0.9f ? glm::cross(da, {1, 0, 0}) : glm::cross(da, {0, 1, 0});
        dir = glm::angleAxis(angle * t, glm::normalize(axis)) * da;
    }
    // From (2, 0, 0) to (0, 4, 0) at t 0.5 the direction has turned 45 degrees and the length is
    // 3.
    return dir * (la + (lb - la) * t);
}

}  // namespace

void A2BTrail::PlaceAtStart() {
    auto& t = GetTransform();
    t.SetParent(_fromTransform->Parent());
    t.SetSiblingIndex(t.Parent() ? t.Parent()->ChildCount() : 0);
    t.SetPosition(_fromTransform->Position());
    t.SetRotation(_fromTransform->Rotation());
}

void A2BTrail::MoveTo(engine::Handle<engine::Transform> to) {
    PlaceAtStart();
    StartRoutine(Fly(std::move(to)));
}

engine::Routine A2BTrail::Fly(engine::Handle<engine::Transform> to) {
    PlaceAtStart();
    // Both ends are read once, so a target that moves later is not followed.
    const glm::vec3 from = _fromTransform->Position(), end = to->Position();
    float t = 0;
    while (t < 1) {
        t += float(Time().deltaTime);
        GetTransform().SetPosition(Slerp(from, end, t));
        co_await engine::NextFrame();
    }
}

void ApplySprites::Describe(engine::Type<ApplySprites>& type) {
    type.Field("puzzleSprite", &ApplySprites::puzzleSprite)
        .Field("puzzlePieces", &ApplySprites::puzzlePieces)
        .Operation("AddSpritesOnObjects", &ApplySprites::AddSpritesOnObjects);
}

void ApplySprites::AddSpritesOnObjects() {
    // Each entry must be set, since it is dereferenced straight away.
    for (auto& piece : puzzlePieces) piece->sprite = puzzleSprite;
}

}  // namespace BexaBase::GameTemplates::Utilities
