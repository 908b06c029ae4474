/*
 * Runs an object that bursts once, and the trigger that drops a batch of bodies. A tap, enough
 * contact with the player, or a spawner's delayed call all end in Burst, which starts a routine;
 * the first routine to finish its wait sets _processed and later ones stop there. The spawner has
 * its own _processed flag, and its routine releases the bodies one at a time, giving those that
 * can burst a delayed Burst. Sticker removal stands apart and works through tweens.
 */
#include "SceneKit/Breakables.h"

#include "SceneKit/SceneTag.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace {
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// A null collider, which an empty contact handle can yield, counts as not the player.
bool IsPlayer(engine::physics2d::Collider2D* c) {
    return c && SceneKit::SceneTag::Has(c->GetObject(), ObjectController::kPlayerTag);
}
}  // namespace

// ObjectController ----------------------------------------------------------------------------------------------------
void ObjectController::Start() {
    if (_spriteRenderer) _spriteRenderer->color = _color;
    if (!_particle) return;
    // The burst fades from white into the object's colour; the outer effect fades out, the two inner ones do not.
    auto effects = _particle->GetObject().GetComponentsInChildren<engine::ParticleSystem>(true);
    for (size_t i = 0; i < effects.size() && i < 3; ++i) {
        effects[i]->startColor = kWhite;
        effects[i]->endColor = glm::vec4(glm::vec3(_color), i == 0 ? 0.f : 1.f);
    }
}

void ObjectController::OnPointerClick(engine::PointerEvent&) { Burst(0); }

void ObjectController::Touching(engine::physics2d::Collider2D* other) {
    if (!IsPlayer(other)) return;
    // Both sides of a contact may report in one step; a step counts once.
    const auto& clock = Time();
    // The exact comparison works because both values come from the same clock reading; the initial
    // -1 lets a step at time 0 count.
    if (clock.fixedTime == lastCountedStep_) return;
    lastCountedStep_ = clock.fixedTime;
    // Nothing resets the total when contact ends, so separate touches add up: 1.2 s now and 0.8 s
    // later reach the 2 s limit.
    _timeElapsed += float(engine::Clock::kFixedStep);
    // The slack absorbs rounding from summing float steps, which could leave the total just under
    // 2 and cost another step.
    if (_timeElapsed >= kContactSecondsToBurst - 1e-4f) Burst(0);
}

void ObjectController::OnCollisionEnter2D(const engine::physics2d::Collision2D& c) { Touching(c.collider.TryGet()); }
void ObjectController::OnCollisionStay2D(const engine::physics2d::Collision2D& c) { Touching(c.collider.TryGet()); }
void ObjectController::OnTriggerEnter2D(engine::physics2d::Collider2D& other) { Touching(&other); }
void ObjectController::OnTriggerStay2D(engine::physics2d::Collider2D& other) { Touching(&other); }

void ObjectController::Burst(float delay) { StartRoutine(BurstAfter(delay)); }

engine::Routine ObjectController::BurstAfter(float delay) {
    co_await engine::Seconds(delay);
    // Tested after the wait, so a tap during a spawner's 10 to 15 second delay bursts the object
    // at once and the delayed routine ends here.
    if (_processed) co_return;
    _processed = true;
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
    if (_particle) {
        engine::Handle<engine::ParticleSystem> particle = _particle;
        // Under this object's parent the effect no longer goes when this object is destroyed,
        // hence its own Destroy below.
        particle->GetTransform().SetParent(GetTransform().Parent());
        particle->GetObject().SetActive(true);
        particle->Play();
        // A named wait: this compiler destroys a capturing lambda written inside a co_await expression twice.
        const engine::Wait burning = engine::While([particle] { return particle && particle->IsAlive(); });
        co_await burning;
        if (particle) Destroy(particle->GetObject());
    }
    Destroy(GetObject());
}

// ObjectSpawner -------------------------------------------------------------------------------------------------------
void ObjectSpawner::OnCollisionEnter2D(const engine::physics2d::Collision2D& c) { Touched(c.collider.TryGet()); }
void ObjectSpawner::OnTriggerEnter2D(engine::physics2d::Collider2D& other) { Touched(&other); }

void ObjectSpawner::Touched(engine::physics2d::Collider2D* other) {
    if (_processed || !IsPlayer(other)) return;
    _processed = true;
    StartRoutine(Drop());
}

engine::Routine ObjectSpawner::Drop() {
    auto& random = engine::Random::Instance();
    // The loop suspends between bodies, so it walks its own copy; a change to _rigidbodies
    // meanwhile cannot invalidate the iteration.
    const auto bodies = _rigidbodies;
    for (const auto& body : bodies) {
        if (body) {
            body->GetTransform().SetParent(GetTransform().Parent());
            body->bodyType = engine::physics2d::BodyType2D::Dynamic;
            const float r = random.Range(_minDeviation, _maxDeviation);
            // The deviation scales only the sideways part: with _force 10 and r 0.2 the impulse is
            // (2, -10).
            body->AddImpulse({r * _force, -_force});
            if (auto* controller = body->GetObject().GetComponent<ObjectController>())
                controller->Burst(random.Range(kBurstDelayMin, kBurstDelayMax));
        }
        // The gap is waited for an empty handle too, and once more after the last body.
        co_await engine::Seconds(random.Range(kGapMin, kGapMax));
    }
}

// DestroyAllObjects ---------------------------------------------------------------------------------------------------
void DestroyAllObjects::DeleteStickers() {
    for (auto* sticker : SceneKit::SceneTag::FindAllWithTag(*this, "Sticker")) {
        // The sticker's own transform ends it, so it goes even when this component has gone first.
        engine::Handle<engine::Transform> shrunk(&sticker->GetTransform());
        tween::Scale(sticker->GetTransform(), 0.f, kShrinkSeconds).OnComplete([shrunk] {
            if (shrunk) shrunk->Destroy(shrunk->GetObject());
        });
    }
}
