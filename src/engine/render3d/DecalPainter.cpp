/*
 * Turns touches on a mesh into paint on a copy of one submesh's texture. A screen point becomes a
 * ray, the ray's hit gives a texture coordinate, and a stamp blends the brush there into pixels
 * held on the CPU. Stamping and clearing only mark those pixels dirty; LateUpdate hands them to
 * the texture, so many stamps in one frame cost one upload. The copy is made by the first stamp,
 * so a mesh that is never painted keeps its own material.
 */
#include "engine/render3d/DecalPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"

namespace engine::render3d {
namespace {

constexpr int kMinTexture = 4, kMaxTexture = 2048;
constexpr int kChannels = 4;
constexpr float kSoftEdge = 0.15f;  // of the round brush's radius
// Strokes leave a stamp at least this often, in brush diameters, so fast drags stay unbroken.
constexpr float kStrokeSpacing = 0.3f;

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void DecalPainter::Describe(engine::Type<DecalPainter>& type) {
    type.Field("brush", &DecalPainter::brush)
        .Field("color", &DecalPainter::color)
        .Field("brushSize", &DecalPainter::brushSize)
        .Field("submesh", &DecalPainter::submesh)
        .Field("textureSize", &DecalPainter::textureSize)
        .Field("onStroke", &DecalPainter::onStroke)
        .Operation("Clear", &DecalPainter::Clear);
}

void DecalPainter::TakeOver() {
    // Only the first call does the work, so a later change of textureSize has no effect.
    if (texture_) return;
    auto* renderer = GetObject().GetComponent<MeshRenderer3D>();
    if (!renderer) throw std::logic_error("a decal painter needs a mesh renderer on its object");
    Material material = renderer->MaterialOf(submesh);
    const gfx::Texture* base = material.texture ? material.texture->texture.get() : nullptr;
    // The limits hold for a blank canvas only: a textureSize of 5000 gives 2048, while an existing
    // texture keeps its own size.
    size_ = base ? base->Width() : std::clamp(textureSize, kMinTexture, kMaxTexture);
    const int height = base ? base->Height() : size_;
    pixels_.assign(size_t(size_) * size_t(height) * kChannels, 255);
    for (size_t i = 0; i < pixels_.size(); i += kChannels)
        for (int c = 0; c < kChannels; ++c) {
            const float from = base ? float(base->Pixels()[i + size_t(c)]) / 255.0f : 1.0f;
            pixels_[i + size_t(c)] = Byte(from * material.color[c]);
        }
    // Taken after the material's colour is baked in, so Clear brings back the tinted look.
    original_ = pixels_;
    texture_ = gfx::Texture::FromPixels(size_, height, pixels_);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = GetObject().Name() + " paint";
    sprite->texture = texture_;
    material.texture = sprite;
    // Leaving the old colour here would tint the picture twice, and the paint with it.
    material.color = glm::vec4(1);  // baked into the pixels
    renderer->SetMaterial(submesh, material);
}

float DecalPainter::BrushAlpha(glm::vec2 at) const {
    if (brush && brush->texture) {
        const gfx::Texture& t = *brush->texture;
        const int x = std::clamp(int(at.x * float(t.Width())), 0, t.Width() - 1);
        const int y = std::clamp(int(at.y * float(t.Height())), 0, t.Height() - 1);
        return float(t.Pixels()[(size_t(y) * size_t(t.Width()) + size_t(x)) * kChannels + 3]) / 255.0f;
    }
    // 0 at the centre and 1 at the rim: the dot is solid up to r = 0.85, half clear at 0.925 and
    // gone from 1 on.
    const float r = glm::length(at - glm::vec2(0.5f)) * 2;
    return std::clamp((1 - r) / kSoftEdge, 0.0f, 1.0f);
}

void DecalPainter::Stamp(glm::vec2 uv) {
    TakeOver();
    const int width = texture_->Width(), height = texture_->Height();
    const glm::vec2 centre = uv * glm::vec2(width, height);
    const glm::vec2 half = glm::vec2(brushSize * 0.5f) * glm::vec2(width, height);
    if (half.x <= 0 || half.y <= 0) return;
    // A stamp over the border is cut off, not wrapped: centre 10 with half 20.48 covers columns 0
    // to 30.
    const int x0 = std::max(int(std::floor(centre.x - half.x)), 0),
              x1 = std::min(int(std::ceil(centre.x + half.x)), width);
    const int y0 = std::max(int(std::floor(centre.y - half.y)), 0),
              y1 = std::min(int(std::ceil(centre.y + half.y)), height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Measured at the pixel's middle. The box was rounded outwards, so pixels on its rim
            // can fall outside the brush and are skipped.
            const glm::vec2 at = (glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - (centre - half)) / (half * 2.0f);
            if (at.x < 0 || at.y < 0 || at.x > 1 || at.y > 1) continue;
            const float a = BrushAlpha(at) * color.a;
            if (a <= 0) continue;
            uint8_t* p = &pixels_[(size_t(y) * size_t(width) + size_t(x)) * kChannels];
            for (int c = 0; c < 3; ++c) p[c] = Byte(float(p[c]) / 255.0f * (1 - a) + color[c] * a);
            // Alpha can only rise, so paint also shows on clear parts of the texture.
            p[3] = Byte(float(p[3]) / 255.0f * (1 - a) + a);
        }
    dirty_ = true;
}

bool DecalPainter::StampAtScreen(glm::vec2 screen) {
    const Camera* camera = Camera::Main3D();
    if (!camera) return false;
    const Ray ray = camera->ScreenRay(screen);
    for (const physics3d::RaycastHit& hit :
         physics3d::Physics3D::RaycastAll(ray.origin, ray.direction, camera->farClip)) {
        // Triggers let the ray through; the first other hit decides, so an object or submesh in
        // front blocks the paint. This relies on hits coming nearest first.
        if (hit.collider->isTrigger) continue;
        if (&hit.collider->GetObject() != &GetObject() || hit.submesh < 0) return false;
        if (hit.submesh != submesh) return false;
        // Fill in between the stamps of a fast stroke.
        if (last_.x >= 0) {
            const float gap = glm::length(hit.textureCoord - last_);
            // With brushSize 0.08 the spacing is 0.024, so a gap of 0.1 gets 4 stamps between the
            // ends. The cap bounds the cost of one move.
            const int steps = std::min(int(gap / (brushSize * kStrokeSpacing)), 64);
            for (int i = 1; i <= steps; ++i) Stamp(glm::mix(last_, hit.textureCoord, float(i) / float(steps + 1)));
        }
        Stamp(hit.textureCoord);
        last_ = hit.textureCoord;
        return true;
    }
    return false;
}

void DecalPainter::OnDrag(PointerEvent& e) {
    // Forgetting the last point on a miss keeps a stroke that comes back from being joined across
    // the gap.
    if (!StampAtScreen(e.position)) last_ = glm::vec2(-1);
}

void DecalPainter::Clear() {
    if (!texture_) return;
    pixels_ = original_;
    dirty_ = true;
}

void DecalPainter::LateUpdate() {
    if (!dirty_ || !texture_) return;
    // Passes a copy, since later stamps build on pixels_. Its length stays as TakeOver set it,
    // which SetPixels requires.
    texture_->SetPixels(pixels_);
    dirty_ = false;
}

}  // namespace engine::render3d
