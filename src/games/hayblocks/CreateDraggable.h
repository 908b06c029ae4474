#pragma once
// A panel item of the hay-blocks game: a press makes a new block under the finger, a drag carries it and a release
// drops it into the grid or shakes it off.

#include <glm/glm.hpp>
#include <memory>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace HayBlocks {

/// Makes blocks of one kind; moves the one it made on whole units.
class CreateDraggable : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::DragHandler,
                        public engine::DropHandler,
                        public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<CreateDraggable>& type);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnDrop(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    void SetObjectToCreate(engine::Handle<engine::Object> blockTemplate) { template_ = blockTemplate; }
    void SetImage(std::shared_ptr<const engine::Sprite> sprite);
    /// Drops the block made by the last press into the grid or shakes it off, and forgets it either way.
    void CheckAndDrop();
    void RemoveTheBlock(engine::Object& block);
    int Counter() const { return _counter; }

    engine::Handle<engine::Object> template_;
    engine::Handle<engine::SpriteRenderer> imageComponent;
    float duration = 0.5f;
    float strength = 0.5f;
    float randomness = 10;
    int vibrato = 1;
    engine::Handle<engine::Object> InstantiatedObject;

protected:
    glm::vec3 WorldPoint(glm::vec2 screen) const;
    void Carry(glm::vec3 to);

    bool _isDragging = false;
    glm::vec3 Offset{0};
    int _counter = 0;
};

/// Moves the block it made freely and snaps it onto a whole column at the release.
class CreateSmoothDraggable : public CreateDraggable {
public:
    static void Describe(engine::Type<CreateSmoothDraggable>& type) { type.Base<CreateDraggable>(); }

    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
};

}  // namespace HayBlocks
