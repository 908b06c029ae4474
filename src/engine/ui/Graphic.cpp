/*
 * Registers a graphic with the render system while it is enabled, and answers its questions about
 * drawing and picking. Draw order, clip and fade come from the Canvas, Mask and FadeGroup above
 * the object, looked up when asked, so no copy of their state is kept here. Picking tests the quad
 * of the rect's corners, then the clip, then the fade groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Mask.h"

namespace engine {

// A point is inside when it lies on the same side of all four edges. For the unit square, (2, 0.5)
// gives 0.5 at the bottom edge but -1 at the right edge, so it is outside.
bool QuadContains(const std::array<glm::vec2, 4>& quad, glm::vec2 p) {
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = quad[size_t(i)], b = quad[size_t((i + 1) % 4)];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // Skipping a zero lets points on the border count as inside; a point further along an
        // edge's line is still rejected by the other edges.
        if (cross == 0) continue;  // on an edge line
        if (sign == 0)
            sign = cross;
        else if ((cross > 0) != (sign > 0))
            return false;
    }
    // A quad squashed to a line or a point (a zero scale) covers nothing.
    const glm::vec2 d1 = quad[2] - quad[0], d2 = quad[3] - quad[1];
    return sign != 0 && (d1.x * d2.y - d1.y * d2.x) != 0;
}

void Graphic::OnEnable() { RenderSystem::Add(*this); }
void Graphic::OnDisable() { RenderSystem::Remove(*this); }

DrawSpace Graphic::Space() const {
    const Canvas* canvas = Canvas::Of(GetObject());
    return {true, canvas ? canvas->sortOrder : 0};
}

std::optional<glm::vec4> Graphic::Clip() const { return Mask::ClipOf(GetObject()); }

std::optional<RectBox> Graphic::LocalRect() const {
    auto* r = GetObject().GetComponent<UIRect>();
    if (!r) return std::nullopt;
    return r->LocalRect();
}

glm::vec3 Graphic::ToCanvas(glm::vec2 local) const {
    glm::vec3 p = GetTransform().TransformPoint({local.x, local.y, 0});
    // Any depth from the transform is dropped, which keeps the drawing flat in the canvas plane.
    p.z = 0;
    return p;
}

glm::vec4 Graphic::EffectiveColor() const {
    glm::vec4 c = color;
    c.a *= FadeGroup::Of(GetObject()).alpha;
    return c;
}

std::optional<glm::vec2> Graphic::ScreenCenter() const {
    auto* r = GetObject().GetComponent<UIRect>();
    if (!r || !Canvas::Of(GetObject())) return std::nullopt;
    const auto c = r->Corners();
    // The midpoint of two opposite corners is the centre even when the rect is rotated.
    return (c[0] + c[2]) * 0.5f;
}

bool Graphic::Covers(glm::vec2 screen) const {
    if (!raycastTarget || !Canvas::Of(GetObject())) return false;
    auto* r = GetObject().GetComponent<UIRect>();
    if (!r || !QuadContains(r->Corners(), screen)) return false;
    if (auto clip = Clip()) {
        // The clip holds its minimum corner and its size, not its maximum corner.
        const RectBox box{{clip->x, clip->y}, {clip->z, clip->w}};
        if (!box.Contains(screen)) return false;
    }
    return FadeGroup::Of(GetObject()).blocksRaycasts;
}

}  // namespace engine
