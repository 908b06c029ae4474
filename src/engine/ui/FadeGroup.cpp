/*
 * Combines the enabled groups from an object up to the root: alphas multiply, so 0.5 under 0.5
 * gives 0.25, and a flag stays true only if no group clears it.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/scene/Object.h"

namespace engine {

FadeGroup::Effect FadeGroup::Of(const Object& object) {
    Effect e;
    for (const Object* o = &object; o; o = o->Parent())
        for (FadeGroup* g : o->GetComponents<FadeGroup>()) {
            if (!g->Enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
        }
    return e;
}

}  // namespace engine
