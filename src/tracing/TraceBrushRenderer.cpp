/*
 * Stamps brush shapes into the target through one command buffer and remembers which rectangle of
 * the image they touched. The three draw calls build a stamp mesh, widen that rectangle with Grow
 * and hand the mesh to Execute. Clear only raises a flag: the next Tick with a new frame number
 * empties the target, wiping stamps drawn in between too. TakeDrawn gives out the rectangle and
 * starts a new one.
 */
#include "tracing/TraceBrushRenderer.h"

#include <algorithm>
#include <cmath>

#include <utility>

namespace Arclet {

void TraceBrushRenderer::Init(int quality, engine::Material brush) {
    renderTextureQuality_ = std::max(1, quality);
    brush_ = std::move(brush);
}

glm::vec2 TraceBrushRenderer::StampSize() const {
    const glm::vec2 texture =
        brush_.texture ? glm::vec2(brush_.texture->Width(), brush_.texture->Height()) : glm::vec2(1);
    return brushScale_ * texture;
}

void TraceBrushRenderer::Grow(glm::vec2 at) {
    const glm::vec2 half = StampSize() * 0.5f;
    // A stamp 20 wide centred at x = 50 widens the rectangle to cover 40 to 60.
    drawn_ = {std::min(drawn_.x, at.x - half.x), std::min(drawn_.y, at.y - half.y), std::max(drawn_.z, at.x + half.x),
              std::max(drawn_.w, at.y + half.y)};
}

// The empty rectangle is inside out, so the first Grow replaces all four sides through min and
// max.
glm::vec4 TraceBrushRenderer::TakeDrawn() { return std::exchange(drawn_, glm::vec4(1e9f, 1e9f, -1e9f, -1e9f)); }

void TraceBrushRenderer::Tick(uint64_t frame) {
    if (frame == lastFrameId_) return;
    if (isFirstFrame && target_) {
        target_->Clear(glm::vec4(0));
        drawn_ = {0, 0, imageSize_.x, imageSize_.y};
        isFirstFrame = false;
    }
    lastFrameId_ = frame;
    if (OnUpdate) OnUpdate();
}

void TraceBrushRenderer::Execute(engine::paint::StampMesh& stamps) {
    lastStamps_ = stamps.Stamps();
    if (!target_ || lastStamps_ == 0) return;
    commandBuffer_.Clear();
    commandBuffer_.SetRenderTarget(target_);
    commandBuffer_.SetViewProjection(engine::CommandBuffer::UnitSquare());
    // More stamps than one draw holds are split over several meshes rather than cut off.
    for (auto& mesh : stamps.Take()) commandBuffer_.DrawMesh(mesh, glm::mat4(1), brush_);
    commandBuffer_.Execute();
}

void TraceBrushRenderer::Fill() {
    if (!target_) return;
    commandBuffer_.Clear();
    commandBuffer_.SetRenderTarget(target_);
    commandBuffer_.ClearRenderTarget({1, 0, 0, 1});
    commandBuffer_.Execute();
    // Drops a pending clear, which would otherwise wipe the fill on the next Tick.
    isFirstFrame = false;
    drawn_ = {0, 0, imageSize_.x, imageSize_.y};
}

void TraceBrushRenderer::DrawHole(glm::vec2 position) {
    engine::paint::StampMesh stamps(StampSize(), imageSize_);
    stamps.Add(position);
    Grow(position);
    Execute(stamps);
}

void TraceBrushRenderer::DrawLine(glm::vec2 start, glm::vec2 end) {
    engine::paint::StampMesh stamps(StampSize(), imageSize_);
    stamps.AddLine(start, end, float(renderTextureQuality_));
    // The two ends are enough: a straight line stays inside the box around them.
    Grow(start);
    Grow(end);
    Execute(stamps);
}

void TraceBrushRenderer::DrawLines(const std::vector<glm::vec2>& points) {
    if (points.empty()) return;
    engine::paint::StampMesh stamps(StampSize(), imageSize_);
    if (points.size() == 1) stamps.Add(points[0]);
    stamps.AddPolyline(points, float(renderTextureQuality_));
    for (const auto& p : points) Grow(p);
    Execute(stamps);
}

}  // namespace Arclet
