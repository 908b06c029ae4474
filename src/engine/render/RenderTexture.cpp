/*
 * Keeps the picture in a CPU buffer and copies it to a display texture only when asked. Drawing
 * and clearing grow one changed rectangle; AsTexture copies that rectangle and empties it. Bytes
 * written through Edit therefore show up only once MarkChanged has covered them.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format)
    : width_(width), height_(height), format_(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a render texture's size must be positive");
    pixels_.assign(size_t(width) * size_t(height) * size_t(Channels()), 0);
    // The new texture starts as all zeros, but an empty one-channel picture must show as white
    // with alpha 0, so the first copy has to cover everything.
    MarkChanged(0, 0, width, height);
}

void RenderTexture::Clear(glm::vec4 color) {
    const glm::u8vec4 c(glm::round(glm::clamp(color, 0.f, 1.f) * 255.f));
    if (format_ == RenderTextureFormat::R8) {
        std::fill(pixels_.begin(), pixels_.end(), c.r);
    } else {
        for (size_t i = 0; i < pixels_.size(); i += 4)
            pixels_[i] = c.r, pixels_[i + 1] = c.g, pixels_[i + 2] = c.b, pixels_[i + 3] = c.a;
    }
    MarkChanged(0, 0, width_, height_);
}

void RenderTexture::MarkChanged(int x0, int y0, int x1, int y1) {
    gfx::GrowChanged(changed_, x0, y0, x1, y1, width_, height_);
}

const std::shared_ptr<gfx::Texture>& RenderTexture::AsTexture() {
    if (!texture_) {
        texture_ = gfx::Texture::FromPixels(width_, height_, std::vector<uint8_t>(size_t(width_) * height_ * 4, 0));
        texture_->SetMipmaps(false);
    }
    // An empty rectangle means nothing has changed since the last copy.
    if (changed_[0] >= changed_[2]) return texture_;
    uint8_t* out = texture_->EditPixels();
    for (int y = changed_[1]; y < changed_[3]; ++y)
        for (int x = changed_[0]; x < changed_[2]; ++x) {
            const size_t i = size_t(y) * width_ + x;
            uint8_t* o = out + i * 4;
            if (format_ == RenderTextureFormat::R8) {
                o[0] = o[1] = o[2] = 255;
                o[3] = pixels_[i];
            } else {
                std::copy_n(pixels_.data() + i * 4, 4, o);
            }
        }
    // The rectangle is stored as two corners but passed on as corner and size: 2, 3 to 10, 8
    // becomes 2, 3, 8, 5.
    texture_->MarkChanged(changed_[0], changed_[1], changed_[2] - changed_[0], changed_[3] - changed_[1]);
    changed_[0] = changed_[1] = changed_[2] = changed_[3] = 0;
    return texture_;
}

}  // namespace engine
