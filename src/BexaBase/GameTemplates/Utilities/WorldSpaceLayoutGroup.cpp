/*
 * Spaces children evenly about their parent, checking each frame whether the set has changed. A
 * new _itemSize alone does not count as a change and needs a call to AlignItems.
 */
#include "BexaBase/GameTemplates/Utilities/WorldSpaceLayoutGroup.h"

#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Utilities {

void WorldSpaceLayoutGroup::Update() {
    const auto& t = GetTransform();
    if (t.ChildCount() != _childCount || t.ChildrenVersion() != childrenVersion_) AlignItems();
}

void WorldSpaceLayoutGroup::AlignItems() {
    auto& t = GetTransform();
    _childCount = t.ChildCount();
    childrenVersion_ = t.ChildrenVersion();
    // Three children at size 2 start at -2 and land on -2, 0 and 2.
    const float first = -_itemSize * float(_childCount - 1) * 0.5f;
    for (int i = 0; i < _childCount; ++i) {
        const float at = first + _itemSize * float(i);
        t.Child(i).SetLocalPosition(vertical_ ? glm::vec3(0, at, 0) : glm::vec3(at, 0, 0));
    }
}

}  // namespace BexaBase::GameTemplates::Utilities
