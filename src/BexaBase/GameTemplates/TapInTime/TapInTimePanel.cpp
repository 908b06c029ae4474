/*
 * Swings an arrow to and fro along a bar and tells whether it overlaps the green zone when
 * stopped. StartMoving runs the swing as a routine that writes the arrow's local x, and StopMoving
 * ends it and compares the two colliders' bounds. The colliders are looked up once in Awake, from
 * the transforms set by then.
 */
#include "BexaBase/GameTemplates/TapInTime/TapInTimePanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::TapInTime {

void TapInTimePanel::Describe(engine::Type<TapInTimePanel>& type) {
    type.Field("arrowTransform", &TapInTimePanel::arrowTransform)
        .Field("greenAreaTransform", &TapInTimePanel::greenAreaTransform)
        .Operation("StartMoving", &TapInTimePanel::StartMoving);
}

void TapInTimePanel::Awake() {
    if (arrowTransform)
        arrowCollider = engine::Handle<engine::physics2d::Collider2D>(
            arrowTransform->GetObject().GetComponent<engine::physics2d::Collider2D>());
    if (greenAreaTransform)
        greenAreaCollider = engine::Handle<engine::physics2d::Collider2D>(
            greenAreaTransform->GetObject().GetComponent<engine::physics2d::Collider2D>());
}

void TapInTimePanel::StartMoving(float speed) {
    // Two swings at once would both write the arrow's x, each at its own speed, so the old one
    // ends first.
    if (_movementRoutine.Running()) StopRoutine(_movementRoutine);
    _movementRoutine = StartRoutine(Swing(speed));
}

engine::Routine TapInTimePanel::Swing(float speed) {
    // The handle is tested before each step, so the routine ends by itself if the arrow is
    // destroyed.
    while (arrowTransform) {
        glm::vec3 p = arrowTransform->LocalPosition();
        // One full swing takes 4π / speed seconds, about 6.3 at speed 2. Only x is replaced; y and
        // z stay as placed.
        p.x = std::sin(float(Time().time) * speed * 0.5f) * kReach;
        arrowTransform->SetLocalPosition(p);
        // Hands control back to the engine between steps; without it the loop would never return.
        co_await engine::Seconds(0);
    }
}

// Changes x alone in both scale and position, so the zone keeps its height and depth.
void TapInTimePanel::SetGreenAreaSizeAndPosition(float size, float position) {
    if (!greenAreaTransform) return;
    glm::vec3 scale = greenAreaTransform->LocalScale();
    scale.x = size;
    greenAreaTransform->SetLocalScale(scale);
    glm::vec3 p = greenAreaTransform->LocalPosition();
    p.x = position;
    greenAreaTransform->SetLocalPosition(p);
}

bool TapInTimePanel::StopMoving() {
    if (_movementRoutine.Running()) StopRoutine(_movementRoutine);
    if (arrowTransform) platform::Log("Arrow position: {}", fmt::format("{:g}", arrowTransform->LocalPosition().x));
    // Stays false when either collider is missing.
    bool inside = false;
    if (arrowCollider && greenAreaCollider) {
        // On all three axes, touching included.
        const auto a = arrowCollider->Bounds(), g = greenAreaCollider->Bounds();
        const glm::vec3 aMin = a.Min(), aMax = a.Max(), gMin = g.Min(), gMax = g.Max();
        // The boxes need only overlap, not lie one within the other. An arrow from 0.1 to 0.2
        // against a zone from 0.2 to 0.6 passes on x, because both comparisons allow equality; one
        // axis that fails is enough for a miss.
        inside = true;
        for (int axis = 0; axis < 3; ++axis) inside = inside && aMin[axis] <= gMax[axis] && gMin[axis] <= aMax[axis];
    }
    platform::Log("Is arrow in green area: {}", inside ? "True" : "False");
    return inside;
}

}  // namespace BexaBase::GameTemplates::TapInTime
