#pragma once
// A picture that meshes are drawn into (masks, stamps): one 8-bit channel or RGBA8, read back at any time.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/gfx/Texture.h"

namespace engine {

enum class RenderTextureFormat { R8, RGBA8 };

/// Drawn into by command buffers on the CPU, so what was drawn is exact and readable the moment a buffer has run;
/// shown through a texture that follows it (a one-channel picture shows as white with that channel as alpha).
class RenderTexture {
public:
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::R8);

    int Width() const { return width_; }
    int Height() const { return height_; }
    RenderTextureFormat Format() const { return format_; }
    int Channels() const { return format_ == RenderTextureFormat::R8 ? 1 : 4; }

    /// Every pixel to a colour (only red counts for one channel).
    void Clear(glm::vec4 color);
    /// Readback: rows bottom-up, `Channels()` bytes a pixel.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    uint8_t* Edit() { return pixels_.data(); }
    /// What drawing touched, so the texture that shows it uploads only that part.
    void MarkChanged(int x0, int y0, int x1, int y1);
    /// The picture as a texture for sprites and materials, brought up to date with what was drawn.
    const std::shared_ptr<gfx::Texture>& AsTexture();

private:
    int width_;
    int height_;
    RenderTextureFormat format_;
    std::vector<uint8_t> pixels_;
    std::shared_ptr<gfx::Texture> texture_;
    int changed_[4] = {0, 0, 0, 0};
};

}  // namespace engine
