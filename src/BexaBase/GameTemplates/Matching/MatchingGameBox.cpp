/*
 * Turns pointer events on a box into a line and a verdict. Pressing creates the line and publishes
 * this box as the manager's selection, dragging moves the line's free end, and releasing clears
 * the selection and looks for a box under the pointer. Equal ids disable both boxes and leave the
 * line in place; otherwise the line shrinks away in a routine. Other boxes read the shared
 * selection to decide whether to play their hover animations.
 */
#include "BexaBase/GameTemplates/Matching/MatchingGameBox.h"

#include <fmt/format.h>

#include "BexaBase/GameTemplates/Matching/MatchingMiniGame.h"
#include "engine/animation/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Matching {

void MatchingGameBox::Describe(engine::Type<MatchingGameBox>& type) {
    type.Field("id", &MatchingGameBox::id)
        .Field("connectorTransform", &MatchingGameBox::connectorTransform)
        .Field("animator", &MatchingGameBox::animator)
        .Field("spriteRenderer", &MatchingGameBox::spriteRenderer)
        .Field("boxSpriteRenderer", &MatchingGameBox::boxSpriteRenderer)
        .Operation("PlayAnimation", &MatchingGameBox::PlayAnimation);
}

// Flattens the point onto z = 0, the plane the lines are drawn to; without a main camera it yields
// the origin.
glm::vec3 MatchingGameBox::WorldAt(glm::vec2 screen) const {
    engine::Camera* camera = engine::Camera::Main();
    glm::vec3 world = camera ? camera->ScreenToWorld(screen) : glm::vec3(0);
    world.z = 0;
    return world;
}

void MatchingGameBox::OnPointerDown(engine::PointerEvent&) {
    auto manager = MatchingMiniGame::Instance();
    if (!isEnabled_ || !manager || !manager->ConnectorTemplate()) return;
    engine::Object& line = Instantiate(*manager->ConnectorTemplate(), &manager->GetTransform());
    lineRenderer_ = engine::Handle<engine::LineRenderer>(line.GetComponent<engine::LineRenderer>());
    const glm::vec3 at = connectorTransform->Position();
    // Both ends start on the connector, so the line has no length yet, and point 1 exists for
    // `OnDrag` and `OnPointerUp` to move.
    lineRenderer_->SetPositions({at, at});
    manager->SelectedConnectorId = id;
    manager->SelectedBox = engine::Handle<MatchingGameBox>(this);
    PlayAnimation(DragAnimationName);
}

void MatchingGameBox::OnDrag(engine::PointerEvent& e) {
    if (!isEnabled_ || !lineRenderer_) return;
    lineRenderer_->points.at(1) = WorldAt(e.position);
}

// An empty selected id means no line is being drawn, so plain hovering plays nothing; the box the
// line started from is left out too.
void MatchingGameBox::OnPointerEnter(engine::PointerEvent&) {
    auto manager = MatchingMiniGame::Instance();
    if (manager && !manager->SelectedConnectorId.empty() && manager->SelectedBox.TryGet() != this)
        PlayAnimation(HoverAnimationName);
}

void MatchingGameBox::OnPointerExit(engine::PointerEvent&) {
    auto manager = MatchingMiniGame::Instance();
    if (manager && !manager->SelectedConnectorId.empty() && manager->SelectedBox.TryGet() != this)
        PlayAnimation(HoverExitAnimationName);
}

void MatchingGameBox::OnPointerUp(engine::PointerEvent& e) {
    auto manager = MatchingMiniGame::Instance();
    if (manager) {
        // Cleared ahead of the guard below, so the selection ends even when this box is disabled
        // or has no line.
        manager->SelectedConnectorId.clear();
        manager->SelectedBox.Reset();
    }
    if (!isEnabled_ || !manager || !lineRenderer_) return;
    engine::physics2d::Collider2D* hit = engine::physics2d::Physics2D::OverlapPoint(glm::vec2(WorldAt(e.position)));
    platform::Log("Hit collider: {}", hit ? hit->GetObject().Name() : "");
    // A release over the starting box counts as a miss, as does one over a collider whose own
    // object carries no box.
    MatchingGameBox* other =
        hit && &hit->GetObject() != &GetObject() ? hit->GetObject().GetComponent<MatchingGameBox>() : nullptr;
    if (other && other->id == id) {
        platform::Log("Found matching connector");
        lineRenderer_->points.at(1) = other->connectorTransform->Position();
        isEnabled_ = false;
        other->isEnabled_ = false;
        manager->OnCorrectPairMatched();
        PlayAnimation(CorrectAnimationName);
        other->PlayAnimation(CorrectAnimationName);
        return;
    }
    if (other) {
        platform::Log("Found non-matching connector");
        other->PlayAnimation(WrongAnimationName);
    }
    // Reached for a wrong box and for empty space alike; just the wrong box gets the extra
    // animation above.
    PlayAnimation(WrongAnimationName);
    manager->OnWrongPairMatched();
    StartRoutine(Retract(lineRenderer_));
    // The routine keeps its own handle, so a new line can start while the old one is still
    // shrinking.
    lineRenderer_.Reset();
}

// Interpolates from the end saved at the start, so every step is equally long. A line of length 10
// measures 9.1 after one step and 0.1 after eleven (t = 0.99); the twelfth takes t to 1.08, which
// is capped at 1, and the line is destroyed a frame later.
engine::Routine MatchingGameBox::Retract(engine::Handle<engine::LineRenderer> line) {
    const glm::vec3 start = line->points.at(0), end = line->points.at(1);
    float t = 0;
    while (t <= 1) {
        if (!line) co_return;
        t += kRetractStep;
        line->points.at(1) = end + (start - end) * std::min(t, 1.f);
        co_await engine::NextFrame();
    }
    if (line) Destroy(line->GetObject());
}

void MatchingGameBox::PlayAnimation(std::string name) {
    if (animator) animator->Play(name);
}

}  // namespace BexaBase::GameTemplates::Matching
