#pragma once
// A page a finger paints on: the sprite beneath it becomes paintable, and strokes keep inside the drawing's lines.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/paint/TexturePainter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine::paint {

/// On an object with a SpriteRenderer: paints on a copy of its sprite. `outline` is the line drawing laid over the
/// page (same size); its dark pixels are the lines strokes never cross. In bucket mode a tap fills the area under it.
class PaintSurface : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(Type<PaintSurface>& type) {
        type.Field("outline", &PaintSurface::outline)
            .Field("color", &PaintSurface::color)
            .Field("brushScale", &PaintSurface::brushScale)
            .Field("brushTip", &PaintSurface::brushTip)
            .Field("pattern", &PaintSurface::pattern)
            .Field("bucket", &PaintSurface::bucket)
            .Field("lineDarkness", &PaintSurface::lineDarkness)
            .Field("strokeSound", &PaintSurface::strokeSound)
            .Field("fillSound", &PaintSurface::fillSound)
            .Field("onPainted", &PaintSurface::onPainted)
            .Operation("SetColor", &PaintSurface::SetColor)
            .Operation("SetBrushScale", &PaintSurface::SetBrushScale)
            .Operation("SetBucket", &PaintSurface::SetBucket)
            .Operation("Undo", &PaintSurface::Undo)
            .Operation("Redo", &PaintSurface::Redo)
            .Operation("ClearPage", &PaintSurface::ClearPage);
    }

    void SetColor(glm::vec4 c) { color = c; }
    void SetBrushScale(float s) { brushScale = s; }
    void SetBucket(bool on) { bucket = on; }
    void Undo();
    void Redo();
    void ClearPage();

    /// The page pixel under a screen point (virtual pixels); false when the point is off the page.
    bool PixelAt(glm::vec2 screen, glm::vec2& pixel) const;
    Brush CurrentBrush() const;
    TexturePainter* Painter() { return painter_.get(); }

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;

    std::shared_ptr<const Sprite> outline;
    glm::vec4 color{0.9f, 0.2f, 0.3f, 1};
    float brushScale = 0.5f;
    std::shared_ptr<const Sprite> brushTip;
    std::shared_ptr<const Sprite> pattern;
    bool bucket = false;
    /// Outline pixels at least half opaque with red at most this dark are lines (the palette's outline brown is 91).
    int lineDarkness = 100;
    std::shared_ptr<const AudioClip> strokeSound;
    std::shared_ptr<const AudioClip> fillSound;
    EventList<> onPainted;

protected:
    void Awake() override;

private:
    void Play(const std::shared_ptr<const AudioClip>& clip);

    std::unique_ptr<TexturePainter> painter_;
    std::vector<uint8_t> blank_;
};

}  // namespace engine::paint
