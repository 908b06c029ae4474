/*
 * Plays particle effects at requested places in two ways. ParticleEffectOnShow owns a single
 * system that it moves and replays, so a new request takes it away from the previous place.
 * ParticleEffectsHelper fills a pool at start, and each request takes an instance out, plays it
 * and starts a routine that puts it back. Requests that find the pool empty are dropped.
 */
#include "BexaBase/GameUtils/ParticleEffectsHelper.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace BexaBase::GameUtils {

void ParticleEffectOnShow::Describe(engine::Type<ParticleEffectOnShow>& type) {
    type.Field("particleEffectTemplate", &ParticleEffectOnShow::_particleEffectTemplate)
        .Field("particleSystem", &ParticleEffectOnShow::_particleSystem)
        .Field("particleSystemTF", &ParticleEffectOnShow::_particleSystemTF)
        .Operation("PlayParticleEffect", &ParticleEffectOnShow::PlayParticleEffect);
}

void ParticleEffectOnShow::Start() {
    if (!_particleSystemTF && _particleSystem)
        _particleSystemTF = engine::Handle<engine::Transform>(&_particleSystem->GetTransform());
}

// The at handle must be live. If the system has been destroyed since the last call, its handle
// tests false and a new one is made from the template.
void ParticleEffectOnShow::PlayParticleEffect(engine::Handle<engine::Transform> at) {
    const glm::vec3 where = at->Position();
    if (!_particleSystem) {
        engine::Object& made = Instantiate(*_particleEffectTemplate);
        made.GetTransform().SetPosition(where);
        // glm takes w first, so this is the identity rotation, whatever the template had.
        made.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        _particleSystem = engine::Handle<engine::ParticleSystem>(made.GetComponentInChildren<engine::ParticleSystem>());
        if (!_particleSystem) throw std::runtime_error("the particle effect template has no particle system");
        // The system may sit on a child of the new object, so the transform kept is the system's
        // own, not the root's.
        _particleSystemTF = engine::Handle<engine::Transform>(&_particleSystem->GetTransform());
    }
    // Covers a system assigned in the data when this is called before Start.
    if (!_particleSystemTF) _particleSystemTF = engine::Handle<engine::Transform>(&_particleSystem->GetTransform());
    _particleSystemTF->SetPosition(where);
    _particleSystem->Play();
}

void ParticleEffectsHelper::Describe(engine::Type<ParticleEffectsHelper>& type) {
    // The two overloads share a name, so each cast picks one, and they are registered under
    // separate operation names.
    type.Field("tapParticle", &ParticleEffectsHelper::tapParticle)
        .Operation("PlayParticleOnMultipleLocations",
                   static_cast<void (ParticleEffectsHelper::*)(engine::Handle<engine::Transform>)>(
                       &ParticleEffectsHelper::PlayParticleOnMultipleLocations))
        .Operation("PlayParticleAt", static_cast<void (ParticleEffectsHelper::*)(glm::vec3)>(
                                         &ParticleEffectsHelper::PlayParticleOnMultipleLocations));
}

void ParticleEffectsHelper::Start() {
    engine::Object& parent = CreateObject("Particles Parent", &GetTransform());
    parent.GetTransform().SetPosition(glm::vec3(0));
    parentTransform_ = engine::Handle<engine::Transform>(&parent.GetTransform());
    // Without a template the pool stays empty and play requests do nothing.
    if (!tapParticle) return;
    for (int i = 0; i < MAX_COUNT; ++i) {
        engine::Object& instance = Instantiate(*tapParticle, &parent.GetTransform());
        instance.GetTransform().SetPosition(glm::vec3(0));
        // Pooled instances wait inactive until Take places and activates them.
        instance.SetActive(false);
        particles_.emplace_back(&instance);
    }
}

// Takes from the front while returns go to the back, so instances are used in rotation. With all
// 50 out, a further request gets null until one comes back.
engine::Object* ParticleEffectsHelper::Take(glm::vec3 position) {
    while (!particles_.empty() && !particles_.front()) particles_.pop_front();
    if (particles_.empty()) return nullptr;
    engine::Object& instance = *particles_.front();
    particles_.pop_front();
    instance.GetTransform().SetPosition(position);
    instance.SetActive(true);
    return &instance;
}

// The instance returns when its system has finished, so a long effect is not cut short.
void ParticleEffectsHelper::PlayParticleOnMultipleLocations(engine::Handle<engine::Transform> at) {
    engine::Object* instance = Take(at->Position());
    if (!instance) return;
    if (auto* system = instance->GetComponent<engine::ParticleSystem>()) {
        system->Play();
        StartRoutine(ReturnWhenDone(engine::Handle<engine::Object>(instance)));
    }
}

// Returns the instance after a fixed 3 seconds, whether or not the system is still playing.
void ParticleEffectsHelper::PlayParticleOnMultipleLocations(glm::vec3 position) {
    engine::Object* instance = Take(position);
    if (!instance) return;
    if (auto* system = instance->GetComponent<engine::ParticleSystem>()) {
        system->Play();
        StartRoutine(ReturnAfter(engine::Handle<engine::Object>(instance), kPositionReturnSeconds));
    }
}

engine::Routine ParticleEffectsHelper::ReturnWhenDone(engine::Handle<engine::Object> instance) {
    const engine::Wait done = engine::Until([instance] {
        // A destroyed instance counts as done; otherwise the routine would wait for it forever.
        if (!instance) return true;
        auto* system = instance->GetComponent<engine::ParticleSystem>();
        return !system || !system->IsAlive();
    });
    co_await done;
    if (instance) particles_.push_back(instance);
}

engine::Routine ParticleEffectsHelper::ReturnAfter(engine::Handle<engine::Object> instance, double seconds) {
    co_await engine::RealSeconds(seconds);
    // The instance may have been destroyed during the wait, and a dead handle should not enter the
    // pool.
    if (!instance) co_return;
    particles_.push_back(instance);
    instance->SetActive(false);
}

}  // namespace BexaBase::GameUtils
