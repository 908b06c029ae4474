#pragma once
// A strategy that turns a plain drag into a tool; it sits beside a draggable that hovers.

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameUtils {

class Draggable;
class Container;

/// Told by its draggable of each press, each drag step a container accepts as a hover, and each release.
class HoverAction : public engine::Component {
public:
    virtual void OnPointerDown(Draggable& draggable) = 0;
    virtual void OnDrag(Draggable& draggable, Container& container) = 0;
    /// `container` is null after a rejected drop.
    virtual void OnPointerUp(Draggable& draggable, Container* container) = 0;

protected:
    /// How long a tool that resets its position takes to glide back.
    static constexpr float kReturnSeconds = 0.5f;
    /// Both colliders are there, active and enabled, and overlap.
    static bool Overlap(const engine::Handle<engine::physics2d::Collider2D>& a,
                        const engine::Handle<engine::physics2d::Collider2D>& b);
};

}  // namespace BexaBase::GameUtils
