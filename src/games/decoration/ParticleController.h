#pragma once

#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

/// Plays the scene's one particle system at a given place.
class ParticleController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleController>& type) {
        type.Field("_particleSystem", &ParticleController::_particleSystem)
            .Operation("PlayParticle", &ParticleController::PlayParticle);
    }

    /// The first controller; a later one removes its whole object.
    static inline engine::Handle<ParticleController> Instance;

    void PlayParticle(glm::vec3 position);

    engine::Handle<engine::ParticleSystem> _particleSystem;

protected:
    void Awake() override;
    void OnDestroy() override;
};
