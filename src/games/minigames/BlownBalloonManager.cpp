/*
 * Turns presses into balloons and pops them by touch, by age or at random. Update finds a new
 * press and hands its world point to PressAt, which tries to pop, then to create. Create starts
 * two routines for each balloon, one to grow it and one to end its life. All the ways of popping
 * meet in Pop, and `balloons` is the shared list that decides whether a balloon still counts.
 * Handles in it can go dead, so each use checks them first.
 */
#include "games/minigames/BlownBalloonManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "games/minigames/Sound.h"

namespace MiniGames {

namespace {

// The object's own collider wins over one on a child. A balloon with neither can't be pressed but
// still pops by age or at random.
engine::physics2d::Collider2D* ColliderOf(engine::Object& o) {
    if (auto* c = o.GetComponent<engine::physics2d::Collider2D>()) return c;
    return o.GetComponentInChildren<engine::physics2d::Collider2D>();
}

}  // namespace

void BlownBalloonManager::Describe(engine::Type<BlownBalloonManager>& type) {
    type.Field("balloonTemplates", &BlownBalloonManager::balloonTemplates)
        .Field("balloonSpawnEffect", &BlownBalloonManager::balloonSpawnEffect)
        .Field("balloonPopEffect", &BlownBalloonManager::balloonPopEffect)
        .Field("maxBalloons", &BlownBalloonManager::maxBalloons)
        .Field("balloonRiseSpeed", &BlownBalloonManager::balloonRiseSpeed)
        .Field("maxLifetime", &BlownBalloonManager::maxLifetime)
        .Field("minSpawnDistance", &BlownBalloonManager::minSpawnDistance)
        .Field("scaleDuration", &BlownBalloonManager::scaleDuration)
        .Field("edgeCollider", &BlownBalloonManager::edgeCollider)
        .Field("boxCollider", &BlownBalloonManager::boxCollider)
        .Field("balloonSpawnSound", &BlownBalloonManager::balloonSpawnSound)
        .Field("balloonPopSound", &BlownBalloonManager::balloonPopSound)
        .Field("onBalloonBlown", &BlownBalloonManager::onBalloonBlown)
        .Field("onBalloonTapped", &BlownBalloonManager::onBalloonTapped);
}

void BlownBalloonManager::Start() {
    audioSource = engine::Handle<engine::AudioSource>(GetObject().AddComponent<engine::AudioSource>());
}

void BlownBalloonManager::Update() {
    // The first finger stands for the mouse's button, as a touch screen reports it.
    for (const engine::Touch& t : engine::Input::Instance().Touches()) {
        // Only the frame in which the first finger lands counts, so holding or dragging makes no
        // further balloons.
        if (t.id != 0 || t.phase != engine::TouchPhase::Began) continue;
        // Polled touches do not see the interface: a press a button or a popup takes is not the game's.
        if (engine::PointerSystem::Instance().PressTarget(t.position)) return;
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        glm::vec3 point = camera->ScreenToWorld(t.position);
        // Create compares full 3D distances, so the camera's depth must not leak into the point.
        point.z = 0;
        PressAt(point);
        return;
    }
}

void BlownBalloonManager::PressAt(glm::vec3 point) {
    // Walks a copy because Pop erases from `balloons`. Create appends, so the front holds the
    // oldest balloon, and the return lets one press pop one balloon at most.
    for (const auto& balloon : std::vector(balloons)) {
        if (!balloon) continue;
        auto* collider = ColliderOf(*balloon);
        if (collider && collider->OverlapPoint(glm::vec2(point))) {
            Pop(balloon);
            onBalloonTapped.Raise();
            return;
        }
    }
    if (!InPlayArea(point)) return;
    // Only live handles count, as entries of balloons destroyed elsewhere linger until the next
    // Pop. With maxBalloons at 10 and 10 entries of which one is dead, 9 are counted and the press
    // still creates one.
    if (int(std::count_if(balloons.begin(), balloons.end(), [](auto& b) { return bool(b); })) < maxBalloons)
        Create(point);
    else
        StartRoutine(PopRandomBalloon());
}

// Either collider is enough and both are optional. With neither set no press creates a balloon,
// though one already floating can still be popped, since PressAt tests the balloons first.
bool BlownBalloonManager::InPlayArea(glm::vec3 point) const {
    if (edgeCollider && edgeCollider->OverlapPoint(glm::vec2(point))) return true;
    return boxCollider && boxCollider->Bounds().Contains(glm::vec2(point));
}

void BlownBalloonManager::Create(glm::vec3 point) {
    if (balloonTemplates.empty()) return;
    // The comparison is strict: with minSpawnDistance at 1, a balloon 0.8 away blocks the new one
    // and a balloon exactly 1 away does not. The limit on the number of balloons is checked in
    // PressAt, not here.
    for (const auto& balloon : balloons)
        if (balloon && glm::distance(balloon->GetTransform().Position(), point) < minSpawnDistance) return;
    const auto& chosen = engine::Random::Instance().Element(balloonTemplates);
    if (!chosen) return;
    engine::Object& made = Instantiate(*chosen, &GetTransform());
    made.GetTransform().SetPosition(point);
    made.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    // Starts at nothing so that the balloon isn't seen at the template's size before Grow takes
    // over.
    made.GetTransform().SetLocalScale(glm::vec3(0));
    if (auto* body = made.GetComponent<engine::physics2d::Rigidbody2D>()) {
        // Without gravity the velocity set here isn't pulled down as the balloon rises.
        body->gravityScale = 0;
        body->SetVelocity({0, balloonRiseSpeed});
    }
    engine::Handle<engine::Object> balloon(made);
    StartRoutine(Grow(balloon));
    balloons.push_back(balloon);
    // The lifetime runs from creation, growth included. The routine isn't cancelled if the balloon
    // pops sooner; Pop then finds no entry and does nothing.
    StartRoutine(PopAfter(balloon, maxLifetime));
    Effect(balloonSpawnEffect, point);
    PlayClip(balloonSpawnSound);
    onBalloonBlown.Raise();
}

// Scales linearly with time: halfway through scaleDuration the scale is (0.3, 0.3, 0.5). The loop
// ends before it reaches the full size, so the last line sets it exactly. A scaleDuration of 0
// skips the loop, and with it the division, and gives full size at once.
engine::Routine BlownBalloonManager::Grow(engine::Handle<engine::Object> balloon) {
    const glm::vec3 from(0), to = kFullScale;
    float elapsed = 0;
    while (elapsed < scaleDuration) {
        if (!balloon) co_return;
        const float t = std::clamp(elapsed / scaleDuration, 0.f, 1.f);
        balloon->GetTransform().SetLocalScale(from + (to - from) * t);
        elapsed += float(Time().deltaTime);
        co_await engine::NextFrame();
    }
    if (balloon) balloon->GetTransform().SetLocalScale(to);
}

engine::Routine BlownBalloonManager::PopAfter(engine::Handle<engine::Object> balloon, double seconds) {
    co_await engine::Seconds(seconds);
    Pop(balloon);
}

engine::Routine BlownBalloonManager::PopRandomBalloon() {
    co_await engine::Seconds(engine::Random::Instance().Range(kRandomPopMin, kRandomPopMax));
    // The choice is made after the wait, from the balloons alive by then, so one popped in the
    // meantime is never picked.
    std::vector<engine::Handle<engine::Object>> alive;
    for (const auto& b : balloons)
        if (b) alive.push_back(b);
    if (!alive.empty()) Pop(engine::Random::Instance().Element(alive));
}

void BlownBalloonManager::Pop(engine::Handle<engine::Object> balloon) {
    auto found =
        std::find_if(balloons.begin(), balloons.end(), [&](const auto& b) { return b && balloon && &*b == &*balloon; });
    // Being in the list is what makes a balloon poppable, so a second call for the same one has no
    // effect or sound.
    if (!balloon || found == balloons.end()) return;
    Effect(balloonPopEffect, balloon->GetTransform().Position());
    PlayClip(balloonPopSound);
    // This must come before the sweep below, which would invalidate the iterator `found`.
    balloons.erase(found);
    // Entries of balloons destroyed some other way are dropped as they are met.
    std::erase_if(balloons, [](const auto& b) { return !b; });
    Destroy(*balloon);
}

void BlownBalloonManager::Effect(const engine::Handle<engine::Object>& effect, glm::vec3 at) {
    if (!effect) return;
    engine::Object& made = Instantiate(*effect, &GetTransform());
    made.GetTransform().SetPosition(at);
    made.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    // An effect is a moment's burst; it is cleared once it has surely played out.
    Destroy(made, kEffectSeconds);
}

}  // namespace MiniGames
