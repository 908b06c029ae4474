#pragma once
// A cover a finger rubs away: foil on a card, flour on a board. It counts what is gone as it goes.

#include <memory>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/paint/TexturePainter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {
class SpriteRenderer;
}

namespace engine::paint {

/// On an object with a SpriteRenderer: the picture it shows is rubbed away along the finger's path, smoothly and with
/// no gaps however fast the finger goes, on a copy of its own (the picture itself is shared). `Share` is the part
/// of the cover rubbed off so far, counted only in the band each stroke sweeps; `onRevealed` comes once when it
/// passes `revealShare`. With `takeInput` the first touch rubs it wherever it is; without, the owner calls `Rub`
/// and `Lift`. `Renew` lays the cover afresh, from whatever picture the renderer shows then.
class ScratchCover : public Component {
public:
    static void Describe(Type<ScratchCover>& type);

    /// A cover pixel counts as rubbed off once its alpha is below this.
    static constexpr uint8_t kRubbedAlpha = 64;

    /// Rubs from the last point of this stroke (or starts one) to a screen point, in virtual pixels.
    void Rub(glm::vec2 screen);
    /// Ends the stroke: the next rub starts where the finger comes down.
    void Lift();
    /// The share of the cover rubbed off, 0 to 1; a cover with nothing to rub counts as rubbed off.
    float Share() const;
    bool Revealed() const { return revealed_; }
    bool Rubbing() const { return rubbing_; }

    /// Back to the picture the renderer showed before the cover was laid: the copy and its count are dropped.
    void Dispose();
    /// Lays the cover from the picture the renderer shows now, whole, with nothing rubbed.
    void Initialize();
    /// A fresh cover: `Dispose`, then `Initialize`.
    void Renew();

    /// The width of the finger's rub, in world units.
    float width = 1.1f;
    float revealShare = 0.88f;
    bool takeInput = true;
    EventList<> onRevealed;

protected:
    void Awake() override { Initialize(); }
    void Update() override;
    void OnDisable() override { Lift(); }

private:
    SpriteRenderer& Renderer() const;
    Brush Tip() const;
    int RubbedIn(const PixelRect& r) const;

    std::unique_ptr<TexturePainter> painter_;
    std::shared_ptr<const Sprite> original_;  // what the renderer showed before the cover's copy
    int coverPixels_ = 0;                     // opaque enough to count, as laid
    int rubbedPixels_ = 0;
    bool rubbing_ = false;
    bool revealed_ = false;
    glm::vec2 lastPixel_{0};
};

}  // namespace engine::paint
