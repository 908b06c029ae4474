#pragma once
// The pointer-event system: a touch becomes events on the topmost thing under the finger, bubbled to the first
// object with a handler; drag and up go to the pressed object, then drop to the one under the finger. While a finger
// is down, the things it slides onto and off get enter and exit.

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Object;

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0};  // virtual screen pixels
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};
    Handle<Object> pressed;  // the object that took the press
    Handle<Object> under;    // what is under the finger now
    bool dragging = false;
};

// A component takes part by deriving from the handlers it needs.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& e) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEvent& e) = 0;
};
/// Enter comes when a finger goes down on the object or slides onto it, exit when it slides off or is lifted; both
/// go to the first object under the finger, bubbling up, with either handler.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};

class PointerSystem {
public:
    static PointerSystem& Instance();
    /// Turns this frame's touches into events; the Input stage calls it after Input::BeginFrame.
    void Process();
    /// The topmost object under a screen point, or null.
    Object* Pick(glm::vec2 screen) const;
    /// The object a press at a screen point goes to: the first with a handler from the topmost up, or null.
    Object* PressTarget(glm::vec2 screen) const;
    /// True while any finger is on something that took its press.
    bool AnyPressed() const;
    void Reset() { pointers_.clear(); }

    static constexpr float kDragThreshold = 10;  // virtual pixels

private:
    struct Pointer {
        int id;
        PointerEvent event;
        Handle<Object> dragTarget;
        Handle<Object> entered;  // what last had enter
    };
    /// Sends exit and enter when the finger's hover target is no longer `under`'s.
    void Hover(Pointer& p, Object* under);
    std::vector<Pointer>::iterator Find(int id) {
        return std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    }
    std::vector<Pointer> pointers_;
};

}  // namespace engine
