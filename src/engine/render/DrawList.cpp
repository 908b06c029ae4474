#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

void DrawList::Add(Drawable& d) {
    if (std::find(drawables_.begin(), drawables_.end(), &d) != drawables_.end()) return;
    drawables_.push_back(&d);
    keys_.emplace_back();
    stale_ = true;
}

void DrawList::Remove(Drawable& d) {
    auto it = std::find(drawables_.begin(), drawables_.end(), &d);
    if (it == drawables_.end()) return;
    keys_.erase(keys_.begin() + (it - drawables_.begin()));
    drawables_.erase(it);
    stale_ = true;
}

DrawList::Key DrawList::KeyOf(Drawable& d) const {
    Key k{d.Space(), false, int(d.Layer()), d.Order(), d.Depth(), nullptr, int(d.Layer()), d.Order(), d.Depth()};
    if (groups_ <= 0) return k;
    const Object& object = d.AsComponent().GetObject();
    SortingGroup* g = groupOf_.Get(object, [&object] { return object.GetComponentInParent<SortingGroup>(); });
    if (g && g->IsActiveAndEnabled()) {
        k.group = g;
        k.groupLayer = int(g->layer);
        k.groupOrder = g->order;
        k.groupDepth = g->GetTransform().Position().z;
        if (g->overCanvases && !k.space.screen) {
            k.lifted = true;
            k.space.sortOrder = g->canvasOrder;
        }
    }
    return k;
}

const std::vector<Drawable*>& DrawList::Sorted() {
    // Fields and transforms are written directly: each drawable's place is read again, and only a change sorts.
    for (size_t i = 0; i < drawables_.size(); ++i) {
        Key k = KeyOf(*drawables_[i]);
        if (!(k == keys_[i])) {
            keys_[i] = k;
            stale_ = true;
        }
    }
    if (!stale_) return sorted_;
    stale_ = false;
    order_.resize(drawables_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Space (the world, then the screen spaces by sort order, a lifted world group above the canvases of its own
    // order), then layer, then order, then farther first (sorting groups first by their own place); ties keep the
    // order they were enabled in.
    std::stable_sort(order_.begin(), order_.end(), [this](size_t ia, size_t ib) {
        const Key &a = keys_[ia], &b = keys_[ib];
        const bool aOver = a.space.screen || a.lifted, bOver = b.space.screen || b.lifted;
        if (aOver != bOver) return !aOver;
        if (a.space.sortOrder != b.space.sortOrder) return a.space.sortOrder < b.space.sortOrder;
        if (a.space.screen != b.space.screen) return a.space.screen;
        if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
        if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
        if (a.group != b.group && a.groupDepth != b.groupDepth) return a.groupDepth > b.groupDepth;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    sorted_.resize(order_.size());
    for (size_t i = 0; i < order_.size(); ++i) sorted_[i] = drawables_[order_[i]];
    return sorted_;
}

}  // namespace engine
