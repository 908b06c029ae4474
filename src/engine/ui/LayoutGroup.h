#pragma once
// Layout groups place their children's rects in a row, a column or a grid; the children keep their own sizes.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

/// The shared part: padding, child alignment, and which children take part.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type) {
        type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
    }

    /// Sets the anchors and positions of the children's rects inside the group's own rect size.
    void Arrange(glm::vec2 ownSize);

    glm::vec4 padding{0};  // left, right, top, bottom
    Alignment childAlignment = Alignment::UpperLeft;

protected:
    /// Lower-left corners, in the group's rect from its lower left, one for each child's size.
    virtual std::vector<glm::vec2> Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const = 0;
    /// Resizes the group's own rect to its children where the group asks for it.
    virtual void Fit(const std::vector<glm::vec2>& /*sizes*/) {}
    /// The room inside the padding: min corner and size.
    RectBox Inner(glm::vec2 ownSize) const;
};

/// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<HorizontalLayoutGroup>& type) {
        type.Base<LayoutGroup>()
            .Field("spacing", &HorizontalLayoutGroup::spacing)
            .Field("fitWidth", &HorizontalLayoutGroup::fitWidth);
    }
    float spacing = 0;
    /// The group's own width follows its children (the content of a scroll view).
    bool fitWidth = false;

protected:
    std::vector<glm::vec2> Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const override;
    void Fit(const std::vector<glm::vec2>& sizes) override;
};

/// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<VerticalLayoutGroup>& type) {
        type.Base<LayoutGroup>()
            .Field("spacing", &VerticalLayoutGroup::spacing)
            .Field("fitHeight", &VerticalLayoutGroup::fitHeight);
    }
    float spacing = 0;
    /// The group's own height follows its children (the content of an up-and-down scroll view).
    bool fitHeight = false;

protected:
    std::vector<glm::vec2> Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const override;
    void Fit(const std::vector<glm::vec2>& sizes) override;
};

/// Children in equal cells, row by row from the top left; a column count of 0 fits as many as the width takes.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type) {
        type.Base<LayoutGroup>()
            .Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("columns", &GridLayoutGroup::columns);
    }
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    int columns = 0;

protected:
    std::vector<glm::vec2> Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const override;
};

/// Tiles of mixed sizes (whole multiples of a unit cell) packed column by column into a band `rows` cells high,
/// each in the first free place from the left, top first, so a wide tile never leaves a hole that a small one after it
/// could fill. With `fitWidth` the group's own width follows the packed band (the content of a sideways scroll view).
class PackedLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<PackedLayoutGroup>& type) {
        type.Base<LayoutGroup>()
            .Field("cellSize", &PackedLayoutGroup::cellSize)
            .Field("spacing", &PackedLayoutGroup::spacing)
            .Field("rows", &PackedLayoutGroup::rows)
            .Field("fitWidth", &PackedLayoutGroup::fitWidth);
    }
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    int rows = 2;
    bool fitWidth = false;

    /// The cell (column, row from the top) of each tile's top-left corner, for tiles of these sizes in cells;
    /// a tile taller than the band is placed as if it were as tall as the band.
    static std::vector<glm::ivec2> Pack(const std::vector<glm::ivec2>& spans, int rows);

protected:
    std::vector<glm::vec2> Place(const std::vector<glm::vec2>& sizes, glm::vec2 ownSize) const override;
    void Fit(const std::vector<glm::vec2>& sizes) override;

private:
    std::vector<glm::ivec2> Spans(const std::vector<glm::vec2>& sizes) const;
};

}  // namespace engine
