/*
 * Tracks one food from hidden to tapped away. The manager's OnTouch feeds CheckColliders, which
 * removes the scratch dot under the finger and reports the reveal with the last one;
 * OnPointerClick handles the tap separately and counts it with the manager. Start must have
 * gathered the dots before touches have an effect.
 */
#include "games/minigames/ScratchSceneObject.h"

#include <algorithm>

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "games/minigames/ScratchingGameManager.h"

namespace MiniGames {

void ScratchSceneObject::Describe(engine::Type<ScratchSceneObject>& type) {
    type.Field("_colliderParent", &ScratchSceneObject::_colliderParent)
        .Field("OnGameComplete", &ScratchSceneObject::OnGameComplete);
}

// The old listener goes first, while _scratchGameManager still points to the manager that holds
// it.
void ScratchSceneObject::SetGameManager(ScratchingGameManager& manager) {
    Unsubscribe();
    _scratchGameManager = engine::Handle<ScratchingGameManager>(&manager);
    engine::Handle<ScratchSceneObject> self(this);
    touchListener_ = manager.OnTouch.AddListener([self](engine::Touch touch) {
        if (self) self->CheckColliders(touch);
    });
}

// An id of 0 stands for no listener, so the second call, when OnDestroy follows OnDisable, does
// nothing.
void ScratchSceneObject::Unsubscribe() {
    if (touchListener_ && _scratchGameManager) _scratchGameManager->OnTouch.RemoveListener(touchListener_);
    touchListener_ = 0;
}

void ScratchSceneObject::Start() {
    _mainCamera = engine::Handle<engine::Camera>(engine::Camera::Main());
    _colliders.clear();
    if (!_colliderParent) return;
    for (engine::Object* dot : _colliderParent->ChildObjects())
        if (auto* collider = dot->GetComponent<engine::physics2d::Collider2D>()) _colliders.emplace_back(collider);
}

void ScratchSceneObject::CheckColliders(const engine::Touch& touch) {
    if (!_mainCamera || _colliders.empty()) return;
    const glm::vec2 point = glm::vec2(_mainCamera->ScreenToWorld(touch.position));
    engine::physics2d::Collider2D* under = engine::physics2d::Physics2D::OverlapPoint(point);
    if (!under) return;
    const auto it =
        std::find_if(_colliders.begin(), _colliders.end(), [under](const auto& c) { return c.TryGet() == under; });
    if (it == _colliders.end()) return;
    // Leaving the list before being destroyed, a dot cannot be counted twice. Once the list is
    // empty the check at the top returns early, so the reveal is reported once.
    _colliders.erase(it);
    Destroy(under->GetObject());
    if (!_colliders.empty()) return;

    OnGameComplete.Raise();
    if (!_scratchGameManager) return;
    ScratchingGameManager& manager = *_scratchGameManager;
    // Counted before the comparison below, so that this food is included: with a total of 3, the
    // third reveal brings the hand.
    manager.IncrementOnReveal();
    // The last food of the first set shows where to tap.
    if (manager.IsHandTutorialRequired() && manager.FoodRevealedCount() >= manager.TotalFoodCount())
        _handTutorial = manager.AddHandTutorial(GetTransform().Position());
    _boolFlag = !_boolFlag;
}

// The limit is on squared distance: a drag of one pixel gives 1, far above 1e-10, and is no tap.
void ScratchSceneObject::OnPointerClick(engine::PointerEvent& e) {
    const glm::vec2 moved = e.position - e.pressPosition;
    if (glm::dot(moved, moved) >= kSamePoint) return;
    // Shrinking away it still lies under the finger: a second tap must not count it twice.
    if (tapped_) return;
    tapped_ = true;
    tween::Scale(engine::Handle<engine::Transform>(&GetTransform()), 0.f, kShrinkSeconds);
    if (_scratchGameManager) _scratchGameManager->RemoveFromList(*this);
    // The delay of 0.6 s outlasts the 0.5 s shrink, so the food is gone only after it has shrunk
    // fully.
    Destroy(GetObject(), kDestroySeconds);
    if (_scratchGameManager) _scratchGameManager->IncrementOnTap();
    if (e.under)
        if (auto* collider = e.under->GetComponent<engine::physics2d::Collider2D>()) collider->SetEnabled(false);
    if (_handTutorial) _handTutorial->HideTutorial();
}

}  // namespace MiniGames
