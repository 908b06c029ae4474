/*
 * Reads picture sizes from file headers, decodes pictures to RGBA bytes and resizes them.
 * DecodeImage asks ImageHeaderSize first and refuses anything unknown or too large before
 * SDL_image does the costly work. ResizeImage works separately on an Image, using MakeTaps once
 * for each axis.
 */
#include "engine/render/gfx/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine::gfx {
namespace {

constexpr int kBytesPerPixel = 4;

// These readers do not check bounds; callers test the length first. Bytes 01 02 read as 258
// big-endian and 513 little-endian.
uint32_t Be16(std::span<const uint8_t> b, size_t at) { return uint32_t(b[at]) << 8 | b[at + 1]; }
uint32_t Le16(std::span<const uint8_t> b, size_t at) { return uint32_t(b[at + 1]) << 8 | b[at]; }
uint32_t Be32(std::span<const uint8_t> b, size_t at) { return Be16(b, at) << 16 | Be16(b, at + 2); }
uint32_t Le24(std::span<const uint8_t> b, size_t at) { return uint32_t(b[at + 2]) << 16 | Le16(b, at); }
uint32_t Le32(std::span<const uint8_t> b, size_t at) { return Le16(b, at + 2) << 16 | Le16(b, at); }

bool Starts(std::span<const uint8_t> b, size_t at, std::string_view magic) {
    return b.size() >= at + magic.size() && std::memcmp(b.data() + at, magic.data(), magic.size()) == 0;
}

std::optional<std::pair<int, int>> Sized(uint64_t w, uint64_t h) {
    // The 64-bit arguments are checked before narrowing, so both sides fit an int and are at least
    // 1.
    if (w == 0 || h == 0 || w > (1u << 30) || h > (1u << 30)) return std::nullopt;
    return std::pair{int(w), int(h)};
}

std::optional<std::pair<int, int>> JpegSize(std::span<const uint8_t> b) {
    // Starts after the two-byte start marker and hops from segment to segment until a frame
    // header, which holds the size. Each turn moves forward, so the walk ends even on damaged
    // data.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const uint32_t length = Be16(b, at + 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the frame header range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            // JPEG stores the height before the width, hence the swapped offsets.
            return Sized(Be16(b, at + 7), Be16(b, at + 5));
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> WebpSize(std::span<const uint8_t> b) {
    // The extended and lossless forms store each side less one, so 99 means 100 pixels.
    if (Starts(b, 12, "VP8X") && b.size() >= 30) return Sized(Le24(b, 24) + 1, Le24(b, 27) + 1);
    if (Starts(b, 12, "VP8L") && b.size() >= 25) {
        const uint32_t bits = Le32(b, 21);
        // Width and height are packed as 14 bits each, the width lowest.
        return Sized((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    // The top two bits of each field are a scaling hint, not part of the size.
    if (Starts(b, 12, "VP8 ") && b.size() >= 30) return Sized(Le16(b, 26) & 0x3FFF, Le16(b, 28) & 0x3FFF);
    return std::nullopt;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::optional<std::pair<int, int>> ImageHeaderSize(std::span<const uint8_t> b) {
    if (Starts(b, 0, "\x89PNG\r\n\x1a\n") && Starts(b, 12, "IHDR") && b.size() >= 24)
        return Sized(Be32(b, 16), Be32(b, 20));
    if (Starts(b, 0, "\xFF\xD8")) return JpegSize(b);
    if ((Starts(b, 0, "GIF87a") || Starts(b, 0, "GIF89a")) && b.size() >= 10) return Sized(Le16(b, 6), Le16(b, 8));
    if (Starts(b, 0, "BM") && b.size() >= 26) {
        const auto w = int32_t(Le32(b, 18)), h = int32_t(Le32(b, 22));
        if (w <= 0 || h == 0 || h == INT32_MIN) return std::nullopt;
        // A negative height marks rows stored top down, so -480 means 480 rows.
        return Sized(uint64_t(w), uint64_t(h < 0 ? -int64_t(h) : h));
    }
    if (Starts(b, 0, "RIFF") && Starts(b, 8, "WEBP")) return WebpSize(b);
    return std::nullopt;
}

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, int maxSide, std::string* error) {
    const auto size = ImageHeaderSize(bytes);
    if (!size) {
        SetError(error, "not a picture of a known kind");
        return std::nullopt;
    }
    // A side of exactly maxSide is accepted.
    if (size->first > maxSide || size->second > maxSide) {
        SetError(error, "the picture is " + std::to_string(size->first) + " x " + std::to_string(size->second) +
                            ", larger than " + std::to_string(maxSide) + " on a side");
        return std::nullopt;
    }
    // The final 1 has SDL_image close the stream itself, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!loaded) {
        SetError(error, std::string("cannot decode the picture: ") + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which the row copies
    // below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        SetError(error, std::string("cannot convert the picture: ") + SDL_GetError());
        return std::nullopt;
    }
    Image image{rgba->w, rgba->h, {}};
    // The decoder must agree with the header it was checked by.
    if (image.width <= 0 || image.height <= 0 || image.width > maxSide || image.height > maxSide) {
        SDL_FreeSurface(rgba);
        SetError(error, "the picture's size does not match its header");
        return std::nullopt;
    }
    const size_t rowBytes = size_t(image.width) * kBytesPerPixel;
    image.rgba.resize(rowBytes * size_t(image.height));
    SDL_LockSurface(rgba);
    for (int row = 0; row < image.height; ++row) {
        // Rows are copied one by one because the surface's pitch may exceed the row's bytes. They
        // are also turned over: of 3 rows, source row 0 goes to row 2, so the image starts at its
        // bottom row.
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * size_t(rgba->pitch);
        std::memcpy(image.rgba.data() + size_t(image.height - 1 - row) * rowBytes, source, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

namespace {

/// Weights of the source samples for each target sample along one axis: a tent as wide as the scale (at least one
/// sample), so shrinking averages every source sample it covers.
struct Taps {
    std::vector<int> first;
    // weights[i][k] belongs to source sample first[i] + k.
    std::vector<std::vector<float>> weights;
};

Taps MakeTaps(int from, int to) {
    Taps taps;
    const double scale = double(from) / double(to);
    // When enlarging, the scale is below 1 and the radius stays 1, which makes this linear
    // interpolation.
    const double radius = std::max(1.0, scale);
    taps.first.resize(size_t(to));
    taps.weights.resize(size_t(to));
    for (int i = 0; i < to; ++i) {
        // Sample centres are matched, not edges. From 4 to 2 samples, target 0 has centre 0.5 and
        // radius 2, so it takes sources 0 to 2 with weights 0.75, 0.75 and 0.25.
        const double centre = (i + 0.5) * scale - 0.5;
        const int lo = std::max(0, int(std::floor(centre - radius)) + 1);
        const int hi = std::min(from - 1, int(std::ceil(centre + radius)) - 1);
        auto& w = taps.weights[size_t(i)];
        double sum = 0;
        for (int s = lo; s <= hi; ++s) {
            const double weight = std::max(0.0, 1 - std::abs(s - centre) / radius);
            w.push_back(float(weight));
            sum += weight;
        }
        if (w.empty() || sum <= 0) {  // a target sample past the ends takes the nearest one
            const int nearest = std::clamp(int(std::lround(centre)), 0, from - 1);
            taps.first[size_t(i)] = nearest;
            w.assign(1, 1.f);
            continue;
        }
        taps.first[size_t(i)] = lo;
        // Dividing by the sum keeps brightness even where the tent is cut off at an end: the
        // weights above become about 0.43, 0.43 and 0.14.
        for (auto& x : w) x = float(x / sum);
    }
    return taps;
}

}  // namespace

Image ResizeImage(const Image& image, int width, int height) {
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0)
        throw std::invalid_argument("ResizeImage needs positive sizes");
    // Premultiplied floats, resampled across, then down.
    std::vector<float> source(size_t(image.width) * size_t(image.height) * kBytesPerPixel);
    // Colour is weighted by alpha so that hidden colours do not bleed in: opaque red averaged with
    // clear green gives half-transparent red, not a muddy mix.
    for (size_t p = 0; p < size_t(image.width) * size_t(image.height); ++p) {
        const float a = image.rgba[p * 4 + 3] / 255.f;
        for (int c = 0; c < 3; ++c) source[p * 4 + size_t(c)] = image.rgba[p * 4 + size_t(c)] / 255.f * a;
        source[p * 4 + 3] = a;
    }
    const Taps across = MakeTaps(image.width, width), down = MakeTaps(image.height, height);
    // Between the passes the picture has the target width but still the source height.
    std::vector<float> wide(size_t(width) * size_t(image.height) * kBytesPerPixel, 0.f);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto& w = across.weights[size_t(x)];
            float* out = &wide[(size_t(y) * size_t(width) + size_t(x)) * 4];
            for (size_t k = 0; k < w.size(); ++k) {
                const float* in = &source[(size_t(y) * size_t(image.width) + size_t(across.first[size_t(x)]) + k) * 4];
                for (int c = 0; c < 4; ++c) out[c] += in[c] * w[k];
            }
        }
    Image result{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * kBytesPerPixel)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto& w = down.weights[size_t(y)];
            float sum[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < w.size(); ++k) {
                const float* in = &wide[((size_t(down.first[size_t(y)]) + k) * size_t(width) + size_t(x)) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += in[c] * w[k];
            }
            uint8_t* out = &result.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            // Colour is divided by alpha again to undo the weighting. Where alpha is 0 no colour
            // can be recovered, so black is written and nothing is divided by zero.
            const float a = std::clamp(sum[3], 0.f, 1.f);
            for (int c = 0; c < 3; ++c)
                out[c] = a > 0 ? uint8_t(std::lround(std::clamp(sum[c] / a, 0.f, 1.f) * 255)) : 0;
            out[3] = uint8_t(std::lround(a * 255));
        }
    return result;
}

}  // namespace engine::gfx
