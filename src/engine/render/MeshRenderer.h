#pragma once
// Draws a run-time mesh on its object's transform, in a draw layer and order.

#include <memory>

#include "engine/data/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

/// The mesh comes from code (a generator fills it); the look from content: a sprite's texture, or a texture set in
/// code (a render texture's, say), tinted by `color`.
class MeshRenderer : public Component, public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type) {
        type.Field("sprite", &MeshRenderer::sprite)
            .Field("color", &MeshRenderer::color)
            .Field("layer", &MeshRenderer::layer)
            .Field("order", &MeshRenderer::order)
            .Field("blend", &MeshRenderer::blend);
    }

    void Draw(gfx::Renderer& renderer) override;
    DrawLayer Layer() const override { return layer; }
    int Order() const override { return order; }
    float Depth() const override;
    bool Covers(glm::vec2 screen) const override;
    std::optional<glm::vec2> ScreenCenter() const override;
    Component& AsComponent() override { return *this; }

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const gfx::Texture> texture;  // wins over the sprite when set
    std::shared_ptr<const Sprite> sprite;
    glm::vec4 color{1};
    DrawLayer layer = DrawLayer::Default;
    int order = 0;
    gfx::Blend blend = gfx::Blend::Alpha;

protected:
    void OnEnable() override { RenderSystem::Add(*this); }
    void OnDisable() override { RenderSystem::Remove(*this); }

private:
    std::vector<gfx::Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
