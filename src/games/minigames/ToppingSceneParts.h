#pragma once
// Small parts of the tap games' scenes: a catcher of what falls out of play, a piece that stands at the world's
// middle, and a panel that grows in and shrinks away.

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace MiniGames {

/// Destroys whatever enters its trigger: below the screen, it clears what has fallen out of play.
class ObjectDestroyer : public engine::Component, public engine::physics2d::ContactHandler2D {
public:
    static void Describe(engine::Type<ObjectDestroyer>&) {}
    void OnTriggerEnter2D(engine::physics2d::Collider2D& other) override;
};

/// Moves its object to the world's origin when it starts.
class ToppingCount : public engine::Component {
public:
    static void Describe(engine::Type<ToppingCount>&) {}

protected:
    void Start() override;
};

/// Grows from nothing when shown and shrinks to nothing when hidden, half a second each way.
class TestGamePlay : public engine::Component {
public:
    static void Describe(engine::Type<TestGamePlay>&) {}
    static constexpr float kSeconds = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A marker with no behaviour.
class TestGameplay2 : public engine::Component {
public:
    static void Describe(engine::Type<TestGameplay2>&) {}
};

}  // namespace MiniGames
