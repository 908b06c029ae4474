#include "engine/render/gfx/Texture.h"

#include "engine/render/gfx/texture_gl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace engine::gfx {
namespace {

constexpr int kBytesPerPixel = 4;

size_t ByteSize(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Rounded c * a / 255, exact for the ends: full alpha keeps the colour, zero alpha gives black.
uint8_t Premultiply(uint8_t c, uint8_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& png, std::string* error) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) {
        SetError(error, "cannot load image " + png.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        SetError(error, "cannot convert image " + png.string() + ": " + SDL_GetError());
        return nullptr;
    }
    const int width = rgba->w, height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    std::vector<uint8_t> pixels(ByteSize(width, height));
    SDL_LockSurface(rgba);
    // Image files store rows top-down; ours count up from the bottom.
    for (int row = 0; row < height; ++row) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::memcpy(pixels.data() + static_cast<size_t>(height - 1 - row) * rowBytes, source, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (width <= 0 || height <= 0) {
        SetError(error, "image " + png.string() + " is empty");
        return nullptr;
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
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
    if (rgba.size() != pixels_.size()) throw std::invalid_argument("texture pixels do not match its size");
    pixels_ = std::move(rgba);
    pixelsDirty_ = true;
}

void Texture::SetMipmaps(bool mipmaps) {
    if (mipmaps == mipmaps_) return;
    mipmaps_ = mipmaps;
    pixelsDirty_ = true;
    wrapDirty_ = true;
}

void Texture::SetRepeat(bool repeat) {
    if (repeat == repeat_) return;
    repeat_ = repeat;
    wrapDirty_ = true;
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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture.glName_);
    }
    if (texture.pixelsDirty_) {
        std::vector<uint8_t> premultiplied(texture.pixels_.size());
        const uint8_t* in = texture.pixels_.data();
        uint8_t* out = premultiplied.data();
        for (size_t i = 0; i < premultiplied.size(); i += kBytesPerPixel) {
            const uint8_t a = in[i + 3];
            out[i] = Premultiply(in[i], a);
            out[i + 1] = Premultiply(in[i + 1], a);
            out[i + 2] = Premultiply(in[i + 2], a);
            out[i + 3] = a;
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows go up as they are: GL's first row is the bottom one, like ours.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width_, texture.height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     premultiplied.data());
        if (texture.mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
        texture.pixelsDirty_ = false;
    }
    if (texture.wrapDirty_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        const GLint wrap = texture.repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        texture.wrapDirty_ = false;
    }
    return texture.glName_;
}

}  // namespace detail
}  // namespace engine::gfx
