/*
 * Finds objects by comparing the text of their SceneTag components, exactly and case included. An
 * object may hold several of them, and Has accepts a match on any one.
 */
#include "SceneKit/SceneTag.h"

#include "engine/scene/World.h"

namespace SceneKit {

bool SceneTag::Has(const engine::Object& object, std::string_view tag) {
    for (auto* t : object.GetComponents<SceneTag>())
        if (t->tag == tag) return true;
    return false;
}

engine::Object* SceneTag::FindWithTag(const engine::Component& by, std::string_view tag) {
    auto all = FindAllWithTag(by, tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<engine::Object*> SceneTag::FindAllWithTag(const engine::Component& by, std::string_view tag) {
    std::vector<engine::Object*> out;
    // One entry per matching component, so an object holding the same tag twice is listed twice.
    for (auto* t : by.FindComponents<SceneTag>())
        if (t->tag == tag) out.push_back(&t->GetObject());
    return out;
}

}  // namespace SceneKit
