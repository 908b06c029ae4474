#pragma once
// Stamps the brush into a trace's reveal mask through a command buffer.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/paint/StampMesh.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"

namespace Arclet {

/// The brush material that writes into the reveal mask.
struct TraceBrush {
    engine::Material Brush{nullptr, glm::vec4(1), engine::RasterBlend::Max};
    const engine::Material& BrushMaterial() const { return Brush; }
    void SetBrushTexture(std::shared_ptr<const engine::gfx::Texture> texture) { Brush.texture = std::move(texture); }
};

/// Draws stamps (one per mask pixel along lines) into the mask, all the stamps of one draw in as few meshes as fit.
class TraceBrushRenderer {
public:
    void Init(int quality, engine::Material brush);
    void SetBrushScale(glm::vec2 scale) { brushScale_ = scale; }
    void SetImage(glm::vec2 imageSize) { imageSize_ = imageSize; }
    void SetTexture(std::shared_ptr<engine::RenderTexture> target) { target_ = std::move(target); }
    void SetBrushMaterial(engine::Material brush) { brush_ = std::move(brush); }
    /// Once a frame: clears a fresh mask, then runs the per-frame action.
    void Tick(uint64_t frame);
    void Fill();
    void Clear() { isFirstFrame = true; }
    void DrawHole(glm::vec2 position);
    void DrawLine(glm::vec2 start, glm::vec2 end);
    void DrawLines(const std::vector<glm::vec2>& points);
    /// The image-pixel rectangle (x0, y0, x1, y1) drawn since the last call; empty when nothing was.
    glm::vec4 TakeDrawn();
    /// Stamps in the last draw, for checks.
    size_t LastStamps() const { return lastStamps_; }

    std::function<void()> OnUpdate;
    bool isFirstFrame = true;

private:
    glm::vec2 StampSize() const;
    void Grow(glm::vec2 at);
    void Execute(engine::paint::StampMesh& stamps);

    engine::Material brush_;
    std::shared_ptr<engine::RenderTexture> target_;
    engine::CommandBuffer commandBuffer_{"ObjectRenderer"};
    glm::vec2 brushScale_{1};
    glm::vec2 imageSize_{1};
    uint64_t lastFrameId_ = ~uint64_t(0);
    int renderTextureQuality_ = 1;
    size_t lastStamps_ = 0;
    glm::vec4 drawn_{1e9f, 1e9f, -1e9f, -1e9f};
};

}  // namespace Arclet
