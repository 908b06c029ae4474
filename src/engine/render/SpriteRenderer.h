#pragma once
// Draws a sprite on its object's transform, in a draw layer and order.

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/data/Type.h"
#include "engine/render/DrawLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Which projection a drawable draws with: the main camera's world, or a canvas's virtual screen pixels.
/// Screen spaces draw after (above) the world, in ascending sort order.
struct DrawSpace {
    bool screen = false;
    int sortOrder = 0;  // among screen spaces
    bool operator==(const DrawSpace&) const = default;
};

/// What the draw stage sorts: every visible drawable gives its space, layer, order and depth.
class Drawable {
public:
    /// Leaves the draw list, so a world torn down without disable hooks leaves nothing dangling behind.
    virtual ~Drawable();
    virtual void Draw(gfx::Renderer& renderer) = 0;
    virtual DrawLayer Layer() const = 0;
    virtual int Order() const = 0;
    virtual float Depth() const = 0;
    /// True when a screen point (virtual pixels) falls on what it draws; for picking.
    virtual bool Covers(glm::vec2 /*screen*/) const { return false; }
    /// The middle of what it draws, in virtual screen pixels; none when it cannot tell.
    virtual std::optional<glm::vec2> ScreenCenter() const { return std::nullopt; }
    virtual DrawSpace Space() const { return {}; }
    /// A scissor rectangle in virtual screen pixels (x, y, width, height), or none.
    virtual std::optional<glm::vec4> Clip() const { return std::nullopt; }
    virtual Component& AsComponent() = 0;
};

/// Draws everything beneath it as one unit in the draw order: outsiders sort against the group's layer and order.
/// With `overCanvases`, the unit still draws in the world's view but among the screen spaces, just above the
/// canvases whose sort order is at most `canvasOrder` (a hint in the world that must show over a game's panels).
class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;
    static void Describe(Type<SortingGroup>& type) {
        type.Field("layer", &SortingGroup::layer)
            .Field("order", &SortingGroup::order)
            .Field("overCanvases", &SortingGroup::overCanvases)
            .Field("canvasOrder", &SortingGroup::canvasOrder);
    }
    DrawLayer layer = DrawLayer::Default;
    int order = 0;
    bool overCanvases = false;
    int canvasOrder = 0;
};

/// Whether a sprite shows everywhere, or only inside or outside the sprite masks that act on its layer and order.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component, public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type) {
        type.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("layer", &SpriteRenderer::layer)
            .Field("order", &SpriteRenderer::order)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Field("size", &SpriteRenderer::size)
            .Field("blend", &SpriteRenderer::blend)
            .Field("raycastTarget", &SpriteRenderer::raycastTarget)
            .Field("maskInteraction", &SpriteRenderer::maskInteraction);
    }

    void Draw(gfx::Renderer& renderer) override;
    DrawLayer Layer() const override { return layer; }
    int Order() const override { return order; }
    float Depth() const override;
    bool Covers(glm::vec2 screen) const override;
    std::optional<glm::vec2> ScreenCenter() const override;
    Component& AsComponent() override { return *this; }

    /// The four world-space corners: bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec3, 4> Corners() const;

    std::shared_ptr<const Sprite> sprite;
    glm::vec4 color{1};
    DrawLayer layer = DrawLayer::Default;
    int order = 0;
    bool flipX = false;
    bool flipY = false;
    /// Drawn size in units for nine-sliced sprites; zero draws the sprite at its own size.
    glm::vec2 size{0};
    /// How it mixes with what is beneath: Alpha, Additive (glows, sparkles) or Multiply (shade).
    gfx::Blend blend = gfx::Blend::Alpha;
    /// False for what only shows (a hint, a glow): the finger goes through it to what lies below.
    bool raycastTarget = true;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Collects what is visible and draws it back to front each frame.
class RenderSystem {
public:
    static void Add(Drawable& d);
    static void Remove(Drawable& d);
    /// Visible drawables, back to front: the world first, then each screen space (kept between calls).
    static const std::vector<Drawable*>& Sorted();
    static void Draw(gfx::Renderer& renderer, glm::ivec2 framebuffer);
    /// What Draw would draw now, written down instead (see Renderer::BeginRecording).
    static void Record(gfx::Renderer& renderer, glm::ivec2 framebuffer, gfx::FrameRecord& record);

private:
    static void Walk(gfx::Renderer& renderer, glm::ivec2 framebuffer, gfx::FrameRecord* record);
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::gfx::Blend, "Alpha", "Additive", "Multiply")
GILVO_ENUM_NAMES(engine::SpriteMaskInteraction, "None", "VisibleInsideMask", "VisibleOutsideMask")
