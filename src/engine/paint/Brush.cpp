#include "engine/paint/Brush.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <tuple>

namespace engine::paint {
namespace {

constexpr int kRoundSide = 64;
constexpr float kRoundFeather = 0.18f;  // the soft edge, as a share of the radius
constexpr size_t kSharedStamps = 24;
constexpr float kDegrees = 3.14159265358979f / 180;
// The part of the round tip that is solid paint: inside the feather.
constexpr float kRoundSolidShare = 1 - kRoundFeather;

// Bilinear premultiplied colour and alpha of a texture at a point in its pixels (pixel centres at +0.5), zero
// outside. Colour is weighted by alpha so that clear pixels lend no colour to the edge.
glm::vec4 SampleAt(const gfx::Texture& t, float x, float y) {
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float ax = fx - float(x0), ay = fy - float(y0);
    auto at = [&t](int px, int py) -> glm::vec4 {
        if (px < 0 || py < 0 || px >= t.Width() || py >= t.Height()) return glm::vec4(0);
        const uint8_t* p = t.Pixels().data() + size_t(py * t.Width() + px) * 4;
        const float a = p[3];
        return {p[0] * a, p[1] * a, p[2] * a, a};
    };
    return (at(x0, y0) * (1 - ax) + at(x0 + 1, y0) * ax) * (1 - ay) +
           (at(x0, y0 + 1) * (1 - ax) + at(x0 + 1, y0 + 1) * ax) * ay;
}

}  // namespace

const std::shared_ptr<const gfx::Texture>& Brush::RoundTexture() {
    static const std::shared_ptr<const gfx::Texture> round = [] {
        std::vector<uint8_t> px(size_t(kRoundSide * kRoundSide) * 4, 255);
        const float r = kRoundSide * 0.5f;
        for (int y = 0; y < kRoundSide; ++y)
            for (int x = 0; x < kRoundSide; ++x) {
                const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
                const float a = std::clamp((1 - d) / kRoundFeather, 0.f, 1.f);
                px[size_t(y * kRoundSide + x) * 4 + 3] = uint8_t(std::lround(a * 255));
            }
        return gfx::Texture::FromPixels(kRoundSide, kRoundSide, std::move(px));
    }();
    return round;
}

float Brush::Size() const {
    const auto& tip = Tip();
    return float(std::max(tip.Width(), tip.Height())) * scale;
}

float Brush::ScaleToCover(glm::ivec2 area) const {
    // From a point in one corner the farthest corner is a diagonal away, so the solid core's radius must reach it.
    const float diagonal = std::hypot(float(area.x), float(area.y));
    const auto& tip = Tip();
    const float solid = float(std::min(tip.Width(), tip.Height())) * (texture ? 0.5f : 0.5f * kRoundSolidShare);
    return std::ceil(diagonal / solid + 1);
}

Stamp::Stamp(const gfx::Texture& tip, float scale, float angle, bool colors) {
    const float w = float(tip.Width()) * scale, h = float(tip.Height()) * scale;
    side_ = std::max(1, int(std::ceil(std::hypot(w, h))) | 1);  // odd, so the stamp point is a pixel's centre
    coverage_.assign(size_t(side_) * size_t(side_), 0);
    if (colors) colors_.assign(coverage_.size(), glm::u8vec3(0));
    const float c = std::cos(angle * kDegrees), s = std::sin(angle * kDegrees);
    const float half = side_ * 0.5f;
    for (int y = 0; y < side_; ++y)
        for (int x = 0; x < side_; ++x) {
            // Back into the tip: undo the rotation, then the scale.
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            const float u = (c * dx + s * dy) / scale + tip.Width() * 0.5f;
            const float v = (-s * dx + c * dy) / scale + tip.Height() * 0.5f;
            const glm::vec4 sample = SampleAt(tip, u, v);
            const size_t i = size_t(y * side_ + x);
            coverage_[i] = uint8_t(std::lround(sample.a));
            if (colors && sample.a > 0)
                colors_[i] = glm::u8vec3(glm::clamp(glm::round(glm::vec3(sample) / sample.a), 0.f, 255.f));
        }
}

std::shared_ptr<const Stamp> Stamp::For(const Brush& brush) {
    using Key = std::tuple<const gfx::Texture*, float, float, bool>;
    static std::mutex lock;
    // Recently used stamps, newest first; a brush dragged with a fixed tip reuses its stamp every frame.
    static std::list<std::pair<Key, std::pair<std::weak_ptr<const gfx::Texture>, std::shared_ptr<const Stamp>>>> cache;
    const gfx::Texture* tip = &brush.Tip();
    const Key key{tip, brush.scale, brush.angle, brush.tipColors};
    std::lock_guard guard(lock);
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->first != key) continue;
        // A texture that died may have left its address to a new one.
        if (brush.texture && it->second.first.lock() != brush.texture) {
            cache.erase(it);
            break;
        }
        cache.splice(cache.begin(), cache, it);
        return it->second.second;
    }
    auto stamp = std::make_shared<const Stamp>(*tip, std::max(brush.scale, 1e-3f), brush.angle, brush.tipColors);
    cache.emplace_front(key, std::make_pair(std::weak_ptr<const gfx::Texture>(brush.texture), stamp));
    if (cache.size() > kSharedStamps) cache.pop_back();
    return stamp;
}

}  // namespace engine::paint
