/*
 * Turns presses on a tool into progress of one animation state. Initialize hooks the tool's
 * pointer events to this component, the first press starts the state frozen, and Update then sets
 * the animator's speed from the press flag and the first touch. Past the completion mark the
 * completion event is raised and the state runs on without the finger.
 */
#include "games/recipe/CookingMixSetup.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"

void PointerRelay::OnPointerDown(engine::PointerEvent&) {
    // The loop walks a copy because a push_back on the member during a call could reallocate it
    // and invalidate the iterators; a listener added now waits for the next press.
    const auto calls = onDown;  // a listener may add more
    for (const auto& f : calls) f();
}

void PointerRelay::OnPointerUp(engine::PointerEvent&) {
    const auto calls = onUp;
    for (const auto& f : calls) f();
}

void PointerRelay::Arm(engine::Object& tool, std::function<void()> down, std::function<void()> up) {
    auto* collider = tool.GetComponent<engine::physics2d::Collider2D>();
    if (!collider) collider = &tool.AddComponent<engine::physics2d::BoxCollider2D>();
    collider->SetEnabled(true);
    auto* relay = tool.GetComponent<PointerRelay>();
    if (!relay) relay = &tool.AddComponent<PointerRelay>();
    relay->onDown.push_back(std::move(down));
    relay->onUp.push_back(std::move(up));
}

void CookingMixSetup::Describe(engine::Type<CookingMixSetup>& type) {
    type.Field("_toolTransform", &CookingMixSetup::_toolTransform)
        .Field("_animator", &CookingMixSetup::_animator)
        .Field("_animationName", &CookingMixSetup::_animationName)
        .Field("OnPointerDownEvent", &CookingMixSetup::OnPointerDownEvent)
        .Field("OnPointerUpEvent", &CookingMixSetup::OnPointerUpEvent)
        .Field("OnCompleteEvent", &CookingMixSetup::OnCompleteEvent)
        .Operation("Initialize", &CookingMixSetup::Initialize);
}

void CookingMixSetup::Awake() { _animationStateHash = engine::Animator::StringToHash(_animationName); }

void CookingMixSetup::Initialize() {
    PointerRelay::Arm(_toolTransform->GetObject(), *this, &CookingMixSetup::PointerDown, &CookingMixSetup::PointerUp);
}

void CookingMixSetup::PointerDown() {
    // The state is started once and held at speed 0, so a press without movement does not advance
    // it; later presses skip this and keep the progress made.
    if (!_animationPlayed && _animator) {
        _animator->Play(_animationName);
        _animator->speed = 0;
        _animationPlayed = true;
    }
    _pointerDownOnObject = true;
    OnPointerDownEvent.Raise();
}

void CookingMixSetup::PointerUp() {
    _pointerDownOnObject = false;
    OnPointerUpEvent.Raise();
}

void CookingMixSetup::Update() {
    if (!_animationPlayed || _onCompleteInvoked || !_animator) return;
    const engine::StateInfo state = _animator->GetCurrentState(0);
    // While the animator is in another state, its normalised time says nothing about the mixing
    // and must not complete the step.
    if (state.shortNameHash != _animationStateHash) return;
    if (state.normalizedTime > kCompleteAt) {
        OnCompleteEvent.Raise();
        _onCompleteInvoked = true;
        _animator->speed = 1;
        return;
    }
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty()) return;
    _animator->speed = _pointerDownOnObject && touches.front().phase == engine::TouchPhase::Moved ? 1.f : 0.f;
}
