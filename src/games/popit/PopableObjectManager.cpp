/*
 * Tracks a toy with one or more sides of bubbles. Awake collects the bubbles per side and in one
 * overall list; CheackSide then tests the current side and either turns to the next or reports the
 * whole toy done. Reset restores the bubbles, stops the turns and starts a routine that rotates
 * the toy back to the rotation stored in Awake, so Awake has to run first.
 */
#include "games/popit/PopableObjectManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "games/popit/Poppable.h"

namespace Popit3D {

void PopableObjectManager::Describe(engine::Type<PopableObjectManager>& type) {
    type.Field("_sidesSetup", &PopableObjectManager::_sidesSetup)
        .Field("_mainObject", &PopableObjectManager::_mainObject)
        .Field("_poppingVfxs", &PopableObjectManager::_poppingVfxs)
        .Field("OnAllPoppablePopped", &PopableObjectManager::OnAllPoppablePopped)
        .Operation("DisableAllPoppings", &PopableObjectManager::DisableAllPoppings)
        .Operation("EnableAllPoppings", &PopableObjectManager::EnableAllPoppings)
        .Operation("Reset", &PopableObjectManager::Reset);
}

void PopableObjectManager::Awake() {
    for (Sides& side : _sidesSetup) {
        std::vector<engine::Handle<Poppable>> poppables;
        if (side.PoppablesParent)
            for (engine::Object* child : side.PoppablesParent->ChildObjects())
                if (auto* poppable = child->GetComponent<Poppable>()) {
                    // Each bubble goes into both lists: the side's own decides when to turn, the
                    // overall one serves enabling and Reset.
                    poppables.emplace_back(poppable);
                    _totalPoppables.emplace_back(poppable);
                }
        side.SetPoppables(std::move(poppables));
    }
    if (_mainObject) _mainObjectDefaultRotations = _mainObject->Rotation();
}

void PopableObjectManager::CheackSide() {
    if (_sidesSetup.empty()) return;
    const Sides& side = _sidesSetup[size_t(std::clamp(_currentSidesIndex, 0, int(_sidesSetup.size()) - 1))];
    // One unpopped bubble ends the check. Handles that no longer resolve are skipped, so a removed
    // bubble cannot hold up the side.
    for (const auto& poppable : side.GetPoppables())
        if (poppable && !poppable->Popped()) return;
    // With two sides, clearing side 0 plays its turn and moves the index to 1; clearing side 1
    // finds no next side and raises the event.
    if (_currentSidesIndex + 1 < int(_sidesSetup.size())) {
        // The turn plays on; the next side's bubbles may be popped while it does.
        if (side.TweenAnimation) side.TweenAnimation->Play();
        ++_currentSidesIndex;
    } else {
        OnAllPoppablePopped.Raise();
    }
}

engine::Object* PopableObjectManager::GetRandomPoppingVfx() const {
    if (_poppingVfxs.empty()) return nullptr;
    return GetPoppingVfxAt(engine::Random::Instance().Range(0, int(_poppingVfxs.size())));
}

engine::Object* PopableObjectManager::GetPoppingVfxAt(int index) const {
    // With three bursts, 0 to 2 pass and -1 or 3 throws.
    if (index < 0 || size_t(index) >= _poppingVfxs.size()) throw std::out_of_range("no burst " + std::to_string(index));
    return _poppingVfxs[size_t(index)].TryGet();
}

void PopableObjectManager::SetAllPoppings(bool enabled) {
    for (const auto& poppable : _totalPoppables)
        if (poppable) poppable->SetEnabled(enabled);
}

void PopableObjectManager::DisableAllPoppings() { SetAllPoppings(false); }
void PopableObjectManager::EnableAllPoppings() { SetAllPoppings(true); }

void PopableObjectManager::Reset(float duration) {
    for (const auto& poppable : _totalPoppables)
        if (poppable) poppable->Reset(duration);
    // Only the toy's own turns stop: a popup of the app caught mid-animation must finish, or touch stays blocked.
    for (const Sides& side : _sidesSetup)
        if (side.TweenAnimation) side.TweenAnimation->Stop();
    // A tween still running on the toy would fight the routine started below over the rotation.
    if (_mainObject) tween::Kill(tween::TransformRef(*_mainObject));
    _currentSidesIndex = 0;
    // A second Reset during the turn replaces the first routine, so two never write the rotation
    // together.
    StopRoutine(turningBack_);
    turningBack_ = StartRoutine(TurnBack(duration));
}

engine::Routine PopableObjectManager::TurnBack(float duration) {
    if (!_mainObject) co_return;
    const glm::quat start = _mainObject->Rotation(), end = _mainObjectDefaultRotations;
    float t = 0;
    // A duration of zero skips the loop, and with it the division, and goes straight to the final
    // rotation.
    while (t < duration) {
        t += Time().deltaTime;
        // At 0.2 s a frame and a duration of 0.5, t runs 0.2, 0.4, 0.6; the clamp turns the last
        // ratio of 1.2 into 1. The handle is tested again because the toy may go away between
        // frames.
        if (_mainObject) _mainObject->SetRotation(glm::slerp(start, end, std::clamp(t / duration, 0.f, 1.f)));
        co_await engine::NextFrame();
    }
    if (_mainObject) _mainObject->SetRotation(end);
}

}  // namespace Popit3D
