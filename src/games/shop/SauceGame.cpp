/*
 * Polls the first touch each frame and lets it move the spoon, switch the splash and take progress
 * colliders. Press and Release open and close a stroke, and the pointer flag makes each act once
 * per stroke. Taking the last collider leads to End, which hides the spoon and the bar and fades
 * the sauce in. Start has to come first, since it fills the progress and finds the camera; without
 * a camera Update handles every frame as a lifted finger.
 */
#include "games/shop/SauceGame.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Tobrel {

void SauceGame::Describe(engine::Type<SauceGame>& type) {
    type.Field("_colliderParent", &SauceGame::_colliderParent)
        .Field("_sauce", &SauceGame::_sauce)
        .Field("_spoon", &SauceGame::_spoon)
        .Field("_spoonIdleState", &SauceGame::_spoonIdleState)
        .Field("_spoonPouringState", &SauceGame::_spoonPouringState)
        .Field("_sauceSplash", &SauceGame::_sauceSplash)
        .Field("_sauceRadius", &SauceGame::_sauceRadius)
        .Field("_hand", &SauceGame::_hand)
        .Field("_progressBarAnimator", &SauceGame::_progressBarAnimator)
        .Field("_progressBarAnimationState", &SauceGame::_progressBarAnimationState)
        .Field("OnPointerDown", &SauceGame::OnPointerDown)
        .Field("OnPointerUp", &SauceGame::OnPointerUp)
        .Field("OnGameComplete", &SauceGame::OnGameComplete)
        .Operation("OnGameInit", &SauceGame::OnGameInit);
}

void SauceGame::OnGameInit() {
    if (_hand) _hand->SetActive(true);
}

void SauceGame::Start() {
    progress_.Fill(_colliderParent.TryGet());
    _colliderCount = progress_.count;
    if (_spoon) _spoonAnimator = _spoon->GetComponentInChildren<engine::Animator>(true);
    // Release glides the animator's parent back, so its position is noted here before any touch
    // can move the spoon.
    if (_spoonAnimator)
        if (engine::Object* holder = _spoonAnimator->GetObject().Parent()) rest_ = holder->GetTransform().Position();
    _mainCamera = engine::Camera::Main();
}

void SauceGame::Update() {
    // The bar is posed before this frame's touch is handled, so a collider taken below shows on it
    // one frame later.
    progress_.ShowOn(_progressBarAnimator.TryGet(), _progressBarAnimationState);
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty() || !_mainCamera) {
        Release();
        return;
    }
    const glm::vec2 point = glm::vec2(_mainCamera->ScreenToWorld(touches.front().position));
    // A finger that slides out of the area without lifting keeps the stroke open, so coming back
    // raises no second OnPointerDown.
    if (InPizzaArea(point)) {
        if (_spoon) _spoon->GetTransform().SetPosition({point, kSpoonZ});
        Press();
        Splash(point);
    }
    // Outside the pizza's area too: the spoon stays, yet what lies under the finger is spread.
    if (progress_.TakeAt(point) && progress_.Done()) End();
}

void SauceGame::Press() {
    if (_pointerDown) return;
    _pointerDown = true;
    if (_spoonAnimator) _spoonAnimator->Play(_spoonPouringState);
    if (_hand && _hand->ActiveSelf()) _hand->SetActive(false);
    OnPointerDown.Raise();
}

void SauceGame::Release() {
    if (!_pointerDown) return;
    _pointerDown = false;
    if (_spoonAnimator) {
        _spoonAnimator->Play(_spoonIdleState);
        if (engine::Object* holder = _spoonAnimator->GetObject().Parent())
            tween::Move(holder->GetTransform(), rest_, kRestSeconds);
    }
    if (_sauceSplash) _sauceSplash->Stop();
    // Cleared so that the next stroke counts as a change in Splash and plays the particles again.
    splashing_ = false;
    OnPointerUp.Raise();
}

bool SauceGame::StaysOnSauce(glm::vec2 point, glm::vec2 middle, float radius, const engine::ParticleSystem& splash) {
    // With a size of 0.4, a speed of 1 and a lifetime of 0.3 the reach is 0.2 + 0.3 = 0.5, so a
    // radius of 3 allows points up to 2.5 from the middle. A radius smaller than the reach allows
    // none.
    const float reach = splash.startSize.y * 0.5f + splash.speed.y * splash.lifetime.y;
    return glm::length(point - middle) <= radius - reach;
}

void SauceGame::Splash(glm::vec2 point) {
    if (!_sauceSplash) return;
    const bool on = _sauceRadius <= 0 || !_sauce ||
                    StaysOnSauce(point, glm::vec2(_sauce->GetTransform().Position()), _sauceRadius, *_sauceSplash);
    // Acts on a change only, so the particles are not started anew on every frame of a stroke.
    if (on == splashing_) return;
    splashing_ = on;
    if (on) {
        _sauceSplash->Play();
    } else {
        _sauceSplash->Stop();
    }
}

void SauceGame::End() {
    if (_sauce) {
        // The fade goes on after End has returned, so its functions hold their own copy of the
        // handle.
        engine::Handle<engine::SpriteRenderer> sauce = _sauce;
        tween::To(
            _sauce.TryGet(), [sauce] { return sauce->color.a; }, [sauce](float a) { sauce->color.a = a; }, 1.f,
            kSauceFadeSeconds);
    }
    if (_spoon) _spoon->SetActive(false);
    if (_progressBarAnimator) _progressBarAnimator->GetObject().SetActive(false);
    OnGameComplete.Raise();
}

}  // namespace Tobrel
