/*
 * Runs a grating game on pointer events from a decoration spawner. While enabled it listens for
 * press, drag and release: the grater glides after the pointer, and returns to its resting place
 * on release. A drag also takes pieces from the progress count that SetUp fills, moves the
 * progress bar, and brings up the complete button when the count is done.
 */
#include "games/shop/CheeseGame.h"

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Tobrel {

void CheeseGame::Describe(engine::Type<CheeseGame>& type) {
    type.Field("_grater", &CheeseGame::_grater)
        .Field("_graterIdleState", &CheeseGame::_graterIdleState)
        .Field("_graterActiveState", &CheeseGame::_graterActiveState)
        .Field("_cheeseSprites", &CheeseGame::_cheeseSprites)
        .Field("_decorationSpawner", &CheeseGame::_decorationSpawner)
        .Field("_colliderParent", &CheeseGame::_colliderParent)
        .Field("_hand", &CheeseGame::_hand)
        .Field("_completeButton", &CheeseGame::_completeButton)
        .Field("_progressBarAnimator", &CheeseGame::_progressBarAnimator)
        .Field("_progressBarAnimationState", &CheeseGame::_progressBarAnimationState)
        .Operation("OnGameInit", &CheeseGame::OnGameInit);
}

void CheeseGame::OnGameInit() {
    if (_hand) _hand->SetActive(true);
}

void CheeseGame::OnEnable() {
    Bakery::DecorationSpawner* spawner = _decorationSpawner.TryGet();
    if (!spawner) return;
    // The callbacks hold a handle rather than a bare pointer, so an event that arrives after this
    // object is gone does nothing.
    const engine::Handle<CheeseGame> self(this);
    downId_ = spawner->OnPointerDownEvent.AddListener([self](glm::vec3 p) {
        if (self) self->PointerDown(p);
    });
    upId_ = spawner->OnPointerUpEvent.AddListener([self](glm::vec3 p) {
        if (self) self->PointerUp(p);
    });
    dragId_ = spawner->OnDragEvent.AddListener([self](glm::vec3 p) {
        if (self) self->Drag(p);
    });
    // The ids belong to this very spawner. Remembering it lets OnDisable remove them from the
    // right one even if _decorationSpawner has been changed since.
    listenedTo_ = _decorationSpawner;
}

void CheeseGame::OnDisable() {
    if (Bakery::DecorationSpawner* spawner = listenedTo_.TryGet()) {
        spawner->OnPointerDownEvent.RemoveListener(downId_);
        spawner->OnPointerUpEvent.RemoveListener(upId_);
        spawner->OnDragEvent.RemoveListener(dragId_);
    }
    listenedTo_ = nullptr;
}

engine::Routine CheeseGame::SetUp() {
    progress_.Fill(_colliderParent.TryGet());
    _colliderCount = progress_.count;
    if (_grater) _graterAnimator = _grater->GetComponentInChildren<engine::Animator>(true);
    _mainCamera = engine::Camera::Main();
    // Waits frame by frame until the paint manager exists and is initialized. The spawner is
    // tested again each time, as it may disappear during the wait; the routine then ends without
    // setting the sprites.
    while (_decorationSpawner &&
           !(_decorationSpawner->PaintManager() && _decorationSpawner->PaintManager()->Initialized()))
        co_await engine::NextFrame();
    if (!_decorationSpawner) co_return;
    _decorationSpawner->_decorationSprites = _cheeseSprites;
    // Speed 0 keeps the bar's animation from running on by itself; Drag moves it through ShowOn.
    if (_progressBarAnimator) _progressBarAnimator->speed = 0;
}

void CheeseGame::GlideGrater(glm::vec3 to, float seconds) {
    if (_grater) tween::Move(_grater->GetTransform(), to, seconds);
}

void CheeseGame::PointerDown(glm::vec3 point) {
    if (_graterAnimator) _graterAnimator->Play(_graterActiveState);
    if (_hand && _hand->ActiveSelf()) _hand->SetActive(false);
    // Ends a glide still under way, such as the return to rest, before the new one starts.
    if (_grater) tween::Kill(_grater->GetTransform());
    GlideGrater(point, kFollowSeconds);
}

void CheeseGame::PointerUp(glm::vec3) {
    if (_graterAnimator) _graterAnimator->Play(_graterIdleState);
    GlideGrater(kRestPosition, kRestSeconds);
}

void CheeseGame::Drag(glm::vec3 point) {
    GlideGrater(point, kFollowSeconds);
    // The grater follows in any case, but the bar and the end of the game are looked at only when
    // this point took something.
    if (!progress_.TakeAt(glm::vec2(point))) return;
    progress_.ShowOn(_progressBarAnimator.TryGet(), _progressBarAnimationState);
    if (progress_.Done()) End();
}

void CheeseGame::End() {
    // Grows the button to full size, so it has to start out smaller to be seen appearing. OutBack
    // overshoots slightly and then settles.
    if (_completeButton) tween::Scale(_completeButton, 1.f, kButtonSeconds).Ease(tween::OutBack);
}

}  // namespace Tobrel
