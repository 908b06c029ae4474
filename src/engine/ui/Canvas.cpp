/*
 * Finds the canvas an object belongs to by walking up its parents, and gives the virtual screen as
 * a rect.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Object.h"

namespace engine {

RectBox Canvas::ScreenRect() { return {{0, 0}, {Screen::Width(), Screen::Height()}}; }

Canvas* Canvas::Of(const Object& object) {
    static hierarchy::UpwardCache<Object, Canvas> found;
    return found.Get(object, [&]() -> Canvas* {
        // A disabled canvas is passed over, so an enabled one further up can still be found.
        for (const Object* o = &object; o; o = o->Parent())
            if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
        return nullptr;
    });
}

}  // namespace engine
