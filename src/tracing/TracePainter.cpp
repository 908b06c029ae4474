/*
 * Turns brush movement and queued polylines into strokes on a mask, then writes that mask into the
 * alpha of a private copy of the figure's picture. Awake finds the renderer and sets up the brush;
 * Start must measure the figure before it can size the mask. From then on LateUpdate drives the
 * frame: brush changes go to renderer_, Tick runs, and ShowMasked refreshes the part of the copy
 * that renderer_ reports as drawn. UpdatePositions, installed as the callback of renderer_,
 * chooses between the queue and the brush's own path. Strokes are in image pixels, so world
 * positions pass through GetDrawPosition first.
 */
#include "tracing/TracePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace Arclet {

namespace {
// Compared with squared lengths, so it stands for a distance of about 0.00001.
constexpr float kSame = 9.9999994e-11f;
}

void TracePainter::Describe(engine::Type<TracePainter>& type) {
    type.Field("RenderTextureQuality", &TracePainter::RenderTextureQuality)
        .Field("TraceObject", &TracePainter::TraceObject)
        .Field("BrushObject", &TracePainter::BrushObject)
        .Field("BrushTexture", &TracePainter::BrushTexture)
        .Field("BrushScale", &TracePainter::BrushScale)
        .Field("BrushExtraBounds", &TracePainter::BrushExtraBounds)
        .Field("canDraw", &TracePainter::canDraw)
        .Field("canFillByPositions", &TracePainter::canFillByPositions)
        .Field("setBrushAngleFollowPath", &TracePainter::setBrushAngleFollowPath)
        .Field("brushAngleOffset", &TracePainter::brushAngleOffset)
        .Operation("Fill", &TracePainter::Fill)
        .Operation("Clear", &TracePainter::Clear);
}

void TracePainter::SetCanDraw(bool value) {
    canDraw = value;
    // If the old line end were kept, the first line after drawing resumes would bridge the gap.
    if (!value) ClearPendingLineEnd();
}

void TracePainter::SetCanFillByPositions(bool value) {
    canFillByPositions = value;
    if (!value) ClearPendingLineEnd();
}

void TracePainter::Awake() {
    // Seeded here so that the first update does not take the brush's distance from the origin as
    // movement.
    if (BrushObject) prevBrushObjectPosition_ = BrushObject->GetTransform().Position();
    if (TraceObject)
        traceRenderer_ = engine::Handle<engine::SpriteRenderer>(TraceObject->GetComponent<engine::SpriteRenderer>());
    if (!traceRenderer_) platform::Error("Can't find Render or Image Component on TraceObject!");
    if (BrushTexture) traceBrush_.SetBrushTexture(BrushTexture->texture);
    previousBrushTexture_ = BrushTexture;
    renderer_.Init(Divisor(RenderTextureQuality), traceBrush_.BrushMaterial());
    renderer_.SetBrushScale(BrushScale);
    previousBrushScale_ = BrushScale;
    renderer_.OnUpdate = [this] { UpdatePositions(); };
}

void TracePainter::Start() {
    GetBounds();
    CreateRenderTexture();
}

void TracePainter::GetBounds() {
    if (!traceRenderer_ || !traceRenderer_->sprite || !traceRenderer_->sprite->texture) {
        platform::Error("Can't find Renderer or RectTransform Component!");
        return;
    }
    picture_ = traceRenderer_->sprite->texture;
    imageSize_ = {picture_->Width(), picture_->Height()};
    renderer_.SetImage(imageSize_);
    UpdateBounds();

    // The figure shows through the mask: a copy of its picture is shown, its alpha scaled by the mask.
    shown_ = engine::gfx::Texture::FromPixels(picture_->Width(), picture_->Height(), picture_->Pixels());
    shown_->SetMipmaps(false);
    // The sprite is shared, so it is copied: only this renderer gets the masked texture.
    auto sprite = std::make_shared<engine::Sprite>(*traceRenderer_->sprite);
    sprite->texture = shown_;
    traceRenderer_->sprite = sprite;
}

void TracePainter::UpdateBounds() {
    if (!traceRenderer_) return;
    const auto corners = traceRenderer_->Corners();
    boundsSize_ = {glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3])};
    halfBoundsSize_ = boundsSize_ * 0.5f;
    MeasureBrush();
}

void TracePainter::MeasureBrush() {
    // The brush's size in trace space, for the grab test.
    auto* brushRenderer = BrushObject ? BrushObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (brushRenderer && brushRenderer->sprite) {
        const auto c = brushRenderer->Corners();
        brushBoundsSize = {glm::distance(c[0], c[1]), glm::distance(c[0], c[3])};
    } else if (BrushTexture && BrushTexture->texture && boundsSize_.x > 0) {
        platform::Warning("Can't find Renderer or RectTransform Component!");
        const float scale = BrushObject ? BrushObject->GetTransform().LossyScale().x : 1.f;
        // Image pixels per unit of the brush's own scale. A 400 pixel image over 4 units with
        // scale 2 gives 50, so a 50 pixel brush texture measures 1 unit.
        const glm::vec2 perUnit = imageSize_ / boundsSize_ / scale;
        brushBoundsSize = glm::vec2(BrushTexture->texture->Width(), BrushTexture->texture->Height()) / perUnit;
    }
}

void TracePainter::CreateRenderTexture() {
    const int q = Divisor(RenderTextureQuality);
    // A figure that could not be measured has a 0 by 0 image and still gets a 1 by 1 mask.
    const int w = std::max(1, int(imageSize_.x) / q), h = std::max(1, int(imageSize_.y) / q);
    RenderTexture = std::make_shared<engine::RenderTexture>(w, h, engine::RenderTextureFormat::R8);
    renderer_.SetTexture(RenderTexture);
}

// Measures from the figure's corner, taking its local origin as the centre; multiplying by the
// scale returns the local offset to the units of boundsSize_. With 400 pixels over 4 units, an
// offset of 1 gives 400 / 4 * (2 + 1) = 300.
glm::vec2 TracePainter::GetDrawPosition(glm::vec2 position) const {
    if (!TraceObject || boundsSize_.x <= 0 || boundsSize_.y <= 0) return {0, 0};
    const auto& t = TraceObject->GetTransform();
    const glm::vec3 local = t.InverseTransformPoint({position, 0});
    const glm::vec3 s = t.LossyScale();
    return {imageSize_.x / boundsSize_.x * (halfBoundsSize_.x + local.x * s.x),
            imageSize_.y / boundsSize_.y * (halfBoundsSize_.y + local.y * s.y)};
}

void TracePainter::AddToRenderQueue(std::vector<glm::vec2> positions) {
    if (positions.size() < 2) return;
    // Converted when queued, so a figure that moves before the line is drawn does not shift it.
    // Lines queued while canDraw is off stay queued.
    for (auto& p : positions) p = GetDrawPosition(p);
    renderPositionsQueue_.push_back(std::move(positions));
}

void TracePainter::LateUpdate() {
    const glm::vec2 d = BrushScale - previousBrushScale_;
    if (glm::dot(d, d) >= kSame) renderer_.SetBrushScale(BrushScale);
    if (BrushTexture != previousBrushTexture_) {
        traceBrush_.SetBrushTexture(BrushTexture ? BrushTexture->texture : nullptr);
        renderer_.SetBrushMaterial(traceBrush_.BrushMaterial());
    }
    previousBrushScale_ = BrushScale;
    previousBrushTexture_ = BrushTexture;
    renderer_.Tick(uint64_t(engine::World::Current().Time().frame));
    ShowMasked();
}

void TracePainter::UpdatePositions() {
    if (!canDraw || !BrushObject) return;
    const glm::vec3 brush = BrushObject->GetTransform().Position();
    const glm::vec3 moved = brush - prevBrushObjectPosition_;
    if (glm::dot(moved, moved) < kSame) {
        shouldUpdate_ = UpdateOnce;
        if (UpdateOnce) OnDraw(brush);
    } else {
        shouldUpdate_ = true;
        OnDraw(brush);
    }
    prevBrushObjectPosition_ = brush;

    // Queued lines take precedence: the brush's own stroke is not drawn in a frame that has any.
    if (!renderPositionsQueue_.empty()) {
        for (const auto& line : renderPositionsQueue_) renderer_.DrawLines(line);
        renderPositionsQueue_.clear();
        if (drawEndPosition) drawStartPosition_ = *drawEndPosition;
        // The queued lines already drew what this frame asked for; a request left standing would draw a stale
        // line end on a later frame.
        UpdateOnce = false;
    } else if ((shouldUpdate_ && canFillByPositions) || UpdateOnce) {
        const glm::vec2 e = drawEndPosition ? *drawEndPosition - drawStartPosition_ : glm::vec2(1e9f);
        // Both ends coincide on the first point after a reset, which is stamped as a single hole.
        if (drawEndPosition && glm::dot(e, e) < kSame)
            renderer_.DrawHole(drawPosition_);
        else if (drawEndPosition)
            renderer_.DrawLine(drawStartPosition_, *drawEndPosition);
        else
            renderer_.DrawHole(drawPosition_);
        UpdateOnce = false;
    }
}

// Alternates which end of the line takes the new point. For points p0 to p3 after a reset,
// UpdatePositions gets p0 alone, then the lines p0 to p1, p2 to p0 and p2 to p3.
void TracePainter::OnDraw(glm::vec3 position) {
    drawPosition_ = GetDrawPosition(position);
    if (isStartPosition) {
        drawEndPosition = drawEndPosition ? drawStartPosition_ : drawPosition_;
        drawStartPosition_ = drawPosition_;
    } else {
        drawEndPosition = drawPosition_;
    }
    isStartPosition = !isStartPosition;
}

void TracePainter::ShowMasked() {
    const glm::vec4 r = renderer_.TakeDrawn();
    if (!shown_ || !picture_ || !RenderTexture || r.x > r.z) return;
    const int w = shown_->Width(), h = shown_->Height();
    // Widened by a pixel on each side, with exclusive upper ends: a drawn span of 10.2 to 20.5
    // covers columns 9 to 21.
    const int x0 = std::clamp(int(std::floor(r.x)) - 1, 0, w), y0 = std::clamp(int(std::floor(r.y)) - 1, 0, h);
    const int x1 = std::clamp(int(std::ceil(r.z)) + 1, 0, w), y1 = std::clamp(int(std::ceil(r.w)) + 1, 0, h);
    if (x0 >= x1 || y0 >= y1) return;
    const int q = Divisor(RenderTextureQuality);
    const int mw = RenderTexture->Width(), mh = RenderTexture->Height();
    const auto& mask = RenderTexture->Pixels();
    const auto& src = picture_->Pixels();
    uint8_t* out = shown_->EditPixels();
    for (int y = y0; y < y1; ++y) {
        const int my = std::min(y / q, mh - 1);
        for (int x = x0; x < x1; ++x) {
            // The mask size is rounded down, so the last columns need the clamp: 1001 pixels at
            // divisor 4 give 250 mask columns, but 1000 / 4 is 250, one past the end.
            const int mx = std::min(x / q, mw - 1);
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
            // Scales the alpha of picture_, not of the copy, so repeated passes do not fade the
            // figure further. Alpha 200 under mask 128 gives 100.
            out[i + 3] = uint8_t(int(src[i + 3]) * int(mask[size_t(my) * size_t(mw) + size_t(mx)]) / 255);
        }
    }
    shown_->MarkChanged(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace Arclet
