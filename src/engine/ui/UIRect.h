#pragma once
// A rectangle laid out inside its parent's by anchors, pivot, position and size; the UI's transform.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where content sits inside a box: rows from the top, columns from the left.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The fraction (0, 0.5 or 1) of the free room that goes before the content, per axis, counted from the bottom left.
glm::vec2 AlignmentFraction(Alignment alignment);

/// An axis-aligned rectangle: min corner and size.
struct RectBox {
    glm::vec2 min{0};
    glm::vec2 size{0};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const RectBox&) const = default;
};

class UIRect : public Component {
public:
    static void Describe(Type<UIRect>& type) {
        type.Field("anchorMin", &UIRect::anchorMin)
            .Field("anchorMax", &UIRect::anchorMax)
            .Field("pivot", &UIRect::pivot)
            .Field("anchoredPosition", &UIRect::anchoredPosition)
            .Field("sizeDelta", &UIRect::sizeDelta)
            .Field("maxSize", &UIRect::maxSize);
    }

    /// The anchor maths: the rect that anchors, pivot, position and size give inside a parent rect.
    static RectBox Place(const RectBox& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                         glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

    /// In canvas pixels, as of the last layout, before the transforms' scale and rotation.
    const RectBox& Rect() const { return rect_; }
    /// The rect in the object's own transform space: the pivot is the origin.
    RectBox LocalRect() const { return {-pivot * rect_.size, rect_.size}; }
    /// The rect's corners through the transform, in canvas pixels: bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec2, 4> Corners() const;
    /// Lays out this rect and everything beneath it again inside the parent rect it had, at once.
    void Relayout();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};
    /// A rect stretched with its parent grows no larger than this on an axis, shrinking about its pivot; 0 leaves
    /// the axis free.
    glm::vec2 maxSize{0};

private:
    friend class UILayout;
    RectBox rect_;
    RectBox parentRect_;
    glm::vec2 parentPivotPoint_{0};
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::Alignment, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                 "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")
