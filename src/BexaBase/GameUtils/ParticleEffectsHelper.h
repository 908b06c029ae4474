#pragma once
// Particle effects played at a place on request: one created on first use, or a pool of tap particles.

#include <deque>

#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameUtils {

/// Plays one particle effect at a transform's place, creating it from its template on first use.
class ParticleEffectOnShow : public engine::Component {
public:
    static void Describe(engine::Type<ParticleEffectOnShow>& type);

    void PlayParticleEffect(engine::Handle<engine::Transform> at);

    engine::Handle<engine::Object> _particleEffectTemplate;
    engine::Handle<engine::ParticleSystem> _particleSystem;
    engine::Handle<engine::Transform> _particleSystemTF;

protected:
    void Start() override;
};

/// Keeps a pool of tap particles and plays one at a place, taking it back once it has played.
class ParticleEffectsHelper : public engine::Component {
public:
    static void Describe(engine::Type<ParticleEffectsHelper>& type);

    static constexpr int MAX_COUNT = 50;
    static constexpr double kPositionReturnSeconds = 3;

    void PlayParticleOnMultipleLocations(engine::Handle<engine::Transform> at);
    void PlayParticleOnMultipleLocations(glm::vec3 position);
    int Pooled() const { return int(particles_.size()); }

    engine::Handle<engine::Object> tapParticle;

protected:
    void Start() override;

private:
    engine::Object* Take(glm::vec3 position);
    engine::Routine ReturnWhenDone(engine::Handle<engine::Object> instance);
    engine::Routine ReturnAfter(engine::Handle<engine::Object> instance, double seconds);

    std::deque<engine::Handle<engine::Object>> particles_;
    engine::Handle<engine::Transform> parentTransform_;
};

}  // namespace BexaBase::GameUtils
