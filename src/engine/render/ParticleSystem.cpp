/*
 * Spawns, moves and draws short-lived sprites. Update first emits what the rate has earned, then
 * ages and moves every particle and removes the expired, so Draw can work out size and colour
 * purely from the share of life used. Play, Stop and Clear switch emission, while freezing halts
 * Update as a whole. With `worldSpace` a particle is placed in the world at birth; otherwise it
 * stays in local space and the transform is applied at each draw.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("sprite", &ParticleSystem::sprite)
        .Field("layer", &ParticleSystem::layer)
        .Field("order", &ParticleSystem::order)
        .Field("blend", &ParticleSystem::blend)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("palette", &ParticleSystem::palette)
        .Field("spin", &ParticleSystem::spin)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeSize", &ParticleSystem::shapeSize)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Restarts the cycle and gives the burst, but leaves particles already alive in place.
void ParticleSystem::Play() {
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
    Emit(burst);
}

// Living particles play out their remaining life.
void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // At `maxParticles` the rest of the request is dropped, not queued.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    auto& rng = Random::Instance();
    Particle p;
    glm::vec2 at(0);
    if (shape == Shape::Circle) {
        const float a = glm::radians(rng.Range(0.f, 360.f));
        // The square root spreads births evenly over the disc: a quarter of its area lies within
        // half the radius, and a draw of 0.25 lands exactly there. Without it they would crowd the
        // middle.
        const float r = shapeSize.x * std::sqrt(rng.Value());
        at = {std::cos(a) * r, std::sin(a) * r};
    } else if (shape == Shape::Box) {
        at = {rng.Range(-0.5f, 0.5f) * shapeSize.x, rng.Range(-0.5f, 0.5f) * shapeSize.y};
    }
    // The spread is centred on the direction: 90 with a spread of 30 gives 75 to 105 degrees.
    const float angle = glm::radians(direction + rng.Range(-spread / 2, spread / 2));
    p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * rng.Range(speed.x, speed.y);
    p.position = worldSpace ? glm::vec2(GetTransform().TransformPoint(glm::vec3(at, 0))) : at;
    // Only rotated, so the object's scale moves the birth place but does not change the speed.
    if (worldSpace) p.velocity = glm::vec2(GetTransform().Rotation() * glm::vec3(p.velocity, 0));
    p.age = 0;
    // The floor keeps life above zero, as Draw divides by it.
    p.life = std::max(0.01f, rng.Range(lifetime.x, lifetime.y));
    p.size = rng.Range(startSize.x, startSize.y);
    p.rotation = rng.Range(0.f, 360.f);
    p.spin = rng.Range(spin.x, spin.y);
    p.color = palette.empty() ? startColor : rng.Element(palette);
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    if (frozen_) return;
    const float dt = World::Current().Time().deltaTime;
    if (emitting_) {
        elapsed_ += dt;
        // Fractions of a particle carry over between frames. At 10 a second and 0.016 s a frame,
        // 0.16 is added each time; the seventh frame reaches 1.12, emits one and keeps 0.12. The
        // debt is paid even when the system is full, so no backlog bursts out later.
        owed_ += rate * dt;
        while (owed_ >= 1) {
            owed_ -= 1;
            Emit(1);
        }
        if (elapsed_ >= duration) {
            if (loop)
                elapsed_ -= duration;
            else
                emitting_ = false;
        }
    }
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already counts in the move.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

float ParticleSystem::Depth() const { return GetTransform().Position().z; }

void ParticleSystem::Draw(gfx::Renderer& renderer) {
    if (!sprite || !sprite->texture) return;
    const glm::mat4 toWorld = worldSpace ? glm::mat4(1) : GetTransform().LocalToWorld();
    const float z = GetTransform().Position().z;
    for (const auto& p : particles_) {
        const float t = p.age / p.life;
        const glm::vec4 colour = ColorAt(p.color, t);
        const float half = p.size * glm::mix(1.f, endSize, t) * 0.5f;
        const float a = glm::radians(p.rotation);
        // Half the sprite's side along its turned x axis, and the same vector a quarter turn on
        // for y.
        const glm::vec2 ax = glm::vec2(std::cos(a), std::sin(a)) * half, ay = glm::vec2(-ax.y, ax.x);
        const glm::u8vec4 c(glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f);
        auto corner = [&](glm::vec2 offset, glm::vec2 uv) {
            glm::vec3 w = glm::vec3(toWorld * glm::vec4(p.position + offset, 0, 1));
            // Every corner takes the emitter's own z, which keeps the particles flat at its depth.
            w.z = z;
            return gfx::Vertex{w, uv, c};
        };
        renderer.DrawQuad(
            *sprite->texture,
            {corner(-ax - ay, {0, 0}), corner(ax - ay, {1, 0}), corner(ax + ay, {1, 1}), corner(-ax + ay, {0, 1})},
            blend);
    }
}

}  // namespace engine
