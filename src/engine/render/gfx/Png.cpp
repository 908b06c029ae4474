#include "engine/render/gfx/Png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

namespace engine::gfx {
namespace {

constexpr int kBytesPerPixel = 4;

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool SyncFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, glm::ivec2 size, const std::vector<uint8_t>& rgbaBottomUp,
              std::string* error) {
    if (size.x <= 0 || size.y <= 0) return Fail(error, "cannot write an empty picture to " + path.string());
    const size_t rowBytes = static_cast<size_t>(size.x) * kBytesPerPixel;
    if (rgbaBottomUp.size() != rowBytes * static_cast<size_t>(size.y)) {
        return Fail(error, "picture pixels do not match its size for " + path.string());
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail(error, std::string("cannot make a picture: ") + SDL_GetError());
    SDL_LockSurface(surface);
    // Image files store rows top-down.
    for (int row = 0; row < size.y; ++row) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch,
                    rgbaBottomUp.data() + static_cast<size_t>(size.y - 1 - row) * rowBytes, rowBytes);
    }
    SDL_UnlockSurface(surface);
    std::filesystem::path aside = path;
    aside += ".tmp";
    const bool saved = IMG_SavePNG(surface, aside.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        return Fail(error, "cannot write " + path.string() + ": " + IMG_GetError());
    }
    std::error_code renameError;
    if (!SyncFile(aside)) renameError = std::error_code(errno, std::generic_category());
    if (!renameError) std::filesystem::rename(aside, path, renameError);
    if (renameError) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        return Fail(error, "cannot write " + path.string() + ": " + renameError.message());
    }
    return true;
}

}  // namespace engine::gfx
