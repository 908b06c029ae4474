/*
 * Draws sprites as textured quads and runs the walk that draws or records a whole frame. Enabled
 * sprites join the draw list held by the services; Walk takes that list in sorted order, sets
 * projection and clip for each entry, then calls its Draw. Corners gives the world quad that Draw
 * and ScreenCenter share, while Covers goes the other way, from a screen point back to a texture
 * pixel.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/render3d/MeshPass.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kScreenDepthRange = 1000;

// Clamped before scaling, since a float outside the byte's range has no defined conversion. The
// added half rounds to nearest: 0.5 becomes 127.5, then 128.
glm::u8vec4 ToBytes(const glm::vec4& c) { return glm::u8vec4(glm::clamp(c, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

// Runs even after OnDisable has already removed the drawable, so removing one that is no longer
// listed has to stay harmless.
Drawable::~Drawable() { RenderSystem::Remove(*this); }

void SpriteRenderer::OnEnable() { RenderSystem::Add(*this); }
void SpriteRenderer::OnDisable() { RenderSystem::Remove(*this); }

float SpriteRenderer::Depth() const { return GetTransform().Position().z; }

std::array<glm::vec3, 4> SpriteRenderer::Corners() const {
    // Both sides of `size` must be positive to count: (3, 0) falls back to the sprite's own size.
    const glm::vec2 own = size.x > 0 && size.y > 0 ? size : (sprite ? sprite->Size() : glm::vec2(0));
    const glm::vec2 pivot = sprite ? sprite->pivot : glm::vec2(0.5f);
    // The pivot lands on the transform's origin: a 2 x 1 sprite with pivot (0.5, 0) spans x -1 to
    // 1 and y 0 to 1.
    const glm::vec2 lo = -pivot * own, hi = (glm::vec2(1) - pivot) * own;
    const Transform& t = GetTransform();
    return {t.TransformPoint({lo.x, lo.y, 0}), t.TransformPoint({hi.x, lo.y, 0}), t.TransformPoint({hi.x, hi.y, 0}),
            t.TransformPoint({lo.x, hi.y, 0})};
}

void SpriteRenderer::Draw(gfx::Renderer& renderer) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    const auto corners = Corners();
    const glm::u8vec4 c = ToBytes(color);
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // Flipping swaps texture coordinates and leaves the corners alone, so the quad keeps its place
    // and winding.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    std::array<gfx::Vertex, 4> quad = {gfx::Vertex{corners[0], {u0, v0}, c}, gfx::Vertex{corners[1], {u1, v0}, c},
                                       gfx::Vertex{corners[2], {u1, v1}, c}, gfx::Vertex{corners[3], {u0, v1}, c}};
    if (maskInteraction == SpriteMaskInteraction::None) {
        renderer.DrawQuad(*sprite->texture, quad, blend);
        return;
    }
    // The shapes of the masks that act on it, then the sprite against them. Masked sprites are few, so the stencil
    // is written afresh for each.
    renderer.ClearStencil();
    for (const SpriteMask* mask : World::Current().FindComponents<SpriteMask>())
        if (mask->Affects(layer, order)) mask->WriteShape(renderer);
    renderer.SetStencil(maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? gfx::Stencil::Inside
                                                                                    : gfx::Stencil::Outside);
    renderer.DrawQuad(*sprite->texture, quad, blend);
    // Switched off again, or the next drawable would be tested against this sprite's masks.
    renderer.SetStencil(gfx::Stencil::Off);
}

std::optional<glm::vec2> SpriteRenderer::ScreenCenter() const {
    Camera* camera = Camera::Main();
    if (!camera || !sprite) return std::nullopt;
    const auto c = Corners();
    // Opposite corners average to the middle of the quad under any rotation, which is not the
    // pivot unless the pivot is central.
    return camera->WorldToScreen((c[0] + c[2]) * 0.5f);
}

bool SpriteRenderer::Covers(glm::vec2 screen) const {
    if (!raycastTarget) return false;
    Camera* camera = Camera::Main();
    if (!camera || !sprite) return false;
    // Shrunk to nothing on an axis, it covers nothing (the inverse would fold the whole screen onto its centre).
    const glm::vec3 scale = GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const glm::vec3 world = camera->ScreenToWorld(screen);
    // Testing in local space keeps the bounds an upright rectangle however the object is turned or
    // scaled.
    const glm::vec3 local = GetTransform().InverseTransformPoint(world);
    const glm::vec2 own = size.x > 0 && size.y > 0 ? size : sprite->Size();
    const glm::vec2 lo = -sprite->pivot * own, hi = (glm::vec2(1) - sprite->pivot) * own;
    if (local.x < lo.x || local.x > hi.x || local.y < lo.y || local.y > hi.y) return false;
    // Transparent pixels do not count: a round button is round.
    const auto& tex = *sprite->texture;
    // With x from -1 to 1 and a texture 100 wide, local x 0.5 gives 1.5 / 2 * 100 = pixel 75. The
    // right edge itself gives 100, which the clamp brings back to 99.
    const int px = std::clamp(int((local.x - lo.x) / own.x * float(tex.Width())), 0, tex.Width() - 1);
    const int py = std::clamp(int((local.y - lo.y) / own.y * float(tex.Height())), 0, tex.Height() - 1);
    constexpr int kAlphaThreshold = 16;
    return tex.AlphaAt(px, py) >= kAlphaThreshold;
}

void RenderSystem::Add(Drawable& d) { Services::Get().draw->Add(d); }
void RenderSystem::Remove(Drawable& d) {
    // Find rather than Get, because drawables can be destroyed while the services are going or
    // gone.
    if (Services* services = Services::Find(); services && services->draw) services->draw->Remove(d);
}
const std::vector<Drawable*>& RenderSystem::Sorted() { return Services::Get().draw->Sorted(); }

SortingGroup::SortingGroup() { Services::Get().draw->GroupMade(); }
SortingGroup::~SortingGroup() {
    if (Services* services = Services::Find(); services && services->draw) services->draw->GroupGone();
}

void RenderSystem::Draw(gfx::Renderer& renderer, glm::ivec2 framebuffer) { Walk(renderer, framebuffer, nullptr); }

void RenderSystem::Record(gfx::Renderer& renderer, glm::ivec2 framebuffer, gfx::FrameRecord& record) {
    Walk(renderer, framebuffer, &record);
}

// Draw and Record share this one walk, so a record follows the same order, projections and clips
// as the drawn frame. The clear colour comes from the first camera, the world's view from the main
// one.
void RenderSystem::Walk(gfx::Renderer& renderer, glm::ivec2 framebuffer, gfx::FrameRecord* record) {
    Camera* camera = Camera::Main();
    Camera* first = Camera::First();
    const glm::vec4 clear = first ? first->background : glm::vec4(0, 0, 0, 1);
    if (record)
        renderer.BeginRecording(framebuffer, clear, *record);
    else
        renderer.BeginFrame(framebuffer, clear);
    // 3D cameras draw first, beneath the 2D world and the UI.
    render3d::MeshPass::Draw(renderer, framebuffer);
    // Screen spaces map virtual pixels onto the framebuffer; the renderer flushes only when the projection or
    // clip actually changes, so runs of one space still batch.
    const float toFramebuffer = float(framebuffer.y) / Screen::kHeight;
    // The height is always Screen::kHeight virtual pixels and the width follows the framebuffer's
    // shape, with y running upwards from 0 at the bottom.
    const glm::mat4 screen = glm::ortho(0.f, float(framebuffer.x) / toFramebuffer, 0.f, Screen::kHeight,
                                        -kScreenDepthRange, kScreenDepthRange);
    for (Drawable* d : Sorted()) {
        const DrawSpace space = d->Space();
        // Without a main camera the world is skipped, but screen spaces still draw.
        if (!space.screen && !camera) continue;
        renderer.SetViewProjection(space.screen ? screen : camera->ViewProjection());
        std::optional<gfx::IRect> clip;
        if (auto c = d->Clip()) {
            const glm::vec4 px = *c * toFramebuffer;
            // Rounded outwards so no partly covered pixel is cut: at scale 1.5, x 1 and width 3
            // become 1.5 to 6, clipped as 1 to 6.
            const int x0 = int(std::floor(px.x)), y0 = int(std::floor(px.y));
            const int x1 = int(std::ceil(px.x + px.z)), y1 = int(std::ceil(px.y + px.w));
            clip = gfx::IRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        // Set for every drawable, even to none, so that a clip never carries over to the next one.
        renderer.SetClip(clip);
        d->Draw(renderer);
    }
    renderer.EndFrame();
}

}  // namespace engine
