#pragma once
// The UI layout pass: lays out every canvas's rects top-down and numbers its graphics in draw order.

#include "engine/ui/UIRect.h"

namespace engine {

class Object;
class World;

class UILayout {
public:
    /// Every active root canvas, lowest sort order first.
    static void Run(World& world);
    /// One object and everything beneath it, inside a parent rect whose pivot point is given.
    static void LayOut(Object& object, const RectBox& parent, glm::vec2 parentPivotPoint);

private:
    static void LayOutChildren(Object& object, const RectBox& own, glm::vec2 ownPivotPoint);
};

}  // namespace engine
