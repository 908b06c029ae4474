#pragma once
// One button of the sticker strip, and the touch logic that makes a sticker from it.

#include <memory>
#include <vector>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Entity.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::StickerBook {

/// Makes a sticker: dragging from the button makes one under the finger and moves it; a tap makes one on the first
/// shown drop area of its kind, or somewhere along the middle line.
class CreateTapAndDrag : public GameUtils::Entity,
                         public engine::PointerDownHandler,
                         public engine::DragHandler,
                         public engine::DropHandler,
                         public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<CreateTapAndDrag>& type);

    static constexpr float kTapSpread = 5;

    /// Finds the shown drop areas of this button's kind.
    void Init();
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void OnDrop(engine::PointerEvent&) override {}
    void OnPointerUp(engine::PointerEvent& e) override;
    /// The sticker made last, dropped on the first drop area under it: correct when that area is of its kind.
    void CheckForCorrectHandleEvent();
    /// The sticker made last is taken by an area of its kind, shrinks away on the delete area, or else goes.
    void CheckAndHandlePlaceEvent();

    engine::Handle<engine::Object> objectToCreate;
    engine::Handle<engine::Object> CreatedObject;
    engine::EventList<> OnTapEvent, OnPointerDownEvent, OnDragEvent, OnBeginDragEvent, OnEndDragEvent, OnPointerUpEvent;

protected:
    void Awake() override;

private:
    glm::vec3 PointerWorld(const engine::PointerEvent& e) const;
    /// The drop areas under the sticker made last, in the physics engine's order.
    std::vector<GameUtils::Container*> AreasUnderSticker() const;

    engine::Handle<engine::Camera> _camera;
    bool _isDragging = false;
    bool _wasTap = false;
    std::vector<engine::Handle<GameUtils::Container>> _containers;
    glm::vec3 _offset{0};
};

/// A strip button: its icon, the pages its stickers go on and the sticker it makes.
class StickerBookSpawnable : public engine::Component {
public:
    static void Describe(engine::Type<StickerBookSpawnable>& type);

    void SetTemplateAndSprite(std::shared_ptr<const engine::Sprite> icon,
                              std::vector<engine::Handle<engine::Object>> backgrounds,
                              engine::Handle<engine::Object> stickerTemplate);
    /// The last shown page becomes the parent of new stickers; with none shown it stays as it was.
    void SetParent();
    void OnClick();
    /// The sticker made last comes alive (its animator) and in front of all others.
    void SetAnimatedState();
    void OnPointerUpSetParent();
    void OnStartDraggingSticker();
    void OnEndDraggingSticker();

    engine::Handle<engine::SpriteRenderer> _Image;
    engine::Handle<engine::Transform> parent;
    std::vector<engine::Handle<engine::Object>> parents;
    engine::Handle<CreateTapAndDrag> _tapAndDrag;
    engine::Handle<engine::SpriteRenderer> _templateSprite;

    inline static int sortingorder = 0;
};

}  // namespace BexaBase::GameTemplates::StickerBook
