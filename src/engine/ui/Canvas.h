#pragma once
// A screen-space overlay: its UI draws above the world in virtual screen pixels, and is picked first.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type) { type.Field("sortOrder", &Canvas::sortOrder); }

    /// The whole virtual screen, from the bottom left.
    static RectBox ScreenRect();
    /// The nearest canvas at or above an object, or null.
    static Canvas* Of(const Object& object);

    int sortOrder = 0;
};

}  // namespace engine
