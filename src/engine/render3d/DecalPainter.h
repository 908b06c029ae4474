#pragma once
// Paints on a mesh: stamps a tinted brush shape into the texture of one submesh where the finger's ray meets the
// object's mesh collider.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::render3d {

/// The texture is a CPU-side copy of the submesh's material (its colour baked in), uploaded at most once a frame.
class DecalPainter : public Component, public PointerDownHandler, public DragHandler {
public:
    static void Describe(engine::Type<DecalPainter>& type);

    /// Stamps the brush centred on a texture coordinate.
    void Stamp(glm::vec2 uv);
    /// Stamps where a screen point (virtual pixels) meets this object, seen through the topmost 3D camera; false
    /// when the point misses it.
    bool StampAtScreen(glm::vec2 screen);
    /// Back to the texture it started with.
    void Clear();
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    int TextureSize() const { return size_; }

    void OnPointerDown(PointerEvent& e) override {
        last_ = glm::vec2(-1);  // a new stroke
        if (StampAtScreen(e.position)) onStroke.Raise();
    }
    void OnDrag(PointerEvent& e) override;

    std::shared_ptr<const Sprite> brush;  // its alpha is the shape; none: a soft round dot
    glm::vec4 color{0.85f, 0.15f, 0.1f, 1};
    float brushSize = 0.08f;  // diameter, in texture coordinates
    int submesh = 0;
    int textureSize = 512;
    /// Raised when a touch starts a stroke on the mesh, for the sound and motion that answer it.
    engine::EventList<> onStroke;

protected:
    void LateUpdate() override;

private:
    void TakeOver();
    float BrushAlpha(glm::vec2 at) const;  // at in [0, 1]^2 across the brush

    std::vector<uint8_t> pixels_, original_;
    std::shared_ptr<gfx::Texture> texture_;
    int size_ = 0;
    bool dirty_ = false;
    glm::vec2 last_{-1};
};

}  // namespace engine::render3d
