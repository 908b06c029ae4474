/*
 * Shows a burst where a touch begins and lets drag particles trail the finger. Update follows the
 * first touch only: it takes an effect from the pool, plays it and starts Release, which gives it
 * back after releaseTime. An effect is in taken_ while in use and in pool_ while idle, so bursts
 * can overlap and objects are reused.
 */
#include "Quibbo/Modules/TouchFeedback/TouchFeedbackHandler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"

namespace Quibbo::Modules::TouchFeedback::Scripts {

void TouchFeedbackHandler::Start() {
    pool_.reserve(kPoolCapacity);
    SetDragParticles(false);
}

void TouchFeedbackHandler::EnableTouchParticles(bool status) {
    engine::Object& holder = particles ? *particles : GetObject();
    holder.SetActive(status);
}

void TouchFeedbackHandler::SetDragParticles(bool playing) {
    for (auto& system : dragParticleSystems)
        if (auto* s = system.TryGet()) playing ? s->Play() : s->Stop();
}

engine::Object& TouchFeedbackHandler::Take() {
    engine::Object* effect = nullptr;
    // Pooled effects that have since been destroyed are dropped until a live one turns up.
    while (!effect && !pool_.empty()) {
        effect = pool_.back().TryGet();
        pool_.pop_back();
    }
    if (!effect) {
        if (tapEffectGO.empty()) throw std::runtime_error("no tap effects to show");
        if (created_ >= kPoolMaximum) throw std::runtime_error("too many tap effects at once");
        // The random choice is made only on creation; a reused effect keeps its kind.
        const auto& original = engine::Random::Instance().Element(tapEffectGO);
        effect = &Instantiate(*original, &(particles ? *particles : GetObject()).GetTransform());
        ++created_;
    }
    effect->SetActive(true);
    taken_.emplace_back(effect);
    return *effect;
}

void TouchFeedbackHandler::GiveBack(engine::Object& effect) {
    const engine::Handle<engine::Object> handle(&effect);
    auto at = std::find(taken_.begin(), taken_.end(), handle);
    // The search in taken_ keeps an effect from entering the pool twice, where two taps could
    // share it.
    if (at == taken_.end()) return;  // given back already
    taken_.erase(at);
    effect.SetActive(false);
    pool_.push_back(handle);
}

engine::Routine TouchFeedbackHandler::Release(engine::Handle<engine::Object> effect) {
    co_await engine::Seconds(releaseTime);
    // The effect may have been destroyed during the wait.
    if (effect) GiveBack(*effect);
}

void TouchFeedbackHandler::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty() || !dragEffectTransform) return;
    const engine::Touch& touch = touches.front();
    const glm::vec3 at(touch.position, 0);
    if (touch.phase == engine::TouchPhase::Began) {
        // Jumps straight to the new touch, so the trail does not sweep across from where the last
        // one ended.
        dragEffectTransform->SetPosition(at);
        engine::Object& effect = Take();
        effect.GetTransform().SetPosition(at);
        // A fresh burst each time, also for a reused effect.
        for (auto* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) system->Play();
        StartRoutine(Release(engine::Handle<engine::Object>(&effect)));
        SetDragParticles(true);
    } else if (touch.phase == engine::TouchPhase::Ended) {
        SetDragParticles(false);
    }
    const glm::vec3 from = dragEffectTransform->Position();
    // Covers a share of the remaining gap each frame: at 0.25, a gap of 100 pixels closes by 25,
    // then by 18.75. A value of 1 sticks to the finger and 0 stays put.
    dragEffectTransform->SetPosition(from + (at - from) * std::clamp(followDelay, 0.f, 1.f));
}

}  // namespace Quibbo::Modules::TouchFeedback::Scripts
