/*
 * Runs a fixed pool of child objects as particles. Awake fills the pool, Play and Emit bring
 * pieces to life, and Update moves them and hides each burst or stream piece when its life is
 * over, which frees it for the next launch. An orbit works differently: its pieces have no age,
 * and their places are worked out afresh each frame from one shared angle until Stop or OnDisable
 * hides them.
 */
#include "engine/render3d/ParticleSystem3D.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::render3d {
namespace {

/// A unit direction within `spread` degrees of `around`.
glm::vec3 InCone(glm::vec3 around, float spread) {
    auto& random = engine::Random::Instance();
    // The spread is the cone's whole opening angle: 60 allows up to 30 degrees off the axis, and
    // 360 reaches every direction.
    const float half = glm::radians(std::clamp(spread, 0.0f, 360.0f)) / 2;
    // Picking the cosine evenly, rather than the angle, spreads directions evenly over the cap
    // instead of crowding them at the axis. For a spread of 60 it lies between about 0.866 and 1.
    const float cosine = 1 - random.Range(0.0f, 1.0f) * (1 - std::cos(std::min(half, glm::pi<float>())));
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = random.Range(0.0f, glm::two_pi<float>());
    const glm::vec3 local{sine * std::cos(turn), sine * std::sin(turn), cosine};
    // A zero vector cannot be normalized, so it counts as straight up.
    const glm::vec3 axis = glm::length(around) > 0 ? glm::normalize(around) : glm::vec3(0, 1, 0);
    return glm::quat(glm::vec3(0, 0, 1), axis) * local;
}

}  // namespace

void ParticleSystem3D::Describe(engine::Type<ParticleSystem3D>& type) {
    type.Field("model", &ParticleSystem3D::model)
        .Field("kind", &ParticleSystem3D::kind)
        .Field("count", &ParticleSystem3D::count)
        .Field("lifetime", &ParticleSystem3D::lifetime)
        .Field("speed", &ParticleSystem3D::speed)
        .Field("direction", &ParticleSystem3D::direction)
        .Field("spread", &ParticleSystem3D::spread)
        .Field("gravity", &ParticleSystem3D::gravity)
        .Field("size", &ParticleSystem3D::size)
        .Field("rate", &ParticleSystem3D::rate)
        .Field("radius", &ParticleSystem3D::radius)
        .Field("spin", &ParticleSystem3D::spin)
        .Field("playOnEnable", &ParticleSystem3D::playOnEnable)
        .Operation("Play", &ParticleSystem3D::Play)
        .Operation("Stop", &ParticleSystem3D::Stop)
        .Operation("Emit", &ParticleSystem3D::Emit);
}

// The count and model are read here alone, so changing them later does not alter the pieces
// already made. A count of 0 or less makes none.
void ParticleSystem3D::Awake() {
    for (int i = 0; i < std::max(count, 0); ++i) {
        engine::Object& piece = CreateObject("Piece", &GetTransform());
        auto& renderer = piece.AddComponent<engine::render3d::MeshRenderer3D>();
        renderer.model = model;
        renderer.castShadows = false;
        renderer.receiveShadows = false;
        piece.SetActive(false);
        pieces_.push_back({engine::Handle<engine::Object>(&piece)});
    }
}

void ParticleSystem3D::OnEnable() {
    if (playOnEnable) Play();
}

// A burst relaunches the whole pool, pieces in flight included, and then clears emitting_, so
// IsPlaying rests on the live pieces alone. A stream launches nothing here; Update does that as
// time passes.
void ParticleSystem3D::Play() {
    emitting_ = true;
    due_ = 0;
    if (kind == Kind::Burst) {
        for (Piece& p : pieces_) Launch(p);
        emitting_ = false;
    } else if (kind == Kind::Orbit) {
        for (Piece& p : pieces_) {
            p.alive = true;
            if (p.object) p.object->SetActive(true);
        }
    }
}

// Live pieces are passed over, never restarted: with 12 pieces and 8 in flight, Emit(10) launches
// 4.
void ParticleSystem3D::Emit(int n) {
    if (kind == Kind::Orbit) return;
    for (Piece& p : pieces_) {
        if (n <= 0) break;
        if (p.alive) continue;
        Launch(p);
        --n;
    }
}

void ParticleSystem3D::Stop() {
    emitting_ = false;
    if (kind == Kind::Orbit)
        for (Piece& p : pieces_) Hide(p);
}

bool ParticleSystem3D::IsPlaying() const {
    return emitting_ || std::any_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.alive; });
}

void ParticleSystem3D::OnDisable() {
    emitting_ = false;
    for (Piece& p : pieces_) Hide(p);
}

// Resets what the last flight left behind, except the rotation, which carries on from where it
// was. Lives vary from 70 to 100 percent of lifetime, so pieces launched together do not all
// vanish at once.
void ParticleSystem3D::Launch(Piece& piece) {
    auto& random = engine::Random::Instance();
    if (!piece.object) return;
    piece.alive = true;
    piece.age = 0;
    piece.life = lifetime * random.Range(0.7f, 1.0f);
    piece.velocity = InCone(direction, spread) * random.Range(speed.x, speed.y);
    piece.axis = InCone({0, 1, 0}, 360);
    engine::Transform& t = piece.object->GetTransform();
    t.SetLocalPosition(glm::vec3(0));
    t.SetLocalScale(glm::vec3(size));
    piece.object->SetActive(true);
}

void ParticleSystem3D::Hide(Piece& piece) {
    piece.alive = false;
    if (piece.object) piece.object->SetActive(false);
}

void ParticleSystem3D::Update() {
    const float dt = float(Time().deltaTime);
    if (kind == Kind::Orbit) {
        ringAngle_ += glm::radians(spin) * dt;
        const int n = std::max(int(pieces_.size()), 1);
        for (int i = 0; i < int(pieces_.size()); ++i) {
            Piece& p = pieces_[i];
            if (!p.alive || !p.object) continue;
            // Pieces sit evenly around the ring by index: 12 of them stand 30 degrees apart. The
            // height below bobs three times a turn.
            const float a = ringAngle_ + glm::two_pi<float>() * float(i) / float(n);
            engine::Transform& t = p.object->GetTransform();
            t.SetLocalPosition({std::cos(a) * radius, 0.1f * std::sin(3 * a), std::sin(a) * radius});
            t.SetLocalEuler({0, glm::degrees(-a), 0});
            t.SetLocalScale(glm::vec3(size));
        }
        return;
    }
    if (emitting_ && kind == Kind::Stream) {
        // Fractions of a piece carry over between frames. At rate 20 and 0.016 seconds a frame,
        // 0.32 is added each time, so the fourth frame reaches 1.28, launches one and keeps 0.28.
        due_ += rate * dt;
        for (Piece& p : pieces_) {
            if (due_ < 1) break;
            if (p.alive) continue;
            Launch(p);
            due_ -= 1;
        }
        // With no piece free the debt would keep growing and then come out as a clump; the cap
        // leaves at most one owed.
        due_ = std::min(due_, 1.0f);
    }
    for (Piece& p : pieces_) {
        if (!p.alive || !p.object) continue;
        p.age += dt;
        if (p.age >= p.life) {
            Hide(p);
            continue;
        }
        p.velocity.y -= gravity * dt;
        engine::Transform& t = p.object->GetTransform();
        // Pieces move in the effect's own space, so flames stay with a moving scooter.
        t.SetLocalPosition(t.LocalPosition() + p.velocity * dt);
        t.SetLocalRotation(glm::angleAxis(glm::radians(spin) * dt, p.axis) * t.LocalRotation());
        // Shrinks in step with age: size 0.4 at a quarter of its life is drawn at 0.3.
        t.SetLocalScale(glm::vec3(size * (1 - p.age / p.life)));
    }
}

}  // namespace engine::render3d
