#include "engine/render/gfx/Texture.h"

#include "engine/render/gfx/texture_gl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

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

/// Decodes a picture file into rows bottom-up, straight alpha; false with a reason when it cannot.
bool DecodeFile(const std::filesystem::path& png, int& width, int& height, std::vector<uint8_t>& pixels,
                std::string* error) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) {
        SetError(error, "cannot load image " + png.string() + ": " + IMG_GetError());
        return false;
    }
    // A picture already in our byte order is copied as it is; others are converted first.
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

uint32_t BigEndian(const unsigned char* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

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
    detail::LiveContext();  // makes the context state outlive static textures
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
    detail::LiveContext();  // makes the context state outlive static textures
}

Texture::~Texture() { detail::QueueTextureDeletion(glName_, glContext_); }

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != ByteSize(width_, height_)) throw std::invalid_argument("texture pixels do not match its size");
    std::lock_guard lock(decoding_);
    pixels_ = std::move(rgba);
    decoded_.store(true, std::memory_order_release);  // the new pixels stand in for any still in the file
    pixelsDirty_ = true;
}

void Texture::SetRepeat(bool repeat) {
    if (repeat == repeat_) return;
    repeat_ = repeat;
    wrapDirty_ = true;
}

void Texture::SetMipmaps(bool mipmaps) {
    if (mipmaps == mipmaps_) return;
    mipmaps_ = mipmaps;
    filterDirty_ = true;
    pixelsDirty_ = true;  // mipmaps are made with a full upload
}

void Texture::MarkChanged(int x, int y, int width, int height) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
    if (x0 >= x1 || y0 >= y1) return;
    if (changed_[0] >= changed_[2]) {
        changed_[0] = x0, changed_[1] = y0, changed_[2] = x1, changed_[3] = y1;
        return;
    }
    changed_[0] = std::min(changed_[0], x0), changed_[1] = std::min(changed_[1], y0);
    changed_[2] = std::max(changed_[2], x1), changed_[3] = std::max(changed_[3], y1);
}

namespace detail {

GLuint TextureGl::Bind(const Texture& texture) {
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
        texture.filterDirty_ = true;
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
        texture.Decode();
        const int width = changed[2] - changed[0], height = changed[3] - changed[1];
        // Premultiplied a strip of rows at a time, so a large picture needs no second whole copy on its way up.
        // Every byte of a strip is written before it is sent, so it is not cleared first.
        const int stripRows = std::clamp(int(kUploadStripBytes / ByteSize(width, 1)), 1, height);
        const std::unique_ptr<uint8_t[]> strip(new uint8_t[ByteSize(width, stripRows)]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows go up as they are: GL's first row is the bottom one, like ours.
        if (texture.pixelsDirty_)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int y0 = changed[1]; y0 < changed[3]; y0 += stripRows) {
            const int rows = std::min(stripRows, changed[3] - y0);
            uint8_t* out = strip.get();
            for (int y = y0; y < y0 + rows; ++y) {
                const uint8_t* in = texture.pixels_.data() + ByteSize(texture.width_, y) + ByteSize(changed[0], 1);
                for (int x = 0; x < width; ++x, in += kBytesPerPixel, out += kBytesPerPixel) {
                    const uint8_t a = in[3];
                    out[0] = Premultiply(in[0], a);
                    out[1] = Premultiply(in[1], a);
                    out[2] = Premultiply(in[2], a);
                    out[3] = a;
                }
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, changed[0], y0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.get());
        }
        if (texture.mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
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
