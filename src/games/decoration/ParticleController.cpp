/*
 * Keeps one controller reachable through a static handle, and moves its particle system to the
 * asked position before playing it.
 */
#include "games/decoration/ParticleController.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

void ParticleController::Awake() {
    if (Instance) {
        Destroy(GetObject());
        return;
    }
    Instance = engine::Handle<ParticleController>(this);
}

void ParticleController::OnDestroy() {
    // Only the registered controller clears the handle, so removing a duplicate leaves the first
    // one in place.
    if (Instance.TryGet() == this) Instance.Reset();
}

void ParticleController::PlayParticle(glm::vec3 position) {
    if (!_particleSystem) {
        platform::Error("Particle system not assigned!");
        return;
    }
    _particleSystem->GetTransform().SetPosition(position);
    _particleSystem->Play();
}
