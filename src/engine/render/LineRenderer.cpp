/*
 * Turns a list of points into a textured ribbon. Each draw gathers the points in world space,
 * gives each kept point a left and a right vertex, and joins neighbouring pairs with triangles.
 * StripAlong and DrawStrip keep no state, so they also serve callers with their own width and
 * colour functions; both depend on the left-then-right vertex order.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/path/Path.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kMiterLimit = 2;      // a corner reaches at most this many half-widths out, then it is bevelled
constexpr size_t kMaxPoints = 32768;  // two vertices a point within one draw

// The unit vector to the left of d: (1, 0) gives (0, 1). A direction too short to normalise gives
// zero rather than a division by almost nothing.
glm::vec2 Normal(glm::vec2 d) {
    const float l = glm::length(d);
    return l > 1e-6f ? glm::vec2(-d.y, d.x) / l : glm::vec2(0);
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("endColor", &LineRenderer::endColor)
        .Field("sprite", &LineRenderer::sprite)
        .Field("layer", &LineRenderer::layer)
        .Field("order", &LineRenderer::order)
        .Field("path", &LineRenderer::path);
}

float LineRenderer::Depth() const { return GetTransform().Position().z; }

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    // A path wins over `points`, and its points skip both `useWorldSpace` and this object's
    // transform.
    if (const path::Path* p = path.TryGet()) return p->WorldPoints();
    std::vector<glm::vec3> out = points;
    if (!useWorldSpace)
        for (auto& q : out) q = GetTransform().TransformPoint(q);
    return out;
}

std::vector<gfx::Vertex> StripAlong(const std::vector<glm::vec3>& pts, bool loop,
                                    const std::function<float(float)>& widthAt,
                                    const std::function<glm::vec4(float)>& colorAt) {
    // Repeated points would have no direction.
    std::vector<glm::vec3> clean;
    // Compared in x and y only, since corners are worked out there: points that differ only in z
    // count as repeated.
    for (const auto& q : pts)
        if (clean.empty() || glm::distance(glm::vec2(clean.back()), glm::vec2(q)) > 1e-6f) clean.push_back(q);
    // The first point comes again at the end so that the closing segment has its own pair of
    // vertices.
    if (loop && clean.size() > 2) clean.push_back(clean.front());
    std::vector<gfx::Vertex> out;
    if (clean.size() < 2 || clean.size() > kMaxPoints) return out;
    float total = 0;
    std::vector<float> along(clean.size(), 0);
    for (size_t i = 1; i < clean.size(); ++i) along[i] = total += glm::distance(clean[i - 1], clean[i]);
    const bool closed = loop && clean.size() > 3;
    for (size_t i = 0; i < clean.size(); ++i) {
        const glm::vec2 p(clean[i]);
        glm::vec2 in, outDir;
        // The ends of a closed strip look across the seam for their missing neighbour, at size - 2
        // because the last point is the copy of the first. An open end reuses its one segment,
        // which cuts it off square.
        if (i > 0)
            in = p - glm::vec2(clean[i - 1]);
        else
            in = closed ? p - glm::vec2(clean[clean.size() - 2]) : glm::vec2(clean[1]) - p;
        if (i + 1 < clean.size())
            outDir = glm::vec2(clean[i + 1]) - p;
        else
            outDir = closed ? glm::vec2(clean[1]) - p : in;
        const glm::vec2 n0 = Normal(in), n1 = Normal(outDir);
        glm::vec2 miter = n0 + n1;
        const float ml = glm::length(miter);
        // On a full reversal the two normals cancel out, so the outgoing one stands in.
        miter = ml > 1e-6f ? miter / ml : n1;
        const float cosHalf = glm::dot(miter, n1);
        const float t = total > 0 ? along[i] / total : 0;
        // Dividing by the cosine keeps the width even through a corner. At width 1, a right-angle
        // turn has cosine 0.707 and reaches 0.707 instead of 0.5; past a 120 degree turn the limit
        // holds it to 1.
        const float reach = widthAt(t) * 0.5f / std::max(cosHalf, 1 / kMiterLimit);
        const glm::u8vec4 c(glm::clamp(colorAt(t), 0.f, 1.f) * 255.f + 0.5f);
        out.push_back({glm::vec3(p + miter * reach, clean[i].z), {t, 1}, c});
        out.push_back({glm::vec3(p - miter * reach, clean[i].z), {t, 0}, c});
    }
    return out;
}

void DrawStrip(gfx::Renderer& renderer, const std::vector<gfx::Vertex>& strip, const Sprite* sprite) {
    if (strip.size() < 4) return;
    std::vector<uint16_t> indices;
    indices.reserve((strip.size() / 2 - 1) * 6);
    // Each step of two vertices is one segment: 0, 2, 1 and 1, 2, 3 for the first, both wound the
    // same way.
    for (size_t i = 0; i + 3 < strip.size(); i += 2)
        for (size_t k : {i, i + 2, i + 1, i + 1, i + 2, i + 3}) indices.push_back(uint16_t(k));
    const gfx::Texture& tex = sprite && sprite->texture ? *sprite->texture : gfx::Renderer::White();
    renderer.DrawTriangles(tex, strip, indices);
}

std::vector<gfx::Vertex> LineRenderer::BuildStrip() const {
    return StripAlong(
        WorldPoints(), loop, [this](float) { return width; }, [this](float t) { return glm::mix(color, endColor, t); });
}

void LineRenderer::Draw(gfx::Renderer& renderer) { DrawStrip(renderer, BuildStrip(), sprite.get()); }

}  // namespace engine
