/*
 * Turns the sizes of a group's children into positions, in a space with y up and its origin at the
 * group's lower left. Arrange drives a pass: it gathers the children, lets the virtual Fit resize
 * the group's own rect, then asks the virtual Place for a lower-left corner per size and writes
 * the results back. Sizes, corners and children are matched by index, so an override of Place must
 * return one corner per size in the same order.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

void LayoutGroup::Arrange(glm::vec2 ownSize) {
    std::vector<UIRect*> children;
    for (Object* child : GetTransform().ChildObjects()) {
        // Children that are inactive or have no UIRect take no slot, so they leave no gap in the
        // layout.
        if (!child->ActiveSelf()) continue;
        if (auto* r = child->GetComponent<UIRect>()) children.push_back(r);
    }
    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    for (UIRect* r : children) sizes.push_back(r->sizeDelta);
    // Fit may change the group's rect but not ownSize, so Place works with the size the caller
    // passed in.
    Fit(sizes);
    const std::vector<glm::vec2> corners = Place(sizes, ownSize);
    for (size_t i = 0; i < children.size(); ++i) {
        UIRect& r = *children[i];
        r.anchorMin = r.anchorMax = glm::vec2(0);
        // The position is that of the pivot, not the corner: corner (10, 20), size (100, 40) and
        // pivot (0.5, 0.5) give (60, 40).
        r.anchoredPosition = corners[i] + r.pivot * sizes[i];
    }
}

RectBox LayoutGroup::Inner(glm::vec2 ownSize) const {
    const glm::vec2 min{padding.x, padding.w};
    // Padding larger than the rect leaves a room of size zero, not a negative one.
    return {min, glm::max(glm::vec2(0), ownSize - glm::vec2(padding.x + padding.y, padding.z + padding.w))};
}

std::vector<glm::vec2> HorizontalLayoutGroup::Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const {
    const RectBox inner = Inner(ownSize);
    const glm::vec2 align = AlignmentFraction(childAlignment);
    // The empty case stands apart because size() - 1 is unsigned and would wrap to a huge gap
    // count.
    float total = sizes.empty() ? 0 : spacing * float(sizes.size() - 1);
    for (glm::vec2 s : sizes) total += s.x;
    // Three children 50 wide with spacing 10 total 170; in 300 of room, align.x 0.5 starts them 65
    // in. A row wider than the room makes the remainder negative, so it spills over the edges
    // according to the alignment.
    float x = inner.min.x + (inner.size.x - total) * align.x;
    std::vector<glm::vec2> out;
    for (glm::vec2 s : sizes) {
        out.push_back({x, inner.min.y + (inner.size.y - s.y) * align.y});
        x += s.x + spacing;
    }
    return out;
}

void HorizontalLayoutGroup::Fit(const std::vector<glm::vec2>& sizes) {
    if (!fitWidth) return;
    auto* own = GetObject().GetComponent<UIRect>();
    if (!own) return;
    float total = padding.x + padding.y + (sizes.empty() ? 0 : spacing * float(sizes.size() - 1));
    for (glm::vec2 s : sizes) total += s.x;
    // Never narrower than the parent, so that a short row keeps its alignment inside a scroll view.
    if (auto* parent = GetTransform().Parent())
        if (auto* view = parent->GetObject().GetComponent<UIRect>()) total = std::max(total, view->Rect().size.x);
    // The width is the content's whatever the anchors: a stretched rect gets its own size back.
    own->anchorMax.x = own->anchorMin.x;
    own->sizeDelta.x = total;
}

// Takes at least the parent's height, so a short column still has spare room to be aligned in.
void VerticalLayoutGroup::Fit(const std::vector<glm::vec2>& sizes) {
    if (!fitHeight) return;
    auto* own = GetObject().GetComponent<UIRect>();
    if (!own) return;
    float total = padding.z + padding.w + (sizes.empty() ? 0 : spacing * float(sizes.size() - 1));
    for (glm::vec2 s : sizes) total += s.y;
    if (auto* parent = GetTransform().Parent())
        if (auto* view = parent->GetObject().GetComponent<UIRect>()) total = std::max(total, view->Rect().size.y);
    // With both anchors equal on y, sizeDelta.y is the full height and not a difference from the
    // parent's.
    own->anchorMax.y = own->anchorMin.y;
    own->sizeDelta.y = total;
}

std::vector<glm::vec2> VerticalLayoutGroup::Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const {
    const RectBox inner = Inner(ownSize);
    const glm::vec2 align = AlignmentFraction(childAlignment);
    // A block of 100 in 300 of room starts at the inner top when align.y is 1, and 200 below it
    // when align.y is 0, so that it ends at the bottom.
    float total = sizes.empty() ? 0 : spacing * float(sizes.size() - 1);
    for (glm::vec2 s : sizes) total += s.y;
    // From the top down: the first child's top edge sits where the block starts.
    float top = inner.Max().y - (inner.size.y - total) * (1 - align.y);
    std::vector<glm::vec2> out;
    for (glm::vec2 s : sizes) {
        out.push_back({inner.min.x + (inner.size.x - s.x) * align.x, top - s.y});
        top -= s.y + spacing;
    }
    return out;
}

std::vector<glm::vec2> GridLayoutGroup::Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const {
    const RectBox inner = Inner(ownSize);
    const glm::vec2 align = AlignmentFraction(childAlignment);
    const int count = int(sizes.size());
    int cols = columns;
    if (cols <= 0) {
        // The last column has no gap after it, so one spacing is added to the width before
        // dividing: 320 of room with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A
        // step of zero or less falls back to one column.
        const float step = cellSize.x + spacing.x;
        cols = step > 0 ? std::max(1, int(std::floor((inner.size.x + spacing.x) / step))) : 1;
    }
    // Capped at the child count so that the block is only as wide as the columns in use and aligns
    // by that width. The floor of 1 keeps the divisions below valid with no children.
    cols = std::max(1, std::min(cols, std::max(count, 1)));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + cols - 1) / cols;
    const glm::vec2 block{float(cols) * cellSize.x + float(cols - 1) * spacing.x,
                          float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * spacing.y};
    const float left = inner.min.x + (inner.size.x - block.x) * align.x;
    const float top = inner.Max().y - (inner.size.y - block.y) * (1 - align.y);
    std::vector<glm::vec2> out;
    for (int i = 0; i < count; ++i) {
        const int col = i % cols, row = i / cols;
        // Each child sits centred in its cell.
        const glm::vec2 cell{left + float(col) * (cellSize.x + spacing.x),
                             top - float(row + 1) * cellSize.y - float(row) * spacing.y};
        out.push_back(cell + (cellSize - sizes[size_t(i)]) * 0.5f);
    }
    return out;
}

// First fit, with the search restarted at column 0 for each tile. With 2 rows, spans (2,1), (1,1),
// (1,2), (1,1) land at (0,0), (0,1), (2,0), (1,1): the last one fills the hole the tall tile had
// to skip.
std::vector<glm::ivec2> PackedLayoutGroup::Pack(const std::vector<glm::ivec2>& spans, int rows) {
    rows = std::max(1, rows);
    std::vector<std::vector<bool>> taken;  // [column][row]
    auto free = [&](int col, int row, glm::ivec2 span) {
        // This check comes first because it also keeps the row index below within each column's
        // bits.
        if (row + span.y > rows) return false;
        for (int c = col; c < col + span.x; ++c)
            for (int r = row; r < row + span.y; ++r)
                if (c < int(taken.size()) && taken[size_t(c)][size_t(r)]) return false;
        return true;
    };
    std::vector<glm::ivec2> out;
    for (glm::ivec2 span : spans) {
        // A span taller than the band would fit nowhere and the search below would not end.
        span = glm::clamp(span, glm::ivec2(1), glm::ivec2(1 << 16, rows));
        glm::ivec2 at{0, 0};
        // Needs no upper bound: columns past the end of `taken` count as empty, so a clamped tile
        // fits there at the latest.
        for (int col = 0;; ++col) {
            int row = 0;
            while (row < rows && !free(col, row, span)) ++row;
            if (row < rows) {
                at = {col, row};
                break;
            }
        }
        while (int(taken.size()) < at.x + span.x) taken.emplace_back(size_t(rows), false);
        for (int c = at.x; c < at.x + span.x; ++c)
            for (int r = at.y; r < at.y + span.y; ++r) taken[size_t(c)][size_t(r)] = true;
        out.push_back(at);
    }
    return out;
}

// With cells of 100 and spacing 10, a tile 210 wide gives 220 / 110 = 2 cells. Sizes in between
// round to the nearest span, and the step is held at 1 or more so that the division stays valid.
std::vector<glm::ivec2> PackedLayoutGroup::Spans(const std::vector<glm::vec2>& sizes) const {
    std::vector<glm::ivec2> spans;
    for (glm::vec2 s : sizes) {
        const glm::vec2 step = cellSize + spacing;
        // A tile of n cells covers n cells and the n - 1 gaps between them.
        spans.push_back(glm::max(glm::ivec2(1), glm::ivec2(glm::round((s + spacing) / glm::max(step, glm::vec2(1))))));
    }
    return spans;
}

std::vector<glm::vec2> PackedLayoutGroup::Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const {
    const RectBox inner = Inner(ownSize);
    // Fit packs the same spans with the same row count, so the width it sets matches these cells.
    const std::vector<glm::ivec2> cells = Pack(Spans(sizes), rows);
    const glm::vec2 step = cellSize + spacing;
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < sizes.size(); ++i)
        out.push_back(
            {inner.min.x + float(cells[i].x) * step.x, inner.Max().y - float(cells[i].y) * step.y - sizes[i].y});
    return out;
}

void PackedLayoutGroup::Fit(const std::vector<glm::vec2>& sizes) {
    if (!fitWidth) return;
    auto* own = GetObject().GetComponent<UIRect>();
    if (!own) return;
    const auto spans = Spans(sizes);
    const auto cells = Pack(spans, rows);
    int columns = 0;
    // The band ends at the furthest right edge of the tiles, which need not be the last tile's,
    // since later ones may fill earlier holes.
    for (size_t i = 0; i < cells.size(); ++i) columns = std::max(columns, cells[i].x + spans[i].x);
    float total = padding.x + padding.y + float(columns) * cellSize.x + float(std::max(columns - 1, 0)) * spacing.x;
    if (auto* parent = GetTransform().Parent())
        if (auto* view = parent->GetObject().GetComponent<UIRect>()) total = std::max(total, view->Rect().size.x);
    own->anchorMax.x = own->anchorMin.x;
    own->sizeDelta.x = total;
}

}  // namespace engine
