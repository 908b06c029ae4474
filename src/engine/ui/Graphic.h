#pragma once
// The base of what a canvas draws: a colour, a rect to fill, masks and fade groups above it, and picking.

#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;

class Graphic : public Component, public Drawable {
public:
    static void Describe(Type<Graphic>& type) {
        type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

    DrawLayer Layer() const override { return DrawLayer::UI; }
    int Order() const override { return drawIndex_; }
    float Depth() const override { return 0; }
    DrawSpace Space() const override;
    std::optional<glm::vec4> Clip() const override;
    /// Inside the rect as drawn, inside every mask above, and not under a fade group that blocks raycasts.
    bool Covers(glm::vec2 screen) const override;
    std::optional<glm::vec2> ScreenCenter() const override;
    Component& AsComponent() override { return *this; }

    /// The colour with every fade group's alpha above multiplied in.
    glm::vec4 EffectiveColor() const;
    /// The rect this graphic fills, in its own transform space; null without a UIRect.
    std::optional<RectBox> LocalRect() const;

    glm::vec4 color{1};
    bool raycastTarget = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Own-space points to canvas pixels through the object's transform.
    glm::vec3 ToCanvas(glm::vec2 local) const;

private:
    friend class UILayout;
    int drawIndex_ = 0;
};

/// True when a point lies inside the convex quad (any winding); false for a degenerate one.
bool QuadContains(const std::array<glm::vec2, 4>& quad, glm::vec2 p);

}  // namespace engine
