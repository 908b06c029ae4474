#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::gfx {

namespace detail {
struct TextureGl;
}

/// An RGBA8 image. The pixels stay on the CPU (straight alpha, rows bottom-up) and are uploaded, premultiplied,
/// on first use in a GL context and again after they change or the context is replaced.
class Texture {
    struct FromFile {};

public:
    /// Decodes the whole picture now.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& png, std::string* error);
    /// Reads only the picture's size now; the pixels are decoded on first use (drawing, Pixels, EditPixels), so a
    /// picture that is never shown costs no memory. Fails when the file is missing or is not a PNG. A file that
    /// breaks past its header decodes as a transparent picture of the size it gave, with a warning.
    static std::shared_ptr<Texture> Open(const std::filesystem::path& png, std::string* error);
    /// Rows bottom-up, straight alpha. Throws std::invalid_argument unless the size is positive and matches.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    Texture(int width, int height, std::vector<uint8_t> rgba);
    Texture(int width, int height, std::filesystem::path png, FromFile);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const {
        Decode();
        return pixels_;
    }
    /// False until a picture opened from its file is first used.
    bool IsDecoded() const { return decoded_.load(std::memory_order_acquire); }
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
    uint8_t* EditPixels() {
        Decode();
        return pixels_.data();
    }
    void MarkChanged(int x, int y, int width, int height);

private:
    friend struct detail::TextureGl;

    void Decode() const {
        if (!IsDecoded()) DecodeNow();
    }
    void DecodeNow() const;

    int width_;
    int height_;
    mutable std::vector<uint8_t> pixels_;
    std::filesystem::path source_;  // the file still to decode, when opened lazily
    mutable std::atomic<bool> decoded_{true};
    mutable std::mutex decoding_;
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
