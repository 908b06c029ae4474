/*
 * Routes pointer events and direct calls into a TexturePainter that works on the board's own copy
 * of its sprite's texture. Reinitialize must have built that painter before anything is painted.
 * Press, Hold and Release drive one stroke, with stroking_ telling whether it is open, while
 * stamps go straight to the painter. Both take their brush from CurrentBrush at the moment of
 * painting, so a changed setting shows from the next dab on.
 */
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"

#include <stdexcept>

#include "engine/paint/SpritePixel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::Core::GameTemplates::Coloring {

bool PaintSettings::inputEnabled = true;
bool PaintSettings::useShared = false;
glm::vec4 PaintSettings::sharedColor{1, 0, 0, 1};
float PaintSettings::sharedSize = 1;

// The statics outlive any one board, so these values must stay equal to the initialisers above.
void PaintSettings::Reset() {
    inputEnabled = true;
    useShared = false;
    sharedColor = {1, 0, 0, 1};
    sharedSize = 1;
}

void PaintBoard::Reinitialize() {
    auto* renderer = GetObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture)
        throw std::logic_error("a paint board needs a sprite renderer with a sprite to paint on");
    // Paint goes on a copy: the sprite may be shared with other users of the picture.
    const auto& source = *renderer->sprite->texture;
    auto page = engine::gfx::Texture::FromPixels(source.Width(), source.Height(), source.CopyOfPixels());
    // The sprite object is copied as well, since swapping the texture inside a shared one would
    // change it for its other holders.
    auto sprite = std::make_shared<engine::Sprite>(*renderer->sprite);
    sprite->texture = page;
    renderer->sprite = sprite;
    painter_ = std::make_unique<engine::paint::TexturePainter>(page, keepsHistory_);
    // The new painter knows nothing of the old one's mask, so the one kept in mask_ is handed over
    // again.
    if (!mask_.empty()) painter_->SetMask(mask_);
    stroking_ = false;
}

// The flag covers painters built later and the call covers the present one, so this works before
// or after initialisation.
void PaintBoard::KeepNoHistory() {
    keepsHistory_ = false;
    if (painter_) painter_->KeepNoHistory();
}

void PaintBoard::SetMask(const engine::gfx::Texture& mask) {
    if (!painter_ || mask.Width() != painter_->Width() || mask.Height() != painter_->Height())
        throw std::invalid_argument("a paint board's mask must have its sprite's size");
    std::vector<uint8_t> alpha(size_t(mask.Width()) * size_t(mask.Height()), 0);
    const auto& px = mask.Pixels();
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = px[i * 4 + 3];
    SetMask(std::move(alpha));
}

// Expects width times height bytes in the page's own pixel order. A copy stays in mask_ for Mask()
// and for the next Reinitialize.
void PaintBoard::SetMask(std::vector<uint8_t> mask) {
    if (!painter_) throw std::logic_error("the paint board is not initialised");
    mask_ = std::move(mask);
    painter_->SetMask(mask_);
}

bool PaintBoard::PixelAt(glm::vec2 screen, glm::vec2& pixel) const {
    return painter_ &&
           engine::paint::SpritePixelAt(GetObject(), screen, glm::vec2(painter_->Width(), painter_->Height()), pixel);
}

engine::paint::Brush PaintBoard::CurrentBrush() const {
    engine::paint::Brush b;
    if (brushTip) b.texture = brushTip->texture;
    // A pattern board keeps its own size and colour even while the shared brush is on.
    const bool shared = PaintSettings::useShared && !usePattern;
    b.scale = shared ? PaintSettings::sharedSize : brushSize;
    const glm::vec4 c = shared ? PaintSettings::sharedColor : brushColor;
    // Clamping first keeps the result within a byte: 0.2 becomes 51, and 1.5 becomes 255 instead
    // of overflowing.
    b.color = glm::u8vec4(glm::round(glm::clamp(c, 0.f, 1.f) * 255.f));
    if (usePattern) b.pattern = patternTexture;
    return b;
}

void PaintBoard::Press(glm::vec2 screen) {
    glm::vec2 p;
    PixelAt(screen, p);
    painter_->BeginStroke(p, CurrentBrush());
    stroking_ = true;
}

void PaintBoard::Hold(glm::vec2 screen) {
    // A hold with no open stroke begins one, so callers may start with Hold.
    if (!stroking_) return Press(screen);
    glm::vec2 p;
    PixelAt(screen, p);  // off the sprite the stroke carries on; its stamps there fall outside
    painter_->StrokeTo(p, CurrentBrush());
}

void PaintBoard::Release() {
    if (!stroking_) return;
    stroking_ = false;
    painter_->EndStroke();
}

void PaintBoard::StampAt(glm::vec2 screen) {
    glm::vec2 p;
    PixelAt(screen, p);
    StampAtPixel(p);
}

void PaintBoard::StampAtPixel(glm::vec2 pixel) { painter_->Stamp(pixel, CurrentBrush()); }

void PaintBoard::FinishPainting() {
    // An open stroke has to end before the commit, so that it belongs to the state being closed.
    Release();
    if (recording_) painter_->Commit();
}

void PaintBoard::Undo() {
    if (painter_) painter_->Undo();
}
void PaintBoard::Redo() {
    if (painter_) painter_->Redo();
}

const std::shared_ptr<engine::gfx::Texture>& PaintBoard::Result() const {
    if (!painter_) throw std::logic_error("the paint board is not initialised");
    return painter_->Target();
}

void PaintBoard::OnPointerDown(engine::PointerEvent& e) {
    if (takeInput && PaintSettings::inputEnabled) Press(e.position);
}
void PaintBoard::OnDrag(engine::PointerEvent& e) {
    // A press that was refused leaves stroking_ false, and this check keeps the following drag
    // from starting a stroke through Hold.
    if (stroking_) Hold(e.position);
}
void PaintBoard::OnPointerUp(engine::PointerEvent&) { Release(); }

}  // namespace BexaBase::Core::GameTemplates::Coloring
