#pragma once
// Particles: sprites born from a shape, moved by speed and gravity, fading and shrinking over their life.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class ParticleSystem : public Component, public Drawable {
public:
    enum class Shape { Point, Circle, Box };

    static void Describe(Type<ParticleSystem>& type);

    void Play();
    void Stop();
    /// Stops emitting and removes what is alive.
    void Clear();
    void Emit(int count);
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    bool Emitting() const { return emitting_; }
    /// Emits again after a Stop, going on with its cycle and with no burst.
    void Resume() { emitting_ = true; }
    int Count() const { return int(particles_.size()); }
    /// Holds every particle still where it is, and the emission with it, until thawed.
    void Freeze() { frozen_ = true; }
    void Thaw() { frozen_ = false; }
    bool Frozen() const { return frozen_; }
    /// The colour of a particle born with `born` at a share `t` of its life.
    glm::vec4 ColorAt(const glm::vec4& born, float t) const {
        return colorOverLifetime.Empty() ? glm::mix(born, born * endColor, t) : born * colorOverLifetime.Evaluate(t);
    }

    void Draw(gfx::Renderer& renderer) override;
    DrawLayer Layer() const override { return layer; }
    int Order() const override { return order; }
    float Depth() const override;
    Component& AsComponent() override { return *this; }

    std::shared_ptr<const Sprite> sprite;
    DrawLayer layer = DrawLayer::Foreground;
    int order = 0;
    gfx::Blend blend = gfx::Blend::Alpha;
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;  // seconds of emission per cycle
    float rate = 10;     // particles a second
    int burst = 0;       // particles at once when it starts
    int maxParticles = 200;
    glm::vec2 lifetime{1, 2};  // seconds, min and max
    glm::vec2 speed{1, 2};     // units a second
    float direction = 90;      // degrees, 0 is +x
    float spread = 360;        // degrees around the direction
    glm::vec2 gravity{0, 0};   // units a second squared
    glm::vec2 startSize{0.2f, 0.4f};
    float endSize = 1;  // fraction of the start size at the end of life
    glm::vec4 startColor{1};
    glm::vec4 endColor{1, 1, 1, 0};
    /// When it has keys, a particle's colour over its life is its start colour times this, and `endColor` is unused.
    Gradient colorOverLifetime;
    std::vector<glm::vec4> palette;  // when set, each particle takes one of these as its start colour
    glm::vec2 spin{0, 0};            // degrees a second, min and max
    Shape shape = Shape::Point;
    glm::vec2 shapeSize{1, 1};  // circle radius in x, or box size
    bool worldSpace = true;     // particles stay where they were born when the emitter moves

protected:
    void Awake() override;
    void OnEnable() override { RenderSystem::Add(*this); }
    void OnDisable() override { RenderSystem::Remove(*this); }
    void Update() override;

private:
    struct Particle {
        glm::vec2 position, velocity;
        float age, life, size, rotation, spin;
        glm::vec4 color;
    };
    void Spawn();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool frozen_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::ParticleSystem::Shape, "Point", "Circle", "Box")
