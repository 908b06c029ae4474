#pragma once
// The drawables that are enabled, and their draw order, kept between frames.

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"

namespace engine {

/// Keeps the enabled drawables in the order they were enabled, and their draw order sorted from that list. The order
/// is sorted again only when a drawable comes or goes or its place changes (its space, layer, order, depth or sorting
/// group, whose own layer, order and depth count too), so a steady scene sorts nothing, however often it is asked.
class DrawList {
public:
    void Add(Drawable& d);
    void Remove(Drawable& d);
    /// Visible drawables, back to front: the world first, then each screen space (a world group lifted over the
    /// canvases just after those of its canvas order); ties keep the order of enabling.
    const std::vector<Drawable*>& Sorted();

    /// Sorting groups alive anywhere: with none, no drawable looks up its parents for one.
    void GroupMade() { ++groups_; }
    void GroupGone() { --groups_; }

    /// Where a drawable sorts: its sorting group's place first (when it has one), then its own.
    struct Key {
        DrawSpace space;
        bool lifted;  // a world drawable sorted among the screen spaces, at space.sortOrder
        int groupLayer, groupOrder;
        float groupDepth;
        const SortingGroup* group;
        int layer, order;
        float depth;
        bool operator==(const Key&) const = default;
    };

private:
    Key KeyOf(Drawable& d) const;

    // Each object's nearest sorting group, enabled or not: asked of every drawable each time the order is read.
    mutable hierarchy::UpwardCache<Object, SortingGroup> groupOf_;
    std::vector<Drawable*> drawables_;
    std::vector<Key> keys_;  // beside drawables_, as last sorted
    std::vector<Drawable*> sorted_;
    std::vector<size_t> order_;
    bool stale_ = true;
    int groups_ = 0;
};

}  // namespace engine
