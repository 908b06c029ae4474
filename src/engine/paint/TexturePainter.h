#pragma once
// Paints on the pixels of a texture: stamps, strokes, region fills, masks, undo and readback.

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/paint/Brush.h"
#include "engine/render/gfx/Texture.h"

namespace engine::paint {

/// Pixel rectangle, x0/y0 inclusive and x1/y1 exclusive, rows from the bottom.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    void Add(const PixelRect& r);
};

/// Edits a texture's own pixels in place and uploads only what changed. With an outline set, every stroke keeps to
/// the area it started in, so paint never crosses a line; strokes are stamped all along their path, so a fast
/// finger leaves no gaps.
class TexturePainter {
public:
    /// Without `keepHistory`, as after `KeepNoHistory`.
    explicit TexturePainter(std::shared_ptr<gfx::Texture> target, bool keepHistory = true);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::shared_ptr<gfx::Texture>& Target() const { return target_; }

    /// The areas paint keeps within: one entry a pixel, non-zero where paint may go; lines are zero.
    void SetOutline(const std::vector<int>& fillable);
    /// The same from a line drawing of the page's size: pixels whose red is at most `darkest` are lines.
    void SetOutline(const gfx::Texture& drawing, int darkest = 50);
    void ClearOutline() { labels_.clear(); }
    /// The area a page point lies in, or -1 on a line or off the page (or 0 everywhere without an outline).
    int AreaAt(glm::ivec2 pixel) const;
    /// A further mask, one byte a pixel: paint is scaled by it (0 locks a pixel).
    void SetMask(std::vector<uint8_t> mask);
    void ClearMask() { mask_.clear(); }

    /// Starts a stroke at a page point: it keeps to the area under that point and stamps there.
    void BeginStroke(glm::vec2 point, const Brush& brush);
    /// Continues the stroke, stamping evenly along the way from the last point (across frames too).
    void StrokeTo(glm::vec2 point, const Brush& brush);
    /// Ends the stroke as one step to undo.
    void EndStroke();
    bool Stroking() const { return stroking_; }

    /// One stamp, kept to `area` (-1: anywhere paint may go).
    void Stamp(glm::vec2 point, const Brush& brush, int area = -1);
    /// Paints the whole area under a pixel with the brush's colour or pattern, as one step to undo. False (and
    /// nothing painted) on a line or off the page.
    bool FloodFill(glm::ivec2 pixel, const Brush& brush);
    /// Solid paint over the pixels whose centres lie at least `from` and less than `radius` pixels from `centre`: a
    /// growing fill repaints only its new ring each frame. Part of the current step, like a stamp.
    void Disc(glm::vec2 centre, float radius, const Brush& brush, float from = 0);
    /// Paints every pixel paint may reach, as one step to undo.
    void Fill(const Brush& brush);
    /// Sets every pixel (masks ignored) and forgets the undo history: a fresh page.
    void Reset(glm::u8vec4 color);

    /// Records that the caller edited the whole page directly (through the texture), for the next step.
    void MarkAllChanged() { Changed({0, 0, width_, height_}); }
    /// Closes the current step: what changed since the last one can be undone as a unit.
    void Commit();
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const { return !redo_.empty(); }
    void SetMaxUndoSteps(size_t steps);
    /// The undo history also keeps to this many bytes of saved pixels, dropping its oldest steps (the latest always
    /// stays): a child scribbling over a whole page at each stroke would otherwise hold many pages.
    void SetMaxUndoBytes(size_t bytes);
    static constexpr size_t kDefaultMaxUndoBytes = size_t(16) << 20;
    /// For a layer that is never undone (a fill on its way to the page): steps close and are forgotten, and no copy
    /// of the page is kept for them.
    void KeepNoHistory();

    /// Readback: the page as painted, RGBA8, rows bottom-up, straight alpha.
    const std::vector<uint8_t>& Pixels() const { return target_->Pixels(); }
    glm::u8vec4 PixelAt(int x, int y) const;

private:
    /// What the rectangle held before the step (for undo) or after it (for redo); undoing swaps it with what
    /// the page holds now, so one copy serves both ways.
    struct Step {
        PixelRect rect;
        std::vector<uint8_t> pixels;
    };
    void Swap(Step& step);
    void TrimUndo();
    void Blend(int x, int y, int coverage, const Brush& brush, int area);
    void BlendColor(int x, int y, int coverage, glm::u8vec4 color, int area);
    void Erase(int x, int y, int coverage, int area);
    glm::u8vec4 PaintColor(int x, int y, const Brush& brush) const;
    bool MayPaint(size_t index, int area) const;
    void Changed(const PixelRect& r);
    std::vector<uint8_t> Copy(const std::vector<uint8_t>& from, const PixelRect& r) const;
    void Paste(std::vector<uint8_t>& to, const PixelRect& r, const std::vector<uint8_t>& from) const;
    void Apply(const PixelRect& r, const std::vector<uint8_t>& pixels);

    std::shared_ptr<gfx::Texture> target_;
    int width_;
    int height_;
    std::vector<int> labels_;  // area of each pixel, -1 on lines; empty without an outline
    std::vector<uint8_t> mask_;
    std::vector<uint8_t> committed_;  // the page as of the last step
    PixelRect pending_;               // changed since the last step
    std::vector<Step> undo_, redo_;
    size_t maxUndoSteps_ = 20;
    size_t maxUndoBytes_ = kDefaultMaxUndoBytes;
    bool keepsHistory_ = true;
    bool stroking_ = false;
    int strokeArea_ = -1;
    glm::vec2 last_{0};
    float carry_ = 0;  // distance walked since the last stamp
};

}  // namespace engine::paint
