#pragma once
// What the decoration scenes do to whole lists of pieces: show or hide them, let them be dragged or not, copy one.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PizzaDecoration {

/// Shows or hides every object of a list.
void SetAllActive(const std::vector<engine::Handle<engine::Object>>& objects, bool active);
/// Sets `isDraggable` on every draggable of each object and of its active descendants.
void SetDraggables(const std::vector<engine::Handle<engine::Object>>& objects, bool on);
/// A copy of `original` at a world position, unrotated, under `parent`, made by the component asking for it.
engine::Object& CopyAt(const engine::Component& maker, const engine::Object& original, glm::vec3 world,
                       engine::Transform* parent);

}  // namespace PizzaDecoration
