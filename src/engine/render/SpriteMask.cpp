/*
 * Decides which sprites a mask acts on, and writes the mask's quad into the stencil for
 * SpriteRenderer::Draw to test against.
 */
#include "engine/render/SpriteMask.h"

#include <array>
#include <utility>

#include "engine/render/gfx/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

bool SpriteMask::Affects(DrawLayer layer, int order) const {
    if (!isCustomRangeActive) return true;
    const auto at = std::pair(int(layer), order);
    // Pairs compare by layer first, then by order: a range from (Default, 2) to (Default, 5) takes
    // orders 3 to 5, and equal ends take nothing.
    return std::pair(int(backSortingLayer), backSortingOrder) < at &&
           at <= std::pair(int(frontSortingLayer), frontSortingOrder);
}

void SpriteMask::WriteShape(gfx::Renderer& renderer) const {
    if (!sprite || !sprite->texture) return;
    const glm::vec2 own = sprite->Size();
    const glm::vec2 lo = -sprite->pivot * own, hi = (glm::vec2(1) - sprite->pivot) * own;
    const Transform& t = GetTransform();
    const glm::u8vec4 white(255);
    const std::array<gfx::Vertex, 4> quad = {gfx::Vertex{t.TransformPoint({lo.x, lo.y, 0}), {0, 0}, white},
                                             gfx::Vertex{t.TransformPoint({hi.x, lo.y, 0}), {1, 0}, white},
                                             gfx::Vertex{t.TransformPoint({hi.x, hi.y, 0}), {1, 1}, white},
                                             gfx::Vertex{t.TransformPoint({lo.x, hi.y, 0}), {0, 1}, white}};
    // The renderer is left in Write, so the caller has to choose the next stencil state before
    // drawing anything meant to show.
    renderer.SetStencil(gfx::Stencil::Write, alphaCutoff);
    renderer.DrawQuad(*sprite->texture, quad);
}

}  // namespace engine
