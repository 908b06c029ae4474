#include "engine/ui/UILayout.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/scene/Hierarchy.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {
int gNextDrawIndex = 0;

/// What the layout reads of an object, found once and kept until the trees next change: the pass visits every UI
/// object every frame, and finding them takes a type test on each component.
struct Parts {
    UIRect* rect = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<LayoutGroup*> groups;
};

/// Valid until the next call: a change to the trees in between (a layout group arranging) lets go of them all.
const Parts& PartsOf(const Object& object) {
    static std::unordered_map<const Object*, Parts> parts;
    static uint64_t epoch = ~uint64_t(0);
    if (epoch != hierarchy::Epoch()) {
        parts.clear();
        epoch = hierarchy::Epoch();
    }
    auto [at, fresh] = parts.try_emplace(&object);
    if (fresh)
        at->second = {object.GetComponent<UIRect>(), object.GetComponents<Graphic>(),
                      object.GetComponents<LayoutGroup>()};
    return at->second;
}

}  // namespace

void UILayout::Run(World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.FindComponents<Canvas>()) {
        Object* parent = c->GetObject().Parent();
        if (!parent || !Canvas::Of(*parent)) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    gNextDrawIndex = 0;
    const RectBox screen = Canvas::ScreenRect();
    for (Canvas* c : roots) {
        Object& object = c->GetObject();
        // The canvas is the screen: its space is virtual pixels from the bottom left.
        object.GetTransform().SetPosition({0, 0, 0});
        if (auto* r = object.GetComponent<UIRect>()) {
            r->rect_ = r->parentRect_ = screen;
            r->pivot = glm::vec2(0);
            r->parentPivotPoint_ = glm::vec2(0);
        }
        LayOutChildren(object, screen, glm::vec2(0));
    }
}

void UILayout::LayOut(Object& object, const RectBox& parent, glm::vec2 parentPivotPoint) {
    if (!object.ActiveSelf()) return;
    UIRect* r = PartsOf(object).rect;
    if (!r) {
        // A plain object passes its parent's rect on and keeps its own transform.
        LayOutChildren(object, parent, parentPivotPoint);
        return;
    }
    r->parentRect_ = parent;
    r->parentPivotPoint_ = parentPivotPoint;
    r->rect_ = UIRect::Place(parent, r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta);
    for (int axis = 0; axis < 2; ++axis)
        if (r->maxSize[axis] > 0 && r->rect_.size[axis] > r->maxSize[axis]) {
            r->rect_.min[axis] += (r->rect_.size[axis] - r->maxSize[axis]) * r->pivot[axis];
            r->rect_.size[axis] = r->maxSize[axis];
        }
    const glm::vec2 pivotPoint = r->rect_.min + r->rect_.size * r->pivot;
    Transform& t = object.GetTransform();
    const glm::vec2 local = pivotPoint - parentPivotPoint;
    const glm::vec3 current = t.LocalPosition();
    if (current.x != local.x || current.y != local.y) t.SetLocalPosition({local.x, local.y, current.z});
    LayOutChildren(object, r->rect_, pivotPoint);
}

void UILayout::LayOutChildren(Object& object, const RectBox& own, glm::vec2 ownPivotPoint) {
    const Parts& parts = PartsOf(object);
    for (Graphic* g : parts.graphics) g->drawIndex_ = gNextDrawIndex++;
    if (!parts.groups.empty()) {
        const std::vector<LayoutGroup*> groups = parts.groups;  // arranging may change the trees
        for (LayoutGroup* group : groups)
            if (group->Enabled()) group->Arrange(own.size);
    }
    // Copy: a child's hooks do not run here, but the list may still be long-lived across re-parenting.
    const std::vector<Object*> children = object.GetTransform().ChildObjects();
    for (Object* child : children) LayOut(*child, own, ownPivotPoint);
}

}  // namespace engine
