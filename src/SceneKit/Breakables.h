#pragma once
// Breakable objects: they burst into particles when tapped or pressed on long enough by the player, and a trigger
// that drops a set of them.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

/// A tinted object that bursts into its particle effect, once.
class ObjectController : public engine::Component,
                         public engine::PointerClickHandler,
                         public engine::physics2d::ContactHandler2D {
public:
    static void Describe(engine::Type<ObjectController>& type) {
        type.Field("_color", &ObjectController::_color)
            .Field("_particle", &ObjectController::_particle)
            .Field("_spriteRenderer", &ObjectController::_spriteRenderer);
    }

    /// Seconds of contact with the player after which the object bursts.
    static constexpr float kContactSecondsToBurst = 2;
    static constexpr const char* kPlayerTag = "Player";

    /// Bursts after `delay` seconds, unless it has burst already by then.
    void Burst(float delay);

    void OnPointerClick(engine::PointerEvent& e) override;
    void OnCollisionEnter2D(const engine::physics2d::Collision2D& c) override;
    void OnCollisionStay2D(const engine::physics2d::Collision2D& c) override;
    void OnTriggerEnter2D(engine::physics2d::Collider2D& other) override;
    void OnTriggerStay2D(engine::physics2d::Collider2D& other) override;

    glm::vec4 _color{1};
    engine::Handle<engine::ParticleSystem> _particle;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    float _timeElapsed = 0;
    bool _processed = false;

protected:
    void Start() override;

private:
    void Touching(engine::physics2d::Collider2D* other);
    engine::Routine BurstAfter(float delay);
    double lastCountedStep_ = -1;
};

/// Drops its bodies, one after another, the first time the player touches it.
class ObjectSpawner : public engine::Component, public engine::physics2d::ContactHandler2D {
public:
    static void Describe(engine::Type<ObjectSpawner>& type) {
        type.Field("_minDeviation", &ObjectSpawner::_minDeviation)
            .Field("_maxDeviation", &ObjectSpawner::_maxDeviation)
            .Field("_force", &ObjectSpawner::_force)
            .Field("_rigidbodies", &ObjectSpawner::_rigidbodies);
    }

    static constexpr float kBurstDelayMin = 10, kBurstDelayMax = 15;
    static constexpr float kGapMin = 0.01f, kGapMax = 0.1f;

    void OnCollisionEnter2D(const engine::physics2d::Collision2D& c) override;
    void OnTriggerEnter2D(engine::physics2d::Collider2D& other) override;

    float _minDeviation = 0;
    float _maxDeviation = 0;
    float _force = 0;
    std::vector<engine::Handle<engine::physics2d::Rigidbody2D>> _rigidbodies;
    bool _processed = false;

private:
    void Touched(engine::physics2d::Collider2D* other);
    engine::Routine Drop();
};

/// Shrinks away every sticker in the scene.
class DestroyAllObjects : public engine::Component {
public:
    static void Describe(engine::Type<DestroyAllObjects>& type) {
        type.Operation("DeleteStickers", &DestroyAllObjects::DeleteStickers);
    }
    static constexpr float kShrinkSeconds = 0.2f;
    void DeleteStickers();
};
