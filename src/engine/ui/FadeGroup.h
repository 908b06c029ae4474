#pragma once
// Fades, disables or makes see-through for touches everything beneath an object at once.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace engine {

class Object;

class FadeGroup : public Component {
public:
    static void Describe(Type<FadeGroup>& type) {
        type.Field("alpha", &FadeGroup::alpha)
            .Field("interactable", &FadeGroup::interactable)
            .Field("blocksRaycasts", &FadeGroup::blocksRaycasts)
            .Operation("SetAlpha", &FadeGroup::SetAlpha)
            .Operation("SetInteractable", &FadeGroup::SetInteractable);
    }

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }

    /// What every enabled group at or above an object adds up to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Of(const Object& object);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
