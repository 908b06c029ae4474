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
    /// Clamp by default. Filtering is always linear, with mipmaps unless they are turned off.
    void SetRepeat(bool repeat);
    bool Repeats() const { return repeat_; }
    /// Pictures that change every frame (painting) upload faster without mipmaps.
    void SetMipmaps(bool mipmaps);
    bool HasMipmaps() const { return mipmaps_; }
    /// In-place editing: only the rectangle named in MarkChanged is uploaded again, so a brush stamp does not
    /// re-send a whole page. Rows bottom-up, straight alpha; the size must not change.
    uint8_t* EditPixels() { return pixels_.data(); }
    void MarkChanged(int x, int y, int width, int height);

private:
    friend struct detail::TextureGl;

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    bool repeat_ = false;

    // GL side, touched only from the drawing thread.
    mutable unsigned glName_ = 0;
    mutable uint64_t glContext_ = 0;  // the context the name belongs to; 0 for none
    mutable bool pixelsDirty_ = true;
    mutable bool wrapDirty_ = true;
    bool mipmaps_ = true;
    mutable bool filterDirty_ = false;
    mutable int changed_[4] = {0, 0, 0, 0};  // x0, y0, x1, y1 (exclusive) of the part edited since the last upload
};

}  // namespace engine::gfx
