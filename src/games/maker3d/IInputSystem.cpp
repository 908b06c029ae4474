/*
 * Casts a ray from the camera through a pointer and offers the event to the objects it hits, one
 * by one, until one returns non-null. The claimer of a press is stored in a slot for its pointer
 * id, so the release goes to it first, wherever the finger has moved by then. When that claimer is
 * gone or declines, the release is offered to whatever lies under it, and the slot is emptied
 * either way.
 */
#include "games/maker3d/IInputSystem.h"

#include <algorithm>

#include "engine/physics3d/Collider.h"
#include "engine/scene/Object.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/InteractiveSystem.h"
#include "platform/Log.h"

namespace pizzaMaker {

IInputSystem::IInputSystem(InteractiveSystem& system, Registry& registry, engine::Handle<engine::Camera> cam)
    : iSystem(system), listeners(registry), camera(std::move(cam)) {
    raycastHits.reserve(kMaxHits);
}

// Ids outside the range share the end slots: -1 lands in 0, and 12 shares slot 9 with id 9.
int IInputSystem::Slot(int pointerId) { return std::clamp(pointerId, 0, kSlots - 1); }

std::vector<engine::Handle<IObject>> IInputSystem::OverlappingListeners(glm::vec2 screen) {
    std::vector<engine::Handle<IObject>> out;
    raycastHits.clear();
    if (camera) {
        ray = camera->ScreenRay(screen);
        for (auto& hit : engine::physics3d::Physics3D::RaycastAll(
                 ray.origin, ray.direction, kCastDistance, engine::physics3d::Physics3D::LayerMask({"Layer_9"}))) {
            if (int(raycastHits.size()) == kMaxHits) break;
            raycastHits.push_back(hit);
        }
    }
    // Through the palette the nearest item goes first; elsewhere the farthest.
    const bool throughPalette = std::any_of(raycastHits.begin(), raycastHits.end(), [](const auto& h) {
        return h.collider && h.collider->GetObject().Name() == "Pallete";
    });
    auto offer = [&](const engine::physics3d::RaycastHit& hit) {
        // Hits whose collider is not registered, or whose listener is gone, are dropped here.
        auto it = listeners.find(IObject::InstanceId(hit.collider));
        if (it != listeners.end() && it->second) out.push_back(it->second);
    };
    if (throughPalette)
        for (auto& hit : raycastHits) offer(hit);
    else
        for (auto it = raycastHits.rbegin(); it != raycastHits.rend(); ++it) offer(*it);
    raycastHits.clear();
    // Added without a hit test. Its OnPointerDown returns itself in every case, so a press that
    // nothing else claims ends there.
    if (IOScrollingObject* scrolling = iSystem.ScrollingListner()) out.emplace_back(scrolling);
    return out;
}

IObject* IInputSystem::OnPointerDown(const PointerData& e) {
    currentEventData = e;
    IObject* claimed = nullptr;
    for (auto& candidate : OverlappingListeners(e.position)) {
        if (!candidate) continue;  // gone during an earlier offer
        if ((claimed = candidate->OnPointerDown(e))) break;
    }
    cachePointerEventData(e, claimed);
    currentEventData.reset();
    return claimed;
}

IObject* IInputSystem::OnPointerUp(const std::optional<PointerData>& e) {
    if (!e) {
        platform::Warning("PointerEventData is null.");
        return nullptr;
    }
    if (e->pointerId < 0) {
        platform::Warning("Invalid pointer id: {}", e->pointerId);
        return nullptr;
    }
    currentEventData = e;
    IObject* r = nullptr;
    if (IObject* claimer = GetPointerEventListener(e->pointerId)) r = claimer->OnPointerUp(*e);
    if (!r)
        for (auto& candidate : OverlappingListeners(e->position)) {
            if (!candidate) continue;
            if ((r = candidate->OnPointerUp(*e))) break;
        }
    // The slot keeps the event but loses its listener, so a second release with the same id is not
    // sent to the old claimer.
    cachePointerEventData(*e, nullptr);
    currentEventData.reset();
    return r;
}

void IInputSystem::cachePointerEventData(const PointerData& e, IObject* listener) {
    auto& slot = pointerEvents[size_t(Slot(e.pointerId))];
    slot.eventData = e;
    slot.iObject = engine::Handle<IObject>(listener);
}

IObject* IInputSystem::GetPointerEventListener(int pointerId) const {
    return pointerEvents[size_t(Slot(pointerId))].iObject.TryGet();
}

}  // namespace pizzaMaker
