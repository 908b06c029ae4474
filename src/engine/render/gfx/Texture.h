#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::gfx {

/// Grows the edited part of a picture, {x0, y0, x1, y1} with x1 and y1 exclusive and empty while x0 >= x1, to hold
/// the corners given, both clamped to a picture of `width` by `height`.
void GrowChanged(int (&changed)[4], int x0, int y0, int x1, int y1, int width, int height);

namespace detail {
struct TextureGl;
}

/// An RGBA8 image (straight alpha, rows bottom-up), uploaded premultiplied on first use in a GL context and again
/// after it changes or the context is replaced.
///
/// A picture opened from its file keeps no pixels on the CPU once it is uploaded, unless somebody asked for them
/// (Pixels, EditPixels, SetPixels): a coarse alpha mask stays for touches (AlphaAt). Such pictures also let go of
/// their upload when a scene change leaves them unused (ReleaseUnusedSince), and come back from the file if shown
/// again. Pictures made from pixels keep them.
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
    /// The pixels, decoded if need be and kept on the CPU from then on.
    const std::vector<uint8_t>& Pixels() const {
        WantPixels();
        Decode();
        return pixels_;
    }
    /// A copy of the pixels. A picture opened from its file that held none decodes for it and lets go again, so
    /// taking a copy (to paint on, say) does not keep a second one of the picture.
    std::vector<uint8_t> CopyOfPixels() const;
    /// The alpha at pixel (x, y), clamped to the picture: exact while the pixels are held, otherwise the highest in
    /// the 2x2 block around it (a touch a pixel beyond a solid edge still lands). Main thread.
    uint8_t AlphaAt(int x, int y) const;
    /// False until a picture opened from its file is first used, and again once it has let go of its pixels.
    bool IsDecoded() const { return decoded_.load(std::memory_order_acquire); }
    /// Same size as before (throws std::invalid_argument otherwise); uploaded again on next use.
    void SetPixels(std::vector<uint8_t> rgba);
    /// SetPixels that hands back the pixels it replaces, for a caller that fills them again (a film's frames).
    std::vector<uint8_t> ExchangePixels(std::vector<uint8_t> rgba);
    /// Clamp by default. Filtering is always linear, with mipmaps unless they are turned off.
    void SetRepeat(bool repeat);
    bool Repeats() const { return repeat_; }
    /// Pictures that change every frame (painting) upload faster without mipmaps.
    void SetMipmaps(bool mipmaps);
    bool HasMipmaps() const { return mipmaps_; }
    /// In-place editing: only the rectangle named in MarkChanged is uploaded again, so a brush stamp does not
    /// re-send a whole page. Rows bottom-up, straight alpha; the size must not change.
    uint8_t* EditPixels() {
        WantPixels();
        Decode();
        Changed();
        return pixels_.data();
    }
    void MarkChanged(int x, int y, int width, int height);

    /// Unique to the picture as it would be drawn now: it changes with the pixels, the wrap or the mipmaps, and no
    /// other picture has it, so two frames that draw the same versions show the same pixels.
    uint64_t Version() const { return version_; }

    /// Starts a new period of use (a frame); drawing stamps each picture it binds with the current one.
    static uint64_t BeginUsePeriod();
    /// Lets go of the upload and the pixels of every picture opened from its file that was not drawn since
    /// `period` and whose pixels nobody asked for (its touch mask stays). Main thread, between frames. Returns the
    /// bytes let go of.
    static size_t ReleaseUnusedSince(uint64_t period);

private:
    friend struct detail::TextureGl;

    void Decode() const {
        if (!IsDecoded()) DecodeNow();
    }
    void DecodeNow() const;
    /// From now on the pixels stay. Taking the lock once waits out a release that may be under way.
    void WantPixels() const {
        if (!pixelsWanted_.exchange(true, std::memory_order_acq_rel)) std::lock_guard lock(decoding_);
    }
    bool Releasable() const { return !source_.empty() && !pixelsWanted_.load(std::memory_order_acquire); }
    /// Drops the CPU pixels of a releasable picture; false when they must stay.
    bool DropPixels() const;
    void BuildAlphaMask() const;
    void Changed();

    int width_;
    int height_;
    mutable std::vector<uint8_t> pixels_;
    std::filesystem::path source_;  // the file still to decode, when opened lazily
    mutable std::atomic<bool> decoded_{true};
    mutable std::mutex decoding_;
    mutable std::atomic<bool> pixelsWanted_{false};
    mutable std::vector<uint8_t> alphaMask_;  // the highest alpha of each 2x2 block, once the pixels are gone
    bool repeat_ = false;
    uint64_t version_ = 0;

    // GL side, touched only from the drawing thread.
    mutable unsigned glName_ = 0;
    mutable uint64_t glContext_ = 0;  // the context the name belongs to; 0 for none
    mutable bool pixelsDirty_ = true;
    mutable bool wrapDirty_ = true;
    bool mipmaps_ = true;
    mutable bool filterDirty_ = false;
    mutable uint64_t lastUse_ = 0;           // the period it was last drawn in
    mutable int changed_[4] = {0, 0, 0, 0};  // x0, y0, x1, y1 (exclusive) of the part edited since the last upload
};

}  // namespace engine::gfx
