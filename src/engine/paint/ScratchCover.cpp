/*
 * Rubs a copied sprite picture away with an erasing brush and keeps a running count of the pixels
 * gone. Initialize sets up the copy, painter and counts; Update or an owner then calls Rub for
 * each finger position and Lift at the end. Dispose undoes the setup, and Initialize runs it
 * first, so a cover can be laid again at any time.
 */
#include "engine/paint/ScratchCover.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/paint/SpritePixel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace engine::paint {

void ScratchCover::Describe(Type<ScratchCover>& type) {
    type.Field("width", &ScratchCover::width)
        .Field("revealShare", &ScratchCover::revealShare)
        .Field("takeInput", &ScratchCover::takeInput)
        .Field("onRevealed", &ScratchCover::onRevealed)
        .Operation("Renew", &ScratchCover::Renew)
        .Operation("Dispose", &ScratchCover::Dispose)
        .Operation("Initialize", &ScratchCover::Initialize)
        .Operation("Lift", &ScratchCover::Lift);
}

SpriteRenderer& ScratchCover::Renderer() const {
    auto* renderer = GetObject().GetComponent<SpriteRenderer>();
    if (!renderer) throw std::logic_error("a scratch cover needs a sprite renderer");
    return *renderer;
}

void ScratchCover::Initialize() {
    // A cover laid twice starts from its picture, never from the rubbed copy.
    Dispose();
    SpriteRenderer& renderer = Renderer();
    if (!renderer.sprite || !renderer.sprite->texture)
        throw std::logic_error("a scratch cover needs a sprite to rub away");
    original_ = renderer.sprite;
    const auto& source = *original_->texture;
    auto copy = std::make_shared<Sprite>(*original_);
    copy->name += " (scratched)";
    copy->texture = gfx::Texture::FromPixels(source.Width(), source.Height(), source.Pixels());
    renderer.sprite = copy;
    painter_ = std::make_unique<TexturePainter>(copy->texture, false);
    // Pixels already below the alpha limit are left out, so they can't count as progress. The
    // painter must exist first, since RubbedIn reads its pixels. A 100 x 100 picture with 2000
    // clear pixels has 8000 to rub, and a revealShare of 0.88 is met at 7040.
    coverPixels_ = source.Width() * source.Height() - RubbedIn({0, 0, source.Width(), source.Height()});
    rubbedPixels_ = 0;
    revealed_ = false;
}

void ScratchCover::Dispose() {
    // The stroke has to end while the painter still exists. With no painter the rest is skipped,
    // which makes the call from a first Initialize harmless.
    Lift();
    if (!painter_) return;
    // Only the cover's own copy goes back: a picture someone else has put up since stays.
    SpriteRenderer& renderer = Renderer();
    if (renderer.sprite && renderer.sprite->texture == painter_->Target()) renderer.sprite = original_;
    painter_.reset();
    original_.reset();
    coverPixels_ = rubbedPixels_ = 0;
}

void ScratchCover::Renew() { Initialize(); }

Brush ScratchCover::Tip() const {
    Brush tip;
    tip.erase = true;
    tip.color = {255, 255, 255, 255};
    // As wide on the screen whatever the cover's resolution: world units to cover pixels.
    const auto corners = Renderer().Corners();
    const float worldWidth = glm::distance(glm::vec2(corners[0]), glm::vec2(corners[1]));
    const float pixelsPerUnit = worldWidth > 0 ? float(painter_->Width()) / worldWidth : 100.f;
    // A cover 512 pixels wide shown 4 units wide has 128 pixels per unit, so a width of 1.1 means
    // 140.8 pixels, or scale 2.2 for the 64-pixel round tip.
    tip.scale = width * pixelsPerUnit / tip.Tip().Width();
    return tip;
}

int ScratchCover::RubbedIn(const PixelRect& r) const {
    const auto& px = painter_->Pixels();
    const int w = painter_->Width();
    int n = 0;
    // x1 and y1 are exclusive, and the limits are clipped to the picture, so a band reaching past
    // the edge is fine.
    for (int y = std::max(0, r.y0); y < std::min(painter_->Height(), r.y1); ++y)
        for (int x = std::max(0, r.x0); x < std::min(w, r.x1); ++x)
            n += px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] < kRubbedAlpha;
    return n;
}

void ScratchCover::Rub(glm::vec2 screen) {
    if (!painter_) return;
    glm::vec2 pixel;
    SpritePixelAt(GetObject(), screen, {painter_->Width(), painter_->Height()}, pixel);
    const Brush tip = Tip();
    // Only the band the stroke sweeps now can change: count it before and after.
    const float reach = tip.Size() * 0.5f + 2;
    const glm::vec2 from = rubbing_ ? lastPixel_ : pixel;
    const PixelRect band{
        int(std::floor(std::min(from.x, pixel.x) - reach)), int(std::floor(std::min(from.y, pixel.y) - reach)),
        int(std::ceil(std::max(from.x, pixel.x) + reach)), int(std::ceil(std::max(from.y, pixel.y) + reach))};
    const int before = RubbedIn(band);
    if (rubbing_)
        painter_->StrokeTo(pixel, tip);
    else
        painter_->BeginStroke(pixel, tip);
    rubbing_ = true;
    lastPixel_ = pixel;
    // Adding the difference keeps pixels rubbed earlier from counting twice: 300 before and 450
    // after adds 150.
    rubbedPixels_ += RubbedIn(band) - before;
    if (!revealed_ && Share() >= revealShare) {
        // Set before the event, so a listener that calls Renew leaves the new cover unrevealed.
        revealed_ = true;
        onRevealed.Raise();
    }
}

void ScratchCover::Lift() {
    if (rubbing_ && painter_) painter_->EndStroke();
    rubbing_ = false;
}

float ScratchCover::Share() const {
    // Also keeps the division below from having a zero divisor.
    if (!painter_ || coverPixels_ <= 0) return 1;
    return std::clamp(float(rubbedPixels_) / float(coverPixels_), 0.f, 1.f);
}

void ScratchCover::Update() {
    // Returns before Lift, so strokes driven by an owner are not cut short here.
    if (!takeInput) return;
    const auto& touches = Input::Instance().Touches();
    if (touches.empty() || touches[0].phase == TouchPhase::Ended)
        Lift();
    else
        Rub(touches[0].position);
}

}  // namespace engine::paint
