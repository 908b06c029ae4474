/*
 * Turns the frame's touches into handler calls: it picks the object under a finger, climbs its
 * parents to one with a fitting enabled handler, and calls that object's components through the
 * World's guard. pointers_ holds one entry per finger from Began to Ended, matched to touches by
 * id. Handlers may destroy objects or reset the system, which is why objects are kept as Handles
 * and entries are looked up again by id after events.
 */
#include "engine/input/PointerEvents.h"

#include "engine/Services.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

template <class H>
bool HasHandler(const Object& o) {
    // The handler types are not components themselves, so dynamic_cast asks the object's real
    // class. A disabled component does not count, and the event bubbles on to the parent.
    for (auto& c : o.Components())
        if (dynamic_cast<H*>(c.get()) && c->Enabled()) return true;
    return false;
}

template <class H>
Object* Bubble(Object* from) {
    for (Object* o = from; o; o = o->Parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

Object* BubbleHover(Object* from) {
    for (Object* o = from; o; o = o->Parent())
        if (HasHandler<PointerEnterHandler>(*o) || HasHandler<PointerExitHandler>(*o)) return o;
    return nullptr;
}

// The object found here takes the press. A child with no handler passes it to its parent, while
// drop, enter or exit handlers alone do not take one.
Object* BubbleAny(Object* from) {
    for (Object* o = from; o; o = o->Parent())
        if (HasHandler<PointerDownHandler>(*o) || HasHandler<PointerUpHandler>(*o) ||
            HasHandler<PointerClickHandler>(*o) || HasHandler<DragHandler>(*o))
            return o;
    return nullptr;
}

/// Calls every enabled handler of kind H on the object, in component order.
template <class H, class F>
void Send(Object* target, const char* hook, F&& call) {
    if (!target) return;
    Handle<Object> alive(target);
    std::vector<Handle<Component>> components;
    // The handles are copied first because a handler may add or remove components, which would
    // upset a loop over the live list.
    for (auto& c : target->Components()) components.emplace_back(c.get());
    for (auto& c : components) {
        if (!alive) return;
        Component* raw = c.TryGet();
        if (!raw || !raw->Enabled()) continue;
        if (auto* h = dynamic_cast<H*>(raw)) World::Current().Guard(raw, hook, [&] { call(*h); });
    }
}

/// The nearest 3D collider under the point on a layer of the view's event mask, through the 3D cameras from the
/// topmost down; 3D lies beneath the 2D world and the UI.
Object* Pick3D(glm::vec2 screen) {
    const auto cameras = Camera::Views3D();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Ray ray = (*it)->ScreenRay(screen);
        if (auto hit = physics3d::Physics3D::Raycast(ray.origin, ray.direction, (*it)->farClip, (*it)->eventMask))
            return &hit.collider->GetObject();
    }
    return nullptr;
}

}  // namespace

PointerSystem& PointerSystem::Instance() { return *Services::Get().pointers; }

Object* PointerSystem::Pick(glm::vec2 screen) const {
    const auto& sorted = RenderSystem::Sorted();
    auto topmost = [&](bool screenSpace) -> Object* {
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
            if ((*it)->Space().screen != screenSpace) continue;
            Component& c = (*it)->AsComponent();
            if (c.IsActiveAndEnabled() && (*it)->Covers(screen)) return &c.GetObject();
        }
        return nullptr;
    };
    // UI first: canvases lie above everything in the world, and the topmost by draw order takes the press.
    if (Object* ui = topmost(true)) return ui;

    // Then the world: drawables under the finger and 2D colliders at the point, ranked by where their object is
    // drawn; a collider with nothing drawn ranks below what is drawn, nearest (lowest z) first.
    Object* best = topmost(false);
    // A rank is an index in the draw order, and -1 means not drawn. The loops keep the last match,
    // so an object with drawables at 2 and 6 ranks 6 and beats a best of 5.
    int bestRank = -1;
    if (best)
        for (size_t i = 0; i < sorted.size(); ++i)
            if (&sorted[i]->AsComponent().GetObject() == best) bestRank = int(i);
    Camera* camera = Camera::Main();
    // 2D colliders need a world point, which only the main camera gives; without one they are left
    // out.
    if (!camera) return best ? best : Pick3D(screen);
    const glm::vec3 world = camera->ScreenToWorld(screen);
    for (physics2d::Collider2D* collider : physics2d::Physics2D::OverlapPointAll(glm::vec2(world))) {
        Object& o = collider->GetObject();
        int rank = -1;
        for (size_t i = 0; i < sorted.size(); ++i)
            if (!sorted[i]->Space().screen && &sorted[i]->AsComponent().GetObject() == &o) rank = int(i);
        // The strict comparison keeps the earlier collider on a tie, so among undrawn ones the
        // first in the overlap list wins.
        if (!best || rank > bestRank) {
            best = &o;
            bestRank = rank;
        }
    }
    return best ? best : Pick3D(screen);
}

Object* PointerSystem::PressTarget(glm::vec2 screen) const { return BubbleAny(Pick(screen)); }

bool PointerSystem::AnyPressed() const {
    for (auto& p : pointers_)
        if (p.event.pressed) return true;
    return false;
}

void PointerSystem::Hover(Pointer& p, Object* under) {
    Object* target = BubbleHover(under);
    Object* was = p.entered.TryGet();
    if (target == was) return;
    // Copied now, since p may no longer be valid once the exit handler has run.
    const int id = p.id;
    // Stored before the events go out, so the check after the exit can tell whether a handler has
    // changed the hover target meanwhile.
    p.entered = Handle<Object>(target);
    Send<PointerExitHandler>(was, "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(p.event); });
    // The exit may have ended this finger's pointer (a handler may reset the system): look it up again.
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& q) { return q.id == id; });
    if (it == pointers_.end() || it->entered.TryGet() != target) return;
    Send<PointerEnterHandler>(target, "OnPointerEnter", [&](PointerEnterHandler& h) { h.OnPointerEnter(it->event); });
}

void PointerSystem::Process() {
    for (const Touch& touch : Input::Instance().Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // An entry left over under the same id is replaced without sending it up or exit.
            std::erase_if(pointers_, [&](const Pointer& p) { return p.id == touch.id; });
            Pointer p{touch.id, {}, {}};
            p.event.pointerId = touch.id;
            p.event.position = p.event.pressPosition = touch.position;
            Object* hit = Pick(touch.position);
            p.event.under = Handle<Object>(hit);
            p.event.pressed = Handle<Object>(BubbleAny(hit));
            // Stored before OnPointerDown goes out, so a handler that asks AnyPressed already sees
            // this press.
            pointers_.push_back(p);
            Pointer& stored = pointers_.back();
            Send<PointerDownHandler>(stored.event.pressed.TryGet(), "OnPointerDown",
                                     [&](PointerDownHandler& h) { h.OnPointerDown(stored.event); });
            if (auto again = Find(touch.id); again != pointers_.end()) Hover(*again, again->event.under.TryGet());
            continue;
        }
        auto it = Find(touch.id);
        // After a Reset in mid-touch the finger has no entry, and it is ignored until its next
        // Began.
        if (it == pointers_.end()) continue;
        PointerEvent& e = it->event;
        e.delta = touch.delta;
        e.position = touch.position;
        // A stationary touch gets no new pick, so an object that moves beneath a still finger
        // causes no enter or exit.
        if (touch.phase == TouchPhase::Moved) {
            // Distance is measured from the press point, not the last frame: pressed at (100,
            // 100), a finger at (106, 108) is exactly 10 away and starts the drag.
            if (!e.dragging && glm::length(e.position - e.pressPosition) >= kDragThreshold) {
                e.dragging = true;
                // Chosen once, from the pressed object, so the drag stays with it wherever the
                // finger goes. With no drag handler the target is null, yet dragging is set and
                // the release will not click.
                it->dragTarget = Handle<Object>(Bubble<DragHandler>(e.pressed.TryGet()));
                Send<DragHandler>(it->dragTarget.TryGet(), "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(e); });
            }
            if (e.dragging) Send<DragHandler>(it->dragTarget.TryGet(), "OnDrag", [&](DragHandler& h) { h.OnDrag(e); });
            if (it = Find(touch.id); it != pointers_.end()) {
                Object* under = Pick(touch.position);
                it->event.under = Handle<Object>(under);
                Hover(*it, under);
            }
        } else if (touch.phase == TouchPhase::Ended) {
            Object* hit = Pick(touch.position);
            e.under = Handle<Object>(hit);
            Send<PointerUpHandler>(e.pressed.TryGet(), "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(e); });
            // A click needs the release to bubble to the very object that took the press. If a
            // child with only a down handler took it, a click handler on its parent does not fire.
            if (!e.dragging && e.pressed && Bubble<PointerClickHandler>(hit) == e.pressed.TryGet())
                Send<PointerClickHandler>(e.pressed.TryGet(), "OnPointerClick",
                                          [&](PointerClickHandler& h) { h.OnPointerClick(e); });
            if (e.dragging) {
                Send<DragHandler>(it->dragTarget.TryGet(), "OnEndDrag", [&](DragHandler& h) { h.OnEndDrag(e); });
                Send<DropHandler>(Bubble<DropHandler>(hit), "OnDrop", [&](DropHandler& h) { h.OnDrop(e); });
            }
            // Exit comes last, after up, click, end of drag and drop, and while the entry still
            // exists.
            if (it = Find(touch.id); it != pointers_.end()) Hover(*it, nullptr);
            if (it = Find(touch.id); it != pointers_.end()) pointers_.erase(it);
        }
    }
}

}  // namespace engine
