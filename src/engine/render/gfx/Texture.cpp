#include "engine/render/gfx/Texture.h"

#include "engine/render/gfx/texture_gl.h"

#include "engine/render/gfx/PngRows.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "engine/Services.h"
#include "engine/render/gfx/FileTextures.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace engine::gfx {
namespace {

constexpr int kBytesPerPixel = 4;
// A side no picture of ours comes near; a header claiming more is not believed.
constexpr uint32_t kMaxSide = 16384;
// Pixels are premultiplied and sent up in strips of about this many bytes.
constexpr size_t kUploadStripBytes = size_t(1) << 20;

size_t ByteSize(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Rounded c * a / 255, exact for the ends: full alpha keeps the colour, zero alpha gives black.
uint8_t Premultiply(uint8_t c, uint8_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }

/// Decodes through SDL_image, for what the direct way below does not take.
bool DecodeThroughSurface(const std::filesystem::path& png, int& width, int& height, std::vector<uint8_t>& pixels,
                          std::string* error) {
    const auto bytes = platform::ReadFile(png, nullptr);
    SDL_Surface* loaded = bytes ? IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1) : nullptr;
    if (!loaded) {
        SetError(error, "cannot load image " + png.string() + ": " + IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            SetError(error, "cannot convert image " + png.string() + ": " + SDL_GetError());
            return false;
        }
    }
    width = rgba->w, height = rgba->h;
    if (width <= 0 || height <= 0) {
        SDL_FreeSurface(rgba);
        SetError(error, "image " + png.string() + " is empty");
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    pixels.resize(ByteSize(width, height));
    SDL_LockSurface(rgba);
    // Image files store rows top-down; ours count up from the bottom.
    for (int row = 0; row < height; ++row) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::memcpy(pixels.data() + static_cast<size_t>(height - 1 - row) * rowBytes, source, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

/// Decodes a picture file into rows bottom-up, straight alpha; false with a reason when it cannot. An 8-bit PNG is
/// decoded straight into place, bottom row first, so a large picture never has a second copy on its way in.
bool DecodeFile(const std::filesystem::path& png, int& width, int& height, std::vector<uint8_t>& pixels,
                std::string* error) {
    // Read whole through the file layer first: only a regular file of bounded size, never a link into the data folder.
    std::string why;
    const auto bytes = platform::ReadFile(png, &why);
    if (!bytes) {
        SetError(error, "cannot load image " + png.string() + ": " + why);
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) {
        SetError(error, "cannot load image " + png.string() + ": " + image.message);
        return false;
    }
    // 16-bit pictures would be taken as linear light here; the other way keeps their colours as drawn.
    if ((image.format & PNG_FORMAT_FLAG_LINEAR) != 0) {
        png_image_free(&image);
        return DecodeThroughSurface(png, width, height, pixels, error);
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        SetError(error, "cannot load image " + png.string() + ": unsupported size");
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    width = int(image.width), height = int(image.height);
    pixels.resize(ByteSize(width, height));
    // A negative stride fills the buffer from its last row up: the file's first row becomes our top one.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), -png_int_32(ByteSize(width, 1)), nullptr)) {
        SetError(error, "cannot load image " + png.string() + ": " + image.message);
        png_image_free(&image);
        pixels.clear();
        return false;
    }
    return true;
}

void PremultiplyRow(const uint8_t* in, int width, uint8_t* out) {
    for (int x = 0; x < width; ++x, in += kBytesPerPixel, out += kBytesPerPixel) {
        const uint8_t a = in[3];
        out[0] = Premultiply(in[0], a);
        out[1] = Premultiply(in[1], a);
        out[2] = Premultiply(in[2], a);
        out[3] = a;
    }
}

/// Makes the smaller levels of a picture on the CPU from its premultiplied rows, each a box of four of the level
/// above. The software GL would make them with a shader of its own, compiled the first time in whatever frame that
/// is, at the cost of a tenth of a second.
class MipChain {
public:
    MipChain(int width, int height)
        : width_(width),
          height_(height),
          w_(std::max(1, width / 2)),
          h_(std::max(1, height / 2)),
          level_(ByteSize(w_, h_)),
          pending_(ByteSize(width, 1)) {}

    /// One row of the top level; rows 2k and 2k+1 come one after the other, in either order.
    void Row(int y, const uint8_t* rgba) {
        if (height_ == 1) return Halve(rgba, rgba, level_.data());
        if (y >= 2 * h_) return;  // the last row of an odd height has no pair, as GL halves
        if (pendingY_ == (y ^ 1)) {
            Halve(pending_.data(), rgba, level_.data() + ByteSize(w_, y / 2));
            pendingY_ = -1;
            return;
        }
        std::memcpy(pending_.data(), rgba, pending_.size());
        pendingY_ = y;
    }

    /// Sends every level below the top to the texture bound, down to a single pixel.
    void Send() {
        if (width_ == 1 && height_ == 1) return;
        int w = w_, h = h_;
        for (int level = 1;; ++level) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level_.data());
            if (w == 1 && h == 1) return;
            // In place: each pixel is written below every pixel still to be read.
            const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
            for (int y = 0; y < nh; ++y) {
                const uint8_t* a = level_.data() + ByteSize(w, std::min(2 * y, h - 1));
                const uint8_t* b = level_.data() + ByteSize(w, std::min(2 * y + 1, h - 1));
                HalveRow(a, b, w, nw, level_.data() + ByteSize(nw, y));
            }
            w = nw, h = nh;
        }
    }

private:
    void Halve(const uint8_t* a, const uint8_t* b, uint8_t* out) const { HalveRow(a, b, width_, w_, out); }

    /// Averages two rows of `width` pixels into one of `half`, two columns at a time (one, for a width of one).
    static void HalveRow(const uint8_t* a, const uint8_t* b, int width, int half, uint8_t* out) {
        for (int x = 0; x < half; ++x, out += kBytesPerPixel) {
            const size_t x0 = size_t(2 * x) * kBytesPerPixel,
                         x1 = size_t(std::min(2 * x + 1, width - 1)) * kBytesPerPixel;
            for (int c = 0; c < kBytesPerPixel; ++c)
                out[c] = uint8_t((a[x0 + c] + a[x1 + c] + b[x0 + c] + b[x1 + c] + 2) / 4);
        }
    }

    int width_, height_, w_, h_;
    std::vector<uint8_t> level_;    // the second level, made smaller in place for the ones below
    std::vector<uint8_t> pending_;  // the first row of a pair, until the second comes
    int pendingY_ = -1;
};

uint32_t BigEndian(const unsigned char* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

detail::FileTextures& Files() { return *LastingServices::Get().textures; }

constexpr int kMaskBlock = 2;

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& png, std::string* error) {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    if (!DecodeFile(png, width, height, pixels, error)) return nullptr;
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Open(const std::filesystem::path& png, std::string* error) {
    // The signature, then the header chunk first of all: its length (13), "IHDR", the width and the height.
    static constexpr std::array<unsigned char, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(png, std::ios::binary);
    if (!in) {
        SetError(error, "cannot load image " + png.string() + ": it cannot be read");
        return nullptr;
    }
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    if (in.gcount() != std::streamsize(head.size()) || !std::equal(kStart.begin(), kStart.end(), head.begin())) {
        SetError(error, "cannot load image " + png.string() + ": not a PNG file");
        return nullptr;
    }
    const uint32_t width = BigEndian(&head[16]), height = BigEndian(&head[20]);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        SetError(error, "cannot load image " + png.string() + ": unsupported size");
        return nullptr;
    }
    return std::make_shared<Texture>(int(width), int(height), png, FromFile{});
}

Texture::Texture(int width, int height, std::filesystem::path png, FromFile)
    : width_(width), height_(height), source_(std::move(png)), decoded_(false) {
    Changed();
    detail::LiveContext();  // makes the context state outlive static textures
    detail::FileTextures& files = Files();
    std::lock_guard lock(files.lock);
    files.all.insert(this);
}

void Texture::DecodeNow() const {
    std::lock_guard lock(decoding_);
    if (decoded_.load(std::memory_order_relaxed)) return;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::string why;
    if (!DecodeFile(source_, width, height, pixels, &why) || width != width_ || height != height_) {
        // The size was promised to whoever laid the picture out: a broken file shows as nothing.
        platform::Warning("{}", why.empty() ? "image " + source_.string() + " does not have the size it says" : why);
        pixels.assign(ByteSize(width_, height_), 0);
    }
    pixels_ = std::move(pixels);
    decoded_.store(true, std::memory_order_release);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
    if (pixels_.size() != ByteSize(width, height)) throw std::invalid_argument("texture pixels do not match its size");
    Changed();
    detail::LiveContext();  // makes the context state outlive static textures
}

void Texture::Changed() {
    static std::atomic<uint64_t> versions{0};
    version_ = ++versions;
}

Texture::~Texture() {
    detail::QueueTextureDeletion(glName_, glContext_);
    if (source_.empty()) return;
    detail::FileTextures& files = Files();
    std::lock_guard lock(files.lock);
    files.all.erase(this);
}

std::vector<uint8_t> Texture::CopyOfPixels() const {
    if (!Releasable()) return Pixels();
    const bool held = IsDecoded();
    Decode();
    std::vector<uint8_t> copy = pixels_;
    if (!held) DropPixels();
    return copy;
}

bool Texture::DropPixels() const {
    std::lock_guard lock(decoding_);
    if (!Releasable()) return false;
    if (decoded_.load(std::memory_order_relaxed)) {
        std::vector<uint8_t>().swap(pixels_);
        decoded_.store(false, std::memory_order_release);
    }
    return true;
}

void Texture::BuildAlphaMask() const {
    const int mw = (width_ + kMaskBlock - 1) / kMaskBlock, mh = (height_ + kMaskBlock - 1) / kMaskBlock;
    alphaMask_.assign(size_t(mw) * size_t(mh), 0);
    for (int y = 0; y < height_; ++y) {
        const uint8_t* in = pixels_.data() + ByteSize(width_, y) + 3;
        uint8_t* row = alphaMask_.data() + size_t(y / kMaskBlock) * size_t(mw);
        for (int x = 0; x < width_; ++x, in += kBytesPerPixel) row[x / kMaskBlock] = std::max(row[x / kMaskBlock], *in);
    }
}

uint8_t Texture::AlphaAt(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1), y = std::clamp(y, 0, height_ - 1);
    if (!Releasable()) return Pixels()[ByteSize(width_, y) + ByteSize(x, 1) + 3];
    if (alphaMask_.empty()) {
        Decode();
        BuildAlphaMask();
        DropPixels();
    }
    const int mw = (width_ + kMaskBlock - 1) / kMaskBlock;
    return alphaMask_[size_t(y / kMaskBlock) * size_t(mw) + size_t(x / kMaskBlock)];
}

uint64_t Texture::BeginUsePeriod() { return ++Files().period; }

size_t Texture::ReleaseUnusedSince(uint64_t period) {
    detail::FileTextures& files = Files();
    std::lock_guard lock(files.lock);
    size_t freed = 0;
    for (const Texture* t : files.all) {
        if (t->lastUse_ >= period || !t->Releasable()) continue;
        const bool held = t->IsDecoded(), uploaded = t->glName_ != 0;
        if (!held && !uploaded) continue;
        if (!t->DropPixels()) continue;
        if (held) freed += ByteSize(t->width_, t->height_);
        if (uploaded) {
            freed += ByteSize(t->width_, t->height_) * (t->mipmaps_ ? 4 : 3) / 3;
            detail::QueueTextureDeletion(t->glName_, t->glContext_);
            t->glName_ = 0;
            t->pixelsDirty_ = true;
        }
        // The touch mask stays: a sixteenth of the picture, and making it again means decoding the whole file.
    }
    return freed;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != ByteSize(width_, height_)) throw std::invalid_argument("texture pixels do not match its size");
    std::lock_guard lock(decoding_);
    pixels_ = std::move(rgba);
    decoded_.store(true, std::memory_order_release);  // the new pixels stand in for any still in the file
    pixelsWanted_.store(true, std::memory_order_release);
    pixelsDirty_ = true;
    Changed();
}

std::vector<uint8_t> Texture::ExchangePixels(std::vector<uint8_t> rgba) {
    std::vector<uint8_t> old;
    {
        std::lock_guard lock(decoding_);
        if (decoded_.load(std::memory_order_relaxed)) old = std::move(pixels_);
    }
    SetPixels(std::move(rgba));
    return old;
}

void Texture::SetRepeat(bool repeat) {
    if (repeat == repeat_) return;
    repeat_ = repeat;
    wrapDirty_ = true;
    Changed();
}

void Texture::SetMipmaps(bool mipmaps) {
    if (mipmaps == mipmaps_) return;
    mipmaps_ = mipmaps;
    filterDirty_ = true;
    pixelsDirty_ = true;  // mipmaps are made with a full upload
    Changed();
}

void GrowChanged(int (&changed)[4], int x0, int y0, int x1, int y1, int width, int height) {
    x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(width, x1), y1 = std::min(height, y1);
    if (x0 >= x1 || y0 >= y1) return;
    if (changed[0] >= changed[2]) {
        changed[0] = x0, changed[1] = y0, changed[2] = x1, changed[3] = y1;
        return;
    }
    changed[0] = std::min(changed[0], x0), changed[1] = std::min(changed[1], y0);
    changed[2] = std::max(changed[2], x1), changed[3] = std::max(changed[3], y1);
}

void Texture::MarkChanged(int x, int y, int width, int height) {
    if (std::max(0, x) < std::min(width_, x + width) && std::max(0, y) < std::min(height_, y + height)) Changed();
    GrowChanged(changed_, x, y, x + width, y + height, width_, height_);
}

namespace detail {

void TextureGl::Upload(const Texture& texture, const int* changed) {
    const int width = changed[2] - changed[0], height = changed[3] - changed[1];
    // Premultiplied a strip of rows at a time, so a large picture needs no second whole copy on its way up.
    // Every byte of a strip is written before it is sent, so it is not cleared first.
    const int stripRows = std::clamp(int(kUploadStripBytes / ByteSize(width, 1)), 1, height);
    const std::unique_ptr<uint8_t[]> strip(new uint8_t[ByteSize(width, stripRows)]);
    // Rows go up as they are: GL's first row is the bottom one, like ours.
    if (texture.pixelsDirty_)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const bool whole = width == texture.width_ && height == texture.height_;
    std::optional<MipChain> mips;
    if (texture.mipmaps_) mips.emplace(texture.width_, texture.height_);
    for (int y0 = changed[1]; y0 < changed[3]; y0 += stripRows) {
        const int rows = std::min(stripRows, changed[3] - y0);
        uint8_t* out = strip.get();
        for (int y = y0; y < y0 + rows; ++y, out += ByteSize(width, 1)) {
            PremultiplyRow(texture.pixels_.data() + ByteSize(texture.width_, y) + ByteSize(changed[0], 1), width, out);
            if (mips && whole) mips->Row(y, out);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, changed[0], y0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.get());
    }
    if (!mips) return;
    // A part changed: the smaller levels are made again from the whole picture.
    if (!whole) {
        std::vector<uint8_t> row(ByteSize(texture.width_, 1));
        for (int y = 0; y < texture.height_; ++y) {
            PremultiplyRow(texture.pixels_.data() + ByteSize(texture.width_, y), texture.width_, row.data());
            mips->Row(y, row.data());
        }
    }
    mips->Send();
}

bool TextureGl::Stream(const Texture& texture) {
    const int width = texture.width_, height = texture.height_;
    const int stripRows = std::clamp(int(kUploadStripBytes / ByteSize(width, 1)), 1, height);
    const std::unique_ptr<uint8_t[]> strip(new uint8_t[ByteSize(width, stripRows)]);
    const int mw = (width + kMaskBlock - 1) / kMaskBlock;
    std::vector<uint8_t> mask(size_t(mw) * size_t((height + kMaskBlock - 1) / kMaskBlock), 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::optional<MipChain> mips;
    if (texture.mipmaps_) mips.emplace(width, height);
    // The file gives its top row first, which is our last: a strip fills from its top row down, and goes up once
    // its lowest row is in.
    auto row = [&](int index, const uint8_t* rgba) {
        const int y = height - 1 - index;
        const int first = index / stripRows * stripRows, rows = std::min(stripRows, height - first);
        const int y0 = height - first - rows;
        uint8_t* premultiplied = strip.get() + ByteSize(width, y - y0);
        PremultiplyRow(rgba, width, premultiplied);
        if (mips) mips->Row(y, premultiplied);
        uint8_t* m = mask.data() + size_t(y / kMaskBlock) * size_t(mw);
        for (int x = 0; x < width; ++x) m[x / kMaskBlock] = std::max(m[x / kMaskBlock], rgba[x * kBytesPerPixel + 3]);
        if (y == y0) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.get());
    };
    std::string why;
    if (!ReadPngRows(texture.source_, width, height, row, &why)) return false;  // the whole way says what broke
    if (mips) mips->Send();
    texture.alphaMask_ = std::move(mask);
    return true;
}

void TextureGl::Touch(const Texture& texture) { texture.lastUse_ = Files().period; }

GLuint TextureGl::Bind(const Texture& texture) {
    Touch(texture);
    const uint64_t live = LiveContext();
    if (texture.glContext_ != live) {
        // A name from a context that is gone went with it.
        texture.glName_ = 0;
        texture.glContext_ = live;
        texture.pixelsDirty_ = true;
        texture.wrapDirty_ = true;
    }
    if (texture.glName_ == 0) {
        glGenTextures(1, &texture.glName_);
        glBindTexture(GL_TEXTURE_2D, texture.glName_);
        texture.filterDirty_ = true;  // a new name starts with GL's defaults
        texture.wrapDirty_ = true;
    } else {
        glBindTexture(GL_TEXTURE_2D, texture.glName_);
    }
    if (texture.filterDirty_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        texture.filterDirty_ = false;
    }
    int* changed = texture.changed_;
    if (texture.pixelsDirty_) changed[0] = 0, changed[1] = 0, changed[2] = texture.width_, changed[3] = texture.height_;
    if (changed[0] < changed[2]) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A picture from its file that nobody holds goes up straight from the file; else from the pixels.
        const bool streamed = texture.pixelsDirty_ && texture.Releasable() && !texture.IsDecoded() && Stream(texture);
        if (!streamed) {
            texture.Decode();
            Upload(texture, changed);
        }
        // A picture from its file needs no copy of its own once GL holds one; touches read the mask instead.
        if (texture.pixelsDirty_ && texture.Releasable()) {
            if (texture.alphaMask_.empty()) texture.BuildAlphaMask();
            texture.DropPixels();
        }
        texture.pixelsDirty_ = false;
        changed[0] = changed[1] = changed[2] = changed[3] = 0;
    }
    if (texture.wrapDirty_) {
        const GLint wrap = texture.repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        texture.wrapDirty_ = false;
    }
    return texture.glName_;
}

}  // namespace detail
}  // namespace engine::gfx
