#pragma once
// Shows a traced figure through a reveal mask that the brush's path is stamped into.

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "tracing/TraceBrushRenderer.h"

namespace engine {
class SpriteRenderer;
}

namespace Arclet {

/// Owns the one-channel mask of a figure drawn by a sprite renderer, turns trace positions into mask pixels and
/// draws the queued polylines once a frame, late, after all input and movement. The figure shows only where the
/// mask is set: its picture is kept aside and shown with its alpha scaled by the mask.
class TracePainter : public engine::Component {
public:
    /// The mask's resolution divisor: Low 4, Medium 2, High 1.
    enum class Quality { Low, Medium, High };
    static int Divisor(Quality q) { return q == Quality::Low ? 4 : q == Quality::Medium ? 2 : 1; }

    static void Describe(engine::Type<TracePainter>& type);

    /// Takes the polyline over; fewer than two positions are ignored.
    void AddToRenderQueue(std::vector<glm::vec2> positions);
    glm::vec2 GetDrawPosition(glm::vec2 position) const;
    void Fill() { renderer_.Fill(); }
    void Clear() { renderer_.Clear(); }

    bool CanDraw() const { return canDraw; }
    void SetCanDraw(bool value);
    bool CanFillByPositions() const { return canFillByPositions; }
    void SetCanFillByPositions(bool value);
    bool SetBrushAngleFollowPath() const { return setBrushAngleFollowPath; }
    void SetBrushAngleFollowPath(bool value) { setBrushAngleFollowPath = value; }
    float BrushAngleOffset() const { return brushAngleOffset; }
    glm::vec2 BrushBoundsSize() const { return brushBoundsSize; }
    bool IsCanvasOverlay() const { return false; }
    /// Forgets the pending line end, so the next drawing starts fresh at the brush (the brush mover's jump).
    void ClearPendingLineEnd() {
        drawEndPosition.reset();
        isStartPosition = true;
    }
    const std::shared_ptr<engine::RenderTexture>& Mask() const { return RenderTexture; }
    TraceBrushRenderer& Renderer() { return renderer_; }
    /// Measures the figure and the brush again, after the figure was moved or rescaled.
    void UpdateBounds();

    Quality RenderTextureQuality = Quality::High;
    std::shared_ptr<engine::RenderTexture> RenderTexture;
    engine::Handle<engine::Object> TraceObject;
    engine::Handle<engine::Object> BrushObject;
    std::shared_ptr<const engine::Sprite> BrushTexture;
    glm::vec2 BrushScale{1};
    glm::vec2 BrushExtraBounds{0};
    bool canDraw = true;
    bool canFillByPositions = false;
    bool setBrushAngleFollowPath = false;
    float brushAngleOffset = 0;
    glm::vec2 brushBoundsSize{0};
    bool UpdateOnce = false;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void GetBounds();
    void MeasureBrush();
    void CreateRenderTexture();
    void UpdatePositions();
    void OnDraw(glm::vec3 position);
    void ShowMasked();

    TraceBrush traceBrush_;
    TraceBrushRenderer renderer_;
    engine::Handle<engine::SpriteRenderer> traceRenderer_;
    std::shared_ptr<const engine::gfx::Texture> picture_;  // the figure as authored
    std::shared_ptr<engine::gfx::Texture> shown_;          // the figure as revealed
    std::shared_ptr<const engine::Sprite> previousBrushTexture_;
    glm::vec2 previousBrushScale_{1};
    std::vector<std::vector<glm::vec2>> renderPositionsQueue_;
    glm::vec2 boundsSize_{0}, halfBoundsSize_{0};
    glm::vec3 prevBrushObjectPosition_{0};
    glm::vec2 imageSize_{0};
    glm::vec2 drawStartPosition_{0};
    std::optional<glm::vec2> drawEndPosition;
    glm::vec2 drawPosition_{0};
    bool shouldUpdate_ = false;
    bool isStartPosition = true;
};

}  // namespace Arclet

GILVO_ENUM_NAMES(Arclet::TracePainter::Quality, "Low", "Medium", "High")
