#pragma once
// The pizza maker's pointer dispatch: a 3D cast through the pointer offers it to the objects under it until one
// claims it, the turntable last.

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "games/maker3d/IObject.h"

namespace pizzaMaker {

class InteractiveSystem;
using Registry = std::map<uint64_t, engine::Handle<IObject>>;

/// Owned by the root; shares its registry.
class IInputSystem {
public:
    static constexpr int kSlots = 10;
    static constexpr int kMaxHits = 10;
    static constexpr float kCastDistance = 500;

    /// What was last dispatched on a slot, and who claimed it.
    struct PointerEvent {
        std::optional<PointerData> eventData;
        engine::Handle<IObject> iObject;
    };

    IInputSystem(InteractiveSystem& system, Registry& listeners, engine::Handle<engine::Camera> camera);

    IObject* OnPointerDown(const PointerData& e);
    /// A missing event or a negative id is refused with a warning.
    IObject* OnPointerUp(const std::optional<PointerData>& e);
    /// The candidates for a screen point, in offer order, the scrolling listener last. Built once; the offers
    /// stop at the first claim.
    std::vector<engine::Handle<IObject>> OverlappingListeners(glm::vec2 screen);
    void cachePointerEventData(const PointerData& e, IObject* listener);
    IObject* GetPointerEventListener(int pointerId) const;
    /// The slot a pointer id uses.
    static int Slot(int pointerId);
    const std::optional<PointerData>& CurrentEventData() const { return currentEventData; }

private:
    InteractiveSystem& iSystem;
    Registry& listeners;
    std::array<PointerEvent, kSlots> pointerEvents;
    std::optional<PointerData> currentEventData;
    engine::Handle<engine::Camera> camera;
    std::vector<engine::physics3d::RaycastHit> raycastHits;
    engine::Ray ray;
};

}  // namespace pizzaMaker
