#pragma once
// The pointer-event system: a touch becomes events on the topmost thing under the finger, bubbled to the first
// object with a handler; drag and up go to the pressed object, then drop to the one under the finger.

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

class PointerSystem {
public:
    static PointerSystem& Instance();
    /// Turns this frame's touches into events; the Input stage calls it after Input::BeginFrame.
    void Process();
    /// The topmost object under a screen point, or null.
    Object* Pick(glm::vec2 screen) const;
    /// True while any finger is on something that took its press.
    bool AnyPressed() const;
    void Reset() { pointers_.clear(); }

    static constexpr float kDragThreshold = 10;  // virtual pixels

private:
    struct Pointer {
        int id;
        PointerEvent event;
        Handle<Object> dragTarget;
    };
    std::vector<Pointer> pointers_;
};

}  // namespace engine
