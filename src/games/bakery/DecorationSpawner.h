#pragma once
// Stamps decoration sprites into a painted surface where the child taps or drags: each drops in, then becomes paint.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace Bakery {

/// On the surface (a sprite with a 2D collider and a paint board): a tap stamps one decoration, a drag stamps along
/// the way, no more than once a second while the finger stays near the last stamp.
class DecorationSpawner : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerClickHandler,
                          public engine::DragHandler {
public:
    using PaintBoard = BexaBase::Core::GameTemplates::Coloring::PaintBoard;

    static void Describe(engine::Type<DecorationSpawner>& type) {
        type.Field("_objectScale", &DecorationSpawner::_objectScale)
            .Field("OnPointerDownEvent", &DecorationSpawner::OnPointerDownEvent)
            .Field("OnPointerUpEvent", &DecorationSpawner::OnPointerUpEvent)
            .Field("OnDragEvent", &DecorationSpawner::OnDragEvent)
            .Field("BeforeSpawnEvent", &DecorationSpawner::BeforeSpawnEvent)
            .Field("AfterSpawnEvent", &DecorationSpawner::AfterSpawnEvent)
            .Field("_decorationSprites", &DecorationSpawner::_decorationSprites)
            .Field("_upright", &DecorationSpawner::_upright);
    }

    void SetDecorationSprite(std::vector<std::shared_ptr<const engine::Sprite>> sprites) {
        _decorationSprites = std::move(sprites);
    }
    /// The painting on this object, once the spawner has started; read to wait for it to be ready.
    PaintBoard* PaintManager() const { return paintManager_.TryGet(); }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;

    /// Drops a decoration at a world point; it is painted in when it lands.
    void Spawn(glm::vec3 point);

    /// While the finger stays within this of the last stamp, a drag stamps no more often than `SPAWN_INTERVAL`.
    static constexpr float SPAWN_INTERVAL = 1.0f;
    static constexpr float kNearStamp = 1.0f;
    static constexpr float kDropHeight = 1.0f;
    static constexpr float kDropSeconds = 0.25f;
    static constexpr int kDecorationOrder = 99;
    /// An upright decoration leans at most this many degrees either way.
    static constexpr int kUprightLean = 8;

    float _objectScale = 0.5f;
    engine::EventList<glm::vec3> OnPointerDownEvent, OnPointerUpEvent, OnDragEvent;
    engine::EventList<> BeforeSpawnEvent, AfterSpawnEvent;
    std::vector<std::shared_ptr<const engine::Sprite>> _decorationSprites;
    /// Decorations that stand up (candles) lean only a little; the others land turned any way round.
    bool _upright = false;

    double _lastTime = 0;
    glm::vec2 _lastPosition{0};

protected:
    void Start() override { StartRoutine(SetUp()); }

private:
    engine::Routine SetUp();
    glm::vec3 WorldPoint(const engine::PointerEvent& e) const;
    void Land(glm::vec3 point, std::shared_ptr<const engine::Sprite> sprite, float angle);

    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::Handle<engine::physics2d::Collider2D> _collider2d;
    engine::Handle<PaintBoard> paintManager_;
};

}  // namespace Bakery
