/*
 * Computes a film's frames from layers whose place, size, turn and opacity follow keyframes. Frame
 * paints the background on a float canvas, lets Draw blend the layers over it in list order, and
 * rounds to bytes once at the end. Draw asks Value for the layer's state at that time and works
 * backwards, from a frame pixel to the spot in the picture. These methods change no member, so
 * frames can be computed in parallel when each has its own buffer.
 */
#include "FilmCompositor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kBackOvershoot = 1.70158;  // the usual back ease: about 10% past the end before settling

/// Bilinear sample of premultiplied pixels at picture coordinates; transparent outside.
std::array<float, 4> Sample(const FilmPicture& picture, double u, double v) {
    // Pixel centres lie at half coordinates: u = 0.5 hits column 0 exactly, while u = 0 gives it
    // half the weight and the other half goes to a column outside, which is skipped below. Picture
    // edges thus fade out softly.
    const double x = u - 0.5, y = v - 0.5;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = float(x - x0), fy = float(y - y0);
    std::array<float, 4> out{0, 0, 0, 0};
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = x0 + dx, py = y0 + dy;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const float* p = &picture.rgba[(std::size_t(py) * std::size_t(picture.width) + std::size_t(px)) * 4];
            for (int c = 0; c < 4; ++c) out[std::size_t(c)] += weight * p[c];
        }
    }
    return out;
}

}  // namespace

double Eased(FilmEase ease, double p) {
    p = std::clamp(p, 0.0, 1.0);
    switch (ease) {
        case FilmEase::Linear:
            return p;
        case FilmEase::In:
            return p * p;
        case FilmEase::Out:
            return 1 - (1 - p) * (1 - p);
        case FilmEase::InOut:
            return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
        // The curve runs from 0 to 1 but peaks near 1.1 at about p = 0.58, so callers can get
        // values past the key's own.
        case FilmEase::Back: {
            const double q = p - 1;
            return 1 + q * q * ((kBackOvershoot + 1) * q + kBackOvershoot);
        }
        case FilmEase::Step:
            return p < 1 ? 0 : 1;
    }
    return p;
}

FilmCompositor::FilmCompositor(int width, int height, std::array<double, 3> background, std::vector<FilmLayer> layers)
    : width_(width), height_(height), background_(background), layers_(std::move(layers)) {}

double FilmCompositor::Value(const FilmLayer& layer, FilmProperty property, double time) const {
    const FilmKey* before = nullptr;
    const FilmKey* after = nullptr;
    // Relies on keys sorted by time. Keys that leave this property out are passed over, so x set
    // at 0 s and 2 s keeps gliding through a key at 1 s that sets just opacity.
    for (const auto& key : layer.keys) {
        if (!key.values[property]) continue;
        if (key.time <= time) {
            before = &key;
        } else {
            after = &key;
            break;
        }
    }
    if (!before && !after) {
        switch (property) {
            case kX:
                return width_ / 2.0;
            case kY:
                return height_ / 2.0;
            case kRotate:
                return 0;
            default:
                return 1;
        }
    }
    if (!after) return *before->values[property];
    if (!before) return *after->values[property];
    const double from = *before->values[property], to = *after->values[property];
    // The divisor is above zero, as before->time <= time < after->time. From 100 at 1 s to 300 at
    // 3 s, time 1.5 gives progress 0.25: 150 with Linear, 187.5 with Out.
    const double progress = (time - before->time) / (after->time - before->time);
    return from + (to - from) * Eased(after->ease, progress);
}

void FilmCompositor::Frame(double time, std::vector<std::uint8_t>& rgba) const {
    const std::size_t pixels = std::size_t(width_) * std::size_t(height_);
    std::vector<float> canvas(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i)
        for (std::size_t c = 0; c < 3; ++c) canvas[i * 3 + c] = float(background_[c]);
    for (const auto& layer : layers_) Draw(layer, time, canvas);
    rgba.resize(pixels * 4);
    for (std::size_t i = 0; i < pixels; ++i) {
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i * 4 + c] = std::uint8_t(std::lround(std::clamp(canvas[i * 3 + c], 0.0f, 1.0f) * 255));
        rgba[i * 4 + 3] = 255;
    }
}

void FilmCompositor::Draw(const FilmLayer& layer, double time, std::vector<float>& canvas) const {
    const double opacity = std::clamp(Value(layer, kOpacity, time), 0.0, 1.0);
    const double scale = Value(layer, kScale, time);
    // A scale of zero would break the divisions below, and the Back ease can even swing below zero
    // on its way to 0.
    if (opacity <= 0 || scale <= 0) return;
    const double cx = Value(layer, kX, time), cy = Value(layer, kY, time);
    const double angle = Value(layer, kRotate, time) * std::numbers::pi / 180;
    const double halfW = layer.width * scale / 2, halfH = layer.height * scale / 2;
    const double cosA = std::cos(angle), sinA = std::sin(angle);
    // The bounding box of the turned rectangle, clipped to the frame.
    const double reachX = std::abs(halfW * cosA) + std::abs(halfH * sinA);
    const double reachY = std::abs(halfW * sinA) + std::abs(halfH * cosA);
    const int x0 = std::max(0, int(std::floor(cx - reachX))), x1 = std::min(width_, int(std::ceil(cx + reachX)));
    const int y0 = std::max(0, int(std::floor(cy - reachY))), y1 = std::min(height_, int(std::ceil(cy + reachY)));
    const bool picture = !layer.picture.empty();
    // Film pixels to picture pixels: undo the move and the turn (clockwise on screen for positive degrees).
    const double toU = picture ? layer.raster.width / (layer.width * scale) : 1.0;
    const double toV = picture ? layer.raster.height / (layer.height * scale) : 1.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // The inverse turn: at 90 degrees a point 10 below the centre gets lx = 10 and ly = 0,
            // so the layer's right side shows at the bottom.
            const double lx = dx * cosA + dy * sinA, ly = -dx * sinA + dy * cosA;
            std::array<float, 4> source;
            if (picture) {
                source = Sample(layer.raster, (lx + halfW) * toU, (ly + halfH) * toV);
            } else {
                if (std::abs(lx) > halfW || std::abs(ly) > halfH) continue;
                source = {float(layer.colour[0]), float(layer.colour[1]), float(layer.colour[2]), 1.0f};
            }
            const float a = source[3] * float(opacity);
            if (a <= 0) continue;
            float* out = &canvas[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3];
            // Source colours already carry their own alpha, so just the layer's opacity is
            // applied: white at opacity 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
            for (int c = 0; c < 3; ++c) out[c] = source[std::size_t(c)] * float(opacity) + out[c] * (1 - a);
        }
    }
}

}  // namespace bake
