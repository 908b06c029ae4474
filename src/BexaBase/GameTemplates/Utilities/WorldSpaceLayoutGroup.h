#pragma once
// A row or a column of scene objects, centred on their parent, laid out again whenever the set of children changes.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameTemplates::Utilities {

/// Places child i at `_itemSize` x i about the centre along one axis. Children moved by other code stay where they
/// are until a child comes, goes or changes places.
class WorldSpaceLayoutGroup : public engine::Component {
public:
    static void Describe(engine::Type<WorldSpaceLayoutGroup>& type) {
        type.Field("_itemSize", &WorldSpaceLayoutGroup::_itemSize)
            .Operation("AlignItems", &WorldSpaceLayoutGroup::AlignItems);
    }

    void AlignItems();

    float _itemSize = 1;
    /// The child count at the last layout.
    int _childCount = 0;

protected:
    explicit WorldSpaceLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Update() override;

private:
    bool vertical_;
    // The children's version at the last layout: a set that changed at the same count (an order replaced by another
    // of its size) is laid out again.
    unsigned childrenVersion_ = 0;
};

class WorldSpaceHorizontalLayoutGroup : public WorldSpaceLayoutGroup {
public:
    static void Describe(engine::Type<WorldSpaceHorizontalLayoutGroup>& type) { type.Base<WorldSpaceLayoutGroup>(); }
    WorldSpaceHorizontalLayoutGroup() : WorldSpaceLayoutGroup(false) {}
};

/// The column grows upwards from child 0.
class WorldSpaceVerticalLayoutGroup : public WorldSpaceLayoutGroup {
public:
    static void Describe(engine::Type<WorldSpaceVerticalLayoutGroup>& type) { type.Base<WorldSpaceLayoutGroup>(); }
    WorldSpaceVerticalLayoutGroup() : WorldSpaceLayoutGroup(true) {}
};

}  // namespace BexaBase::GameTemplates::Utilities
