#pragma once
// Walks of the object tree: deep component collection and direct children.

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace utilities {

/// Stateless hierarchy helpers; inactive objects are visited unless said otherwise.
class TransformExtension {
public:
    /// The first T of `parent` (only when `checkParent`) and of every descendant, depth first, each object's own
    /// before its children's, children in sibling order. True when at least one was found.
    template <class T>
    static bool GetAllComponentsInDeepChildren(const engine::Transform& parent, std::vector<T*>& found,
                                               bool checkParent) {
        found.clear();
        if (checkParent)
            if (auto* own = parent.GetObject().template GetComponent<T>()) found.push_back(own);
        for (engine::Object* child : parent.ChildObjects()) Collect(*child, found);
        return !found.empty();
    }

    /// The direct children in sibling order; those whose own active flag is off only with `includeInactive`.
    static std::vector<engine::Transform*> GetChildren(const engine::Transform& t, bool includeInactive);

private:
    template <class T>
    static void Collect(const engine::Object& object, std::vector<T*>& found) {
        if (auto* own = object.GetComponent<T>()) found.push_back(own);
        for (engine::Object* child : object.GetTransform().ChildObjects()) Collect(*child, found);
    }
};

}  // namespace utilities
