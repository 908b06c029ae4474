/*
 * Turns pointer events into strokes and fills on a private copy of the sprite's picture. Awake
 * makes the copy and the painter that the handlers work through; a press starts a stroke or a
 * fill, drags extend the stroke, and release ends it. The brush is rebuilt from the public fields
 * at each press and drag, so a changed setting takes effect at the next one. onPainted follows a
 * finished stroke or successful fill, not an undo, redo or clear.
 */
#include "engine/paint/PaintSurface.h"

#include "engine/paint/SpritePixel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine::paint {

void PaintSurface::Awake() {
    auto* renderer = GetObject().GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture)
        throw std::logic_error("a paint surface needs a sprite renderer with a sprite to paint on");
    // Paint goes on a copy: the sprite is shared with every other user of the picture.
    const auto& source = *renderer->sprite->texture;
    // Kept for ClearPage, which needs the pixels as they were before any paint.
    blank_ = source.Pixels();
    auto page = gfx::Texture::FromPixels(source.Width(), source.Height(), blank_);
    auto sprite = std::make_shared<Sprite>(*renderer->sprite);
    sprite->name += " (painted)";
    sprite->texture = page;
    renderer->sprite = sprite;
    painter_ = std::make_unique<TexturePainter>(page);
    if (outline && outline->texture) {
        if (outline->texture->Width() == page->Width() && outline->texture->Height() == page->Height()) {
            // The drawing's lines are where it is dark and mostly opaque.
            std::vector<int> fillable(size_t(page->Width()) * size_t(page->Height()));
            const auto& px = outline->texture->Pixels();
            constexpr int kOpaque = 128;
            // Only red and alpha are read. With lineDarkness 100, red 91 at alpha 255 is a line
            // (0), while the same red at alpha 100 stays fillable (1).
            for (size_t i = 0; i < fillable.size(); ++i)
                fillable[i] = (px[i * 4 + 3] >= kOpaque && px[i * 4] <= lineDarkness) ? 0 : 1;
            painter_->SetOutline(fillable);
        } else {
            throw std::logic_error("a paint surface's outline must be the size of its page");
        }
    }
}

Brush PaintSurface::CurrentBrush() const {
    Brush b;
    if (brushTip) b.texture = brushTip->texture;
    if (pattern) b.pattern = pattern->texture;
    b.scale = brushScale;
    // Clamped first because a value beyond 1 would not fit a byte: 1.4 becomes 255, and 0.2
    // becomes 51.
    b.color = glm::u8vec4(glm::round(glm::clamp(color, 0.f, 1.f) * 255.f));
    return b;
}

bool PaintSurface::PixelAt(glm::vec2 screen, glm::vec2& pixel) const {
    return painter_ && SpritePixelAt(GetObject(), screen, glm::vec2(painter_->Width(), painter_->Height()), pixel);
}

void PaintSurface::Play(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = GetObject().GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void PaintSurface::OnPointerDown(PointerEvent& e) {
    glm::vec2 p;
    // A press off the page starts no stroke, so the drags and release after it find nothing to
    // extend or end.
    if (!PixelAt(e.position, p)) return;
    if (bucket) {
        // Floor picks the pixel that contains the point: 12.7 falls in pixel 12. A fill that
        // returns false makes no sound and raises no event.
        if (painter_->FloodFill(glm::ivec2(glm::floor(p)), CurrentBrush())) {
            Play(fillSound);
            onPainted.Raise();
        }
        return;
    }
    painter_->BeginStroke(p, CurrentBrush());
    Play(strokeSound);
}

void PaintSurface::OnDrag(PointerEvent& e) {
    glm::vec2 p;
    if (bucket || !painter_->Stroking()) return;
    PixelAt(e.position, p);  // off the page the stroke carries on; the stamps there fall outside
    painter_->StrokeTo(p, CurrentBrush());
}

void PaintSurface::OnPointerUp(PointerEvent&) {
    if (!painter_->Stroking()) return;
    painter_->EndStroke();
    onPainted.Raise();
}

void PaintSurface::Undo() {
    if (painter_) painter_->Undo();
}
void PaintSurface::Redo() {
    if (painter_) painter_->Redo();
}
void PaintSurface::ClearPage() {
    if (!painter_) return;
    // Back to the blank page as one step, so a clear can be undone too.
    std::copy(blank_.begin(), blank_.end(), painter_->Target()->EditPixels());
    painter_->Target()->MarkChanged(0, 0, painter_->Width(), painter_->Height());
    painter_->MarkAllChanged();
    painter_->Commit();
}

}  // namespace engine::paint
