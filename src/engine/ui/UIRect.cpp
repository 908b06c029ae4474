/*
 * Places a rect inside its parent from anchors and pivot, and maps its corners through the
 * transform.
 */
#include "engine/ui/UIRect.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILayout.h"

namespace engine {

glm::vec2 AlignmentFraction(Alignment alignment) {
    const int i = int(alignment);
    // Relies on the enum listing three columns per row: MiddleRight is 5, so column is 2 * 0.5 = 1
    // and row is 1 - 1 * 0.5 = 0.5.
    const float column = float(i % 3) * 0.5f;
    const float row = 1.f - float(i / 3) * 0.5f;  // upper rows come first
    return {column, row};
}

RectBox UIRect::Place(const RectBox& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                      glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    const glm::vec2 lo = parent.min + parent.size * anchorMin;
    const glm::vec2 hi = parent.min + parent.size * anchorMax;
    // In a parent 400 wide, anchors 0 and 1 with sizeDelta -20 and a centred pivot give size 380,
    // starting at 200 - 190 = 10. Equal anchors leave sizeDelta as the whole size.
    const glm::vec2 size = hi - lo + sizeDelta;
    // The pivot sits at the anchored position from the pivot-weighted point between the anchors.
    const glm::vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
    return {pivotPoint - size * pivot, size};
}

std::array<glm::vec2, 4> UIRect::Corners() const {
    const RectBox local = LocalRect();
    const Transform& t = GetTransform();
    const glm::vec2 lo = local.min, hi = local.Max();
    auto at = [&t](float x, float y) { return glm::vec2(t.TransformPoint({x, y, 0})); };
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

void UIRect::Relayout() { UILayout::LayOut(GetObject(), parentRect_, parentPivotPoint_); }

}  // namespace engine
