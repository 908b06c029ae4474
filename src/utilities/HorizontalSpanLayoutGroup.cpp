#include "utilities/HorizontalSpanLayoutGroup.h"

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIRect.h"

namespace utilities {
namespace {

/// A rect's size now: on an axis whose anchors meet it is the size delta, known before any layout pass; on a
/// stretched axis it is the size of the last layout.
glm::vec2 SizeOf(const engine::UIRect& r) {
    const glm::vec2 laidOut = r.Rect().size;
    return {r.anchorMin.x == r.anchorMax.x ? r.sizeDelta.x : laidOut.x,
            r.anchorMin.y == r.anchorMax.y ? r.sizeDelta.y : laidOut.y};
}

}  // namespace

void HorizontalSpanLayoutGroup::UpdateLayout() {
    auto* own = GetObject().GetComponent<engine::UIRect>();
    if (!own) return;
    std::vector<engine::UIRect*> children;
    for (engine::Object* child : GetTransform().ChildObjects())
        if (auto* r = child->GetComponent<engine::UIRect>()) children.push_back(r);

    const float groupHeight = SizeOf(*own).y;
    float x = padding.x;
    float y = -padding.y;
    bool wrappedLast = false;
    bool wideBeforeLast = false;  // the child two back is wider than high
    for (size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 r = SizeOf(*children[i]);
        if (i > 0) {
            const glm::vec2 p = SizeOf(*children[i - 1]);
            const float end = y - p.y - r.y - spacing;
            const bool wraps = end < -groupHeight;
            if (wraps) {
                // A wide child followed by one in the same column sets that column's width.
                x += wideBeforeLast && !wrappedLast ? SizeOf(*children[i - 2]).x + spacing : p.x + spacing;
                y = -padding.y;
            } else {
                y -= p.y + spacing;
            }
            wrappedLast = wraps;
            wideBeforeLast = p.x > p.y;
        }
        children[i]->anchoredPosition = {r.x * 0.5f + x, y - r.y * 0.5f};
    }
    if (!children.empty()) x += SizeOf(*children.back()).x;
    own->sizeDelta.x = x + padding.z;
}

}  // namespace utilities
