#pragma once
// Pictures that come from outside (a download): decoded whatever their format, within a size bound, and resized.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::gfx {

/// RGBA8 pixels, straight alpha, rows bottom-up.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// The width and height a picture's header gives (PNG, JPEG, GIF, BMP, WebP), read without decoding it; none for
/// data of another kind or a header cut short.
std::optional<std::pair<int, int>> ImageHeaderSize(std::span<const uint8_t> bytes);

/// Decodes a PNG, JPEG, GIF, BMP or WebP picture held in memory. A picture whose header claims a side above
/// `maxSide` is refused before anything is decoded, so a small file cannot ask for a huge picture. Safe on any thread.
std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, int maxSide, std::string* error);

/// The picture scaled to `width` x `height` with a filter as wide as the scale (averaging when it shrinks, linear
/// when it grows), in premultiplied alpha so that clear pixels leave no dark fringe. Both sizes must be positive.
Image ResizeImage(const Image& image, int width, int height);

}  // namespace engine::gfx
