#pragma once
// Drags a 3D object over the touch surface with one finger and tells on release whether it was let go on its drop
// target. The drop test uses a copy of the object's collider on a child of its own ("Interaction Collider"), so the
// object's own physics stays as it is.

#include <glm/glm.hpp>
#include <string_view>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "games/interact3d/CollisionDetection.h"

namespace BexaCore3d {

class DragDropHandler : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::DragHandler {
public:
    static void Describe(engine::Type<DragDropHandler>& type);

    /// Shared with the 2D drag and drop: spelled exactly so.
    static constexpr std::string_view INTERACTION_COLLIDER = "Interaction Collider";
    static constexpr std::string_view INTERACTION_LAYER = "Interaction Layer";

    engine::physics3d::Collider* GetInteractionCollider() const { return _interactionCollider.TryGet(); }
    void SetIsDropTarget(bool value);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    engine::Handle<DragDropHandler> DropTarget;
    bool IsDropTarget = false;
    /// Layer names the drag ray may hit: the surface the object slides over.
    std::vector<std::string> TouchInputLayer;
    glm::vec3 TouchOffset{0};
    /// Off until a game or an event list lets the finger take the object.
    bool IsDraggable = false;
    glm::vec3 NormalVector{0};
    engine::EventList<> PointerDownEvent, DragEvent, CorrectEvent, IncorrectEvent;

protected:
    void Awake() override;

private:
    bool Ignores() const { return IsDropTarget || !IsDraggable; }

    engine::Handle<engine::physics3d::Collider> _selfCollider;
    engine::Handle<engine::Object> _interactionObject;
    engine::Handle<CollisionDetection> _collisionDetection;
    engine::Handle<engine::physics3d::Collider> _interactionCollider;
    engine::Handle<engine::Camera> _mainCamera;
};

}  // namespace BexaCore3d
