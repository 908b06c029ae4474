#pragma once
// The catching basket: a falling object that reaches its inside settles there, smaller, in front of those before it.

#include <deque>
#include <memory>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::BasketCatch {

/// Caught objects stop falling, become children of `containerArea` and move to a random height inside it, keeping
/// their place across; from the `basketSize`th catch on, each catch fades the oldest one out and lets it go. An object
/// already caught is not caught again, however often it touches the inside. What moves the basket is other components'.
class Basket : public engine::Component {
public:
    static void Describe(engine::Type<Basket>& type);

    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    void HandleObject(engine::Object& object);
    /// For bindings.
    void HandleGameObject(engine::Handle<engine::Object> object) {
        if (object) HandleObject(*object);
    }
    /// The object of a collider that touched the inside.
    void HandleCollider(engine::Handle<engine::physics2d::Collider2D> collider);
    /// A point inside the box, in its object's space: the object's own x held inside the box's width, a random
    /// height within the box (its vertical offset applied, its horizontal one not).
    static glm::vec2 GetRandomLocalPointInsideCollider(const engine::physics2d::BoxCollider2D& box,
                                                       const engine::Transform& t);

    int Counter() const { return _counter; }
    size_t Held() const { return _objects.size(); }

    int basketSize = 30;
    float objectScale = 0.75f;
    engine::Handle<engine::physics2d::BoxCollider2D> containerArea;
    std::shared_ptr<const engine::AudioClip> catchSound;
    /// Raised once for each object caught.
    engine::EventList<> onCaught;

protected:
    void Awake() override;

private:
    bool AlreadyCaught(const engine::Object& object) const;

    std::deque<engine::Handle<engine::Object>> _objects;
    int _counter = 0;
    engine::Handle<engine::AudioSource> _audioSource;
    bool _hasCatchSound = true;
};

}  // namespace BexaBase::GameTemplates::BasketCatch
