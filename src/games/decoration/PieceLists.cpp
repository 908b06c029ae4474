/*
 * Helpers that switch whole lists of objects or their draggables, skipping empty handles, and one
 * that places a copy in the world.
 */
#include "games/decoration/PieceLists.h"

#include "BexaBase/GameUtils/Draggable.h"

namespace PizzaDecoration {

void SetAllActive(const std::vector<engine::Handle<engine::Object>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

void SetDraggables(const std::vector<engine::Handle<engine::Object>>& objects, bool on) {
    for (const auto& object : objects) {
        if (!object) continue;
        for (auto* draggable : object->GetComponentsInChildren<BexaBase::GameUtils::Draggable>())
            draggable->SetIsDraggable(on);
    }
}

engine::Object& CopyAt(const engine::Component& maker, const engine::Object& original, glm::vec3 world,
                       engine::Transform* parent) {
    engine::Object& copy = maker.Instantiate(original, parent);
    // Set in world space after the copy has its parent, so the parent's own position does not
    // shift it.
    copy.GetTransform().SetPosition(world);
    // The first number is w, so this is the identity: no rotation, whatever the original had.
    copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    return copy;
}

}  // namespace PizzaDecoration
