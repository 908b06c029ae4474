/*
 * Builds a triangle mesh for a sprite in the image's own space and draws it. Draw takes the rect
 * and faded colour from Graphic, Mesh fits the rect to the sprite's shape and picks the simple,
 * sliced or filled builder, and Draw then carries the points to the canvas. The builders append to
 * one mesh and keep positions and uvs the same length, because Draw pairs them by index.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/gfx/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kReferencePixelsPerUnit = 100;  // a sprite at 100 pixels a unit shows its border at its own size

// The conversion to bytes truncates, so adding 0.5 rounds: 0.5 becomes 128. Clamping first keeps
// bright colours from leaving the byte range.
glm::u8vec4 ToBytes(const glm::vec4& c) { return glm::u8vec4(glm::clamp(c, 0.f, 1.f) * 255.f + 0.5f); }

// Texture coordinates follow the position linearly across the rect.
glm::vec2 UvAt(const RectBox& rect, glm::vec2 p) {
    return {rect.size.x != 0 ? (p.x - rect.min.x) / rect.size.x : 0,
            rect.size.y != 0 ? (p.y - rect.min.y) / rect.size.y : 0};
}

void AddQuad(ImageMesh& mesh, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi) {
    // Indices count from the vertices already present, so quads added one after another each refer
    // to their own corners.
    const auto base = uint16_t(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}});
    mesh.uvs.insert(mesh.uvs.end(), {{uvLo.x, uvLo.y}, {uvHi.x, uvLo.y}, {uvHi.x, uvHi.y}, {uvLo.x, uvHi.y}});
    mesh.indices.insert(mesh.indices.end(),
                        {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2), uint16_t(base + 3)});
}

// Where a ray from the rect's centre at an angle (radians) leaves the rect.
glm::vec2 EdgePoint(const RectBox& rect, float angle) {
    // The nearer of the two edge distances wins. In a 200 by 100 rect, 45 degrees gives about 141
    // to the side and 71 to the top, so the ray leaves at (50, 50) from the centre. A direction
    // almost parallel to an axis skips the other one's division by nearly zero.
    const glm::vec2 half = rect.size * 0.5f;
    const glm::vec2 dir{std::cos(angle), std::sin(angle)};
    float t = std::numeric_limits<float>::max();
    if (std::abs(dir.x) > 1e-6f) t = std::min(t, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) t = std::min(t, half.y / std::abs(dir.y));
    return rect.Center() + dir * t;
}

}  // namespace

RectBox Image::Fitted(const RectBox& rect) const {
    // Sliced images ignore preserveAspect, as their middle is meant to stretch.
    if (!preserveAspect || !sprite || type == ImageType::Sliced) return rect;
    const glm::vec2 own = sprite->PixelSize();
    if (own.x <= 0 || own.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
    // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100 rect gets scale
    // 0.5 and becomes 100 by 50, centred.
    const float scale = std::min(rect.size.x / own.x, rect.size.y / own.y);
    const glm::vec2 size = own * scale;
    return {rect.Center() - size * 0.5f, size};
}

ImageMesh Image::Mesh(const RectBox& area) const {
    ImageMesh mesh;
    const RectBox rect = Fitted(area);
    switch (type) {
        case ImageType::Simple:
            AddQuad(mesh, rect.min, rect.Max(), {0, 0}, {1, 1});
            break;
        case ImageType::Sliced:
            AddSliced(mesh, rect);
            break;
        case ImageType::Filled:
            AddFilled(mesh, rect);
            break;
    }
    return mesh;
}

void Image::AddSliced(ImageMesh& mesh, const RectBox& rect) const {
    const glm::vec4 border = sprite ? sprite->border : glm::vec4(0);
    const glm::vec2 texSize = sprite ? sprite->PixelSize() : glm::vec2(0);
    // Without a border there is nothing to slice, and a zero texture size would be divided by
    // below.
    if (border == glm::vec4(0) || texSize.x <= 0 || texSize.y <= 0) {
        AddQuad(mesh, rect.min, rect.Max(), {0, 0}, {1, 1});
        return;
    }
    // A 10 pixel border on a sprite of 50 pixels per unit is drawn 20 wide.
    const float toCanvas = kReferencePixelsPerUnit / sprite->pixelsPerUnit;
    glm::vec4 drawn = border * toCanvas;  // left, bottom, right, top
    // A rect smaller than its borders shrinks the corners evenly rather than overlapping them.
    const glm::vec2 sum{drawn.x + drawn.z, drawn.y + drawn.w};
    // Borders of 30 and 30 in a width of 40 are scaled by 40/60 to 20 each, so the inner lines
    // meet and the middle column vanishes. The sum was taken beforehand, so both sides get the
    // same factor.
    if (sum.x > rect.size.x && sum.x > 0) drawn.x *= rect.size.x / sum.x, drawn.z *= rect.size.x / sum.x;
    if (sum.y > rect.size.y && sum.y > 0) drawn.y *= rect.size.y / sum.y, drawn.w *= rect.size.y / sum.y;
    const float xs[4] = {rect.min.x, rect.min.x + drawn.x, rect.Max().x - drawn.z, rect.Max().x};
    const float ys[4] = {rect.min.y, rect.min.y + drawn.y, rect.Max().y - drawn.w, rect.Max().y};
    // The texture cuts use the sprite's own border, not the drawn one, so a shrunken corner still
    // shows its whole picture.
    const float us[4] = {0, border.x / texSize.x, 1 - border.z / texSize.x, 1};
    const float vs[4] = {0, border.y / texSize.y, 1 - border.w / texSize.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Skips cells without area, such as the left column when the left border is 0.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            AddQuad(mesh, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                    {us[col + 1], vs[row + 1]});
        }
}

void Image::AddFilled(ImageMesh& mesh, const RectBox& rect) const {
    const float amount = glm::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo = rect.min, hi = rect.Max();
        // Origin 1 fixes the high edge and any other value the low edge. For x from 0 to 200 and
        // amount 0.25, the fill is 150 to 200 or 0 to 50.
        if (fillOrigin == 1)
            lo[axis] = hi[axis] - rect.size[axis] * amount;
        else
            hi[axis] = lo[axis] + rect.size[axis] * amount;
        // Coordinates are taken against the full rect, so filling uncovers the picture instead of
        // squeezing it.
        AddQuad(mesh, lo, hi, UvAt(rect, lo), UvAt(rect, hi));
        return;
    }
    // Radial: a fan from the centre, from the origin's side, through every corner the sweep passes.
    constexpr float kPi = std::numbers::pi_v<float>;
    const float originAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    const float start = originAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise sweep subtracts.
    const float direction = clockwise ? -1.f : 1.f;
    const float sweep = amount * 2 * kPi;
    const glm::vec2 half = rect.size * 0.5f;
    // Distances along the sweep at which the rim needs a point. Corners are included because a
    // straight line between two edge points would cut them off.
    std::vector<float> steps{0};
    for (float corner : {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                         std::atan2(-half.y, half.x)}) {
        // How far along the sweep this corner lies, in [0, 2 pi).
        float along = (corner - start) * direction;
        // The inner fmod can be negative; adding a full turn and reducing again fixes that. In a
        // square, clockwise from the bottom, the top right corner at 45 degrees gives -135, which
        // becomes 225.
        along = std::fmod(std::fmod(along, 2 * kPi) + 2 * kPi, 2 * kPi);
        // Corners exactly at the start or the end are left out, since those two points are added
        // anyway.
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());
    const auto center = uint16_t(mesh.positions.size());
    mesh.positions.push_back(rect.Center());
    mesh.uvs.push_back(UvAt(rect, rect.Center()));
    for (float s : steps) {
        const glm::vec2 p = EdgePoint(rect, start + direction * s);
        mesh.positions.push_back(p);
        mesh.uvs.push_back(UvAt(rect, p));
    }
    // Vertex 0 of the fan is the centre, the rest its rim. A square filled to 0.25 from the bottom
    // has rim points at 0, 45 and 90 degrees, which makes two triangles.
    for (size_t i = 1; i + 1 < mesh.positions.size() - center; ++i)
        mesh.indices.insert(mesh.indices.end(), {center, uint16_t(center + i), uint16_t(center + i + 1)});
}

void Image::Draw(gfx::Renderer& renderer) {
    const glm::vec4 c = EffectiveColor();
    const auto rect = LocalRect();
    if (!rect || c.a <= 0 || !Canvas::Of(GetObject())) return;
    const ImageMesh mesh = Mesh(*rect);
    if (mesh.indices.empty()) return;
    const glm::u8vec4 bytes = ToBytes(c);
    std::vector<gfx::Vertex> vertices;
    vertices.reserve(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        vertices.push_back({ToCanvas(mesh.positions[i]), mesh.uvs[i], bytes});
    // Without a sprite texture the white one is used, so the image shows as its plain colour.
    const gfx::Texture& texture = sprite && sprite->texture ? *sprite->texture : gfx::Renderer::White();
    renderer.DrawTriangles(texture, vertices, mesh.indices);
}

}  // namespace engine
