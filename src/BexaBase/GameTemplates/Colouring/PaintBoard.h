#pragma once
// The painting component of a colouring surface: a finger's strokes, brush stamps and undo states on one sprite.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/paint/TexturePainter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace BexaBase::Core::GameTemplates::Coloring {

/// What every board shares: the input switch (finger strokes only while it is on) and the shared brush, which a
/// board paints with instead of its own while `useShared` is on.
struct PaintSettings {
    static bool inputEnabled;
    static bool useShared;
    static glm::vec4 sharedColor;
    static float sharedSize;
    /// Back to the start-up state (input on, own brushes), as a new game expects.
    static void Reset();
};

/// On an object with a SpriteRenderer: paints on a private copy of its sprite (shown in its place). An optional
/// mask (one byte a pixel) scales the paint, so a part's brush never leaves its area. Sizes are multiples of the
/// brush tip's own size. A stroke or a run of stamps becomes one undo state when painting is finished with
/// recording on.
class PaintBoard : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::DragHandler,
                   public engine::PointerUpHandler {
public:
    enum class Mode { Default, Additive };

    static void Describe(engine::Type<PaintBoard>& type) {
        type.Field("brushTip", &PaintBoard::brushTip)
            .Field("brushColor", &PaintBoard::brushColor)
            .Field("brushSize", &PaintBoard::brushSize)
            .Field("takeInput", &PaintBoard::takeInput);
    }

    /// Ready once its sprite has been copied (at creation).
    bool Initialized() const { return painter_ != nullptr; }
    /// Starts afresh on what the sprite shows now: a new copy, no undo states.
    void Reinitialize();
    /// Paint is scaled by the mask's alpha (its size must be the sprite's).
    void SetMask(const engine::gfx::Texture& mask);
    /// The same from one byte a pixel.
    void SetMask(std::vector<uint8_t> mask);

    /// The page pixel under a screen point; false when off the sprite.
    bool PixelAt(glm::vec2 screen, glm::vec2& pixel) const;

    // A press, hold and release at a screen position: one stroke.
    void Press(glm::vec2 screen);
    void Hold(glm::vec2 screen);
    void Release();
    /// One stamp of the brush at a screen position, as part of the current undo state.
    void StampAt(glm::vec2 screen);
    void StampAtPixel(glm::vec2 pixel);
    /// Closes the current undo state when recording is on.
    void FinishPainting();
    void SetRecording(bool on) { recording_ = on; }
    bool Recording() const { return recording_; }
    /// For a board whose paint is never undone: from now on, through every re-initialisation, it keeps no copy
    /// of its page for an undo.
    void KeepNoHistory();

    bool CanUndo() const { return painter_ && painter_->CanUndo(); }
    bool CanRedo() const { return painter_ && painter_->CanRedo(); }
    void Undo();
    void Redo();

    /// The painted result (RGBA8, rows bottom-up); the sprite shows it.
    const std::shared_ptr<engine::gfx::Texture>& Result() const;
    engine::paint::TexturePainter* Painter() { return painter_.get(); }
    /// Where paint may go: 255 for each pixel of the board it may cover, 0 elsewhere; empty for everywhere.
    const std::vector<uint8_t>& Mask() const { return mask_; }
    /// The brush it paints with now (shared or own).
    engine::paint::Brush CurrentBrush() const;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    std::shared_ptr<const engine::Sprite> brushTip;  // none: the soft round tip
    glm::vec4 brushColor{1, 0, 0, 1};
    float brushSize = 1;  // a multiple of the tip's size
    std::shared_ptr<const engine::gfx::Texture> patternTexture;
    bool usePattern = false;
    glm::vec2 patternScale{1};
    Mode mode = Mode::Default;
    /// Whether a press on it starts a stroke (the page decides, part by part).
    bool takeInput = true;

protected:
    void Awake() override { Reinitialize(); }

private:
    std::unique_ptr<engine::paint::TexturePainter> painter_;
    std::vector<uint8_t> mask_;
    bool recording_ = true;
    bool keepsHistory_ = true;
    bool stroking_ = false;
};

}  // namespace BexaBase::Core::GameTemplates::Coloring
