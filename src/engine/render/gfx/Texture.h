#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::gfx {

namespace detail {
struct TextureGl;
}

/// An RGBA8 image. The pixels stay on the CPU (straight alpha, rows bottom-up) and are uploaded, premultiplied,
/// on first use in a GL context and again after they change or the context is replaced.
class Texture {
public:
    static std::shared_ptr<Texture> Load(const std::filesystem::path& png, std::string* error);
    /// Rows bottom-up, straight alpha. Throws std::invalid_argument unless the size is positive and matches.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    Texture(int width, int height, std::vector<uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    /// Same size as before (throws std::invalid_argument otherwise); uploaded again on next use.
    void SetPixels(std::vector<uint8_t> rgba);
    /// Clamp by default. Filtering is linear, with mipmaps unless turned off.
    void SetRepeat(bool repeat);
    bool Repeats() const { return repeat_; }
    /// On by default. Pictures replaced every frame (films) go without: making mipmaps costs more than drawing them.
    void SetMipmaps(bool mipmaps);
    bool HasMipmaps() const { return mipmaps_; }

private:
    friend struct detail::TextureGl;

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    bool repeat_ = false;
    bool mipmaps_ = true;

    // GL side, touched only from the drawing thread.
    mutable unsigned glName_ = 0;
    mutable uint64_t glContext_ = 0;  // the context the name belongs to; 0 for none
    mutable bool pixelsDirty_ = true;
    mutable bool wrapDirty_ = true;
};

}  // namespace engine::gfx
