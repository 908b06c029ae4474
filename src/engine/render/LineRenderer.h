#pragma once
// Draws a polyline of a set width: strokes, trails and paths.

#include <functional>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handle.h"

namespace engine::path {
class Path;
}

namespace engine {

/// A strip along world points, two vertices a point (left then right of the direction of travel), with mitred
/// corners; each point's width and colour come from its place along the strip, 0 at the first point and 1 at the last.
/// Repeated points are dropped; fewer than two points make no strip.
std::vector<gfx::Vertex> StripAlong(const std::vector<glm::vec3>& points, bool loop,
                                    const std::function<float(float)>& widthAt,
                                    const std::function<glm::vec4(float)>& colorAt);
/// Draws a strip from StripAlong, the sprite stretched along it (white when none).
void DrawStrip(gfx::Renderer& renderer, const std::vector<gfx::Vertex>& strip, const Sprite* sprite);

/// A strip of `width` along its points, with mitred corners (bevelled where they would grow long), coloured from
/// `color` to `endColor` along its length. When `path` is set the points come from that path each frame.
class LineRenderer : public Component, public Drawable {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(gfx::Renderer& renderer) override;
    DrawLayer Layer() const override { return layer; }
    int Order() const override { return order; }
    float Depth() const override;
    Component& AsComponent() override { return *this; }

    void SetPositions(std::vector<glm::vec3> positions) { points = std::move(positions); }
    /// The strip as drawn: two vertices a point (left then right of the direction of travel), in world space.
    std::vector<gfx::Vertex> BuildStrip() const;

    std::vector<glm::vec3> points;
    bool useWorldSpace = false;  // points are world positions rather than the object's local ones
    bool loop = false;
    float width = 0.1f;
    glm::vec4 color{1};
    glm::vec4 endColor{1};
    std::shared_ptr<const Sprite> sprite;  // stretched along the line; white when none
    DrawLayer layer = DrawLayer::Default;
    int order = 0;
    Handle<path::Path> path;

protected:
    void OnEnable() override { RenderSystem::Add(*this); }
    void OnDisable() override { RenderSystem::Remove(*this); }

private:
    std::vector<glm::vec3> WorldPoints() const;
};

}  // namespace engine
