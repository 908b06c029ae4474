#pragma once
// 3D particles made of model pieces: a burst that flies apart, a stream that trails behind, or a ring that circles.
// The pieces are made once, so playing it again, or emitting a few, creates nothing.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render3d/Model.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine::render3d {

/// Pieces of a model thrown out, streamed or circled around this object, each fading by shrinking.
class ParticleSystem3D : public engine::Component {
public:
    enum class Kind { Burst, Stream, Orbit };

    static void Describe(engine::Type<ParticleSystem3D>& type);

    void Play();
    /// Throws out `n` more pieces as a burst would, as many as are free; none for n at most 0.
    void Emit(int n);
    /// Stops making pieces; those in flight finish (an orbit's pieces go at once).
    void Stop();
    /// Making pieces, or pieces still in flight.
    bool IsPlaying() const;

    std::shared_ptr<const engine::render3d::Model> model;
    Kind kind = Kind::Burst;
    int count = 12;         // pieces in a burst or on the ring; the most alive at once in a stream
    float lifetime = 0.8f;  // seconds a piece lives (a stream's and a burst's)
    glm::vec2 speed{4, 8};  // units a second, the least and the most
    glm::vec3 direction{0, 1, 0};
    float spread = 60;          // degrees around the direction
    float gravity = 12;         // units a second squared, downwards
    float size = 0.4f;          // a piece's scale at birth
    float rate = 20;            // pieces a second in a stream
    float radius = 0.8f;        // of the ring
    float spin = 360;           // degrees a second: each piece's tumble, or the ring's turn
    bool playOnEnable = false;  // plays each time its object comes on

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Piece {
        engine::Handle<engine::Object> object;
        glm::vec3 velocity{0};
        glm::vec3 axis{0, 1, 0};
        float age = 0;
        float life = 0;
        bool alive = false;
    };
    void Launch(Piece& piece);
    void Hide(Piece& piece);

    std::vector<Piece> pieces_;
    bool emitting_ = false;
    float due_ = 0;  // pieces owed to a stream
    float ringAngle_ = 0;
};

}  // namespace engine::render3d

GILVO_ENUM_NAMES(engine::render3d::ParticleSystem3D::Kind, "Burst", "Stream", "Orbit")
