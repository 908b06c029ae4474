// A cover the finger rubs away: along its path with no gaps, as wide in the world at any resolution, counted as it
// goes, revealed once, and laid afresh from whatever picture shows.

#include <memory>
#include <vector>

#include "../EngineFixture.h"
#include "engine/paint/ScratchCover.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace enginetest {
namespace scratchcovertest {
namespace {

using engine::paint::ScratchCover;

class Scratching : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RoutePointer();
        engine::Screen::SetWindowSize({1280, 720});
        camera_ = &world_->CreateObject("Camera").AddComponent<engine::Camera>();
    }
    /// A flat picture of `pixels`, shown 4 x 2 units large at the origin.
    static std::shared_ptr<engine::Sprite> Picture(glm::ivec2 pixels, uint8_t value) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = engine::gfx::Texture::FromPixels(
            pixels.x, pixels.y, std::vector<uint8_t>(size_t(pixels.x * pixels.y) * 4, value));
        return sprite;
    }
    ScratchCover& Cover(const std::shared_ptr<engine::Sprite>& picture, bool takeInput = true) {
        auto& o = world_->CreateObject("Cover");
        o.SetActive(false);
        auto& renderer = o.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = picture;
        renderer.size = {4, 2};
        auto& cover = o.AddComponent<ScratchCover>();
        cover.width = 1;
        cover.takeInput = takeInput;
        o.SetActive(true);
        return cover;
    }
    static uint8_t AlphaAt(const ScratchCover& cover, float u, float v) {
        const auto& t = *cover.GetObject().GetComponent<engine::SpriteRenderer>()->sprite->texture;
        const int x = int(u * float(t.Width())), y = int(v * float(t.Height()));
        return t.Pixels()[(size_t(y) * size_t(t.Width()) + size_t(x)) * 4 + 3];
    }
    /// A stroke from one world point to another in `steps` frames.
    void Stroke(glm::vec2 from, glm::vec2 to, int steps = 3) {
        glm::vec2 finger = camera_->WorldToScreen({from, 0});
        engine::Input::Instance().Press(0, finger);
        Frames(1);
        const glm::vec2 end = camera_->WorldToScreen({to, 0});
        for (int i = 1; i <= steps; ++i) {
            engine::Input::Instance().Move(0, finger + (end - finger) * (float(i) / float(steps)));
            Frames(1);
        }
        engine::Input::Instance().Release(0, end);
        Frames(2);
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(Scratching, TheFingerRubsABandAlongItsPathAtAnyResolutionAndTheRevealComesOnce) {
    for (glm::ivec2 pixels : {glm::ivec2(400, 200), glm::ivec2(160, 80)}) {
        SCOPED_TRACE(pixels.x);
        const auto picture = Picture(pixels, 200);
        ScratchCover& cover = Cover(picture);
        int revealed = 0;
        cover.onRevealed.AddListener([&] { ++revealed; });
        Frames(1);
        EXPECT_EQ(0, cover.Share());

        // Three frames along the middle: a band as wide as the rub, a quarter of the cover, with no gaps between
        // the frames' points.
        Stroke({-1.5f, 0}, {1.5f, 0});
        for (float u : {0.125f, 0.3f, 0.5f, 0.7f, 0.875f})
            EXPECT_LT(AlphaAt(cover, u, 0.5f), ScratchCover::kRubbedAlpha) << u;
        EXPECT_EQ(200, AlphaAt(cover, 0.5f, 0.95f)) << "beyond the band's edge";
        EXPECT_EQ(200, picture->texture->Pixels()[3]) << "the shared picture itself is never rubbed";
        EXPECT_GT(cover.Share(), 0.3f);
        EXPECT_LT(cover.Share(), 0.45f);
        // The same band again rubs only its soft edges.
        const float once = cover.Share();
        Stroke({1.5f, 0}, {-1.5f, 0});
        EXPECT_NEAR(once, cover.Share(), 0.05f);
        EXPECT_EQ(0, revealed);

        for (float y : {-0.7f, 0.7f}) Stroke({-2.2f, y}, {2.2f, y}, 6);
        EXPECT_EQ(1, revealed);
        EXPECT_GE(cover.Share(), cover.revealShare);
        Stroke({-2.2f, 0}, {2.2f, 0});
        EXPECT_EQ(1, revealed) << "said once";
        world_->DestroyImmediate(cover.GetObject());
    }
}

TEST_F(Scratching, ARenewedCoverIsLaidWholeFromThePictureShownThenAndOnlyItsOwnerRubsItWithoutInput) {
    const auto foil = Picture({200, 100}, 255);
    ScratchCover& cover = Cover(foil, false);
    auto& renderer = *cover.GetObject().GetComponent<engine::SpriteRenderer>();
    Stroke({-1.5f, 0}, {1.5f, 0});
    EXPECT_EQ(0, cover.Share()) << "no touch rubs a cover that takes no input";

    // Its owner rubs it: a press, a move, a lift.
    cover.Rub(camera_->WorldToScreen({-1.5f, -0.5f, 0}));
    cover.Rub(camera_->WorldToScreen({0, -0.5f, 0}));
    EXPECT_TRUE(cover.Rubbing());
    cover.Lift();
    EXPECT_LT(AlphaAt(cover, 0.3f, 0.25f), ScratchCover::kRubbedAlpha);
    EXPECT_GT(cover.Share(), 0.1f);
    // A rub after a lift starts where the finger comes down: nothing joins it to the last stroke's end.
    cover.Rub(camera_->WorldToScreen({1.5f, 0.75f, 0}));
    cover.Lift();
    EXPECT_LT(AlphaAt(cover, 0.875f, 0.875f), ScratchCover::kRubbedAlpha);
    EXPECT_EQ(255, AlphaAt(cover, 0.6875f, 0.5625f));

    cover.Dispose();
    EXPECT_EQ(foil, renderer.sprite) << "back to the picture it was laid from";
    EXPECT_EQ(1, cover.Share());
    cover.Rub(camera_->WorldToScreen({0, 0, 0}));  // nothing to rub: no fault
    const auto flour = Picture({200, 100}, 230);
    renderer.sprite = flour;
    cover.Initialize();
    EXPECT_NE(flour, renderer.sprite);
    EXPECT_EQ(230, AlphaAt(cover, 0.5f, 0.5f)) << "laid whole from the new picture";
    EXPECT_EQ(0, cover.Share());
    EXPECT_FALSE(cover.Revealed());
    cover.Rub(camera_->WorldToScreen({0, 0, 0}));
    cover.Renew();
    EXPECT_EQ(230, AlphaAt(cover, 0.5f, 0.5f)) << "renewed from the picture, not from the rubbed copy";
    EXPECT_EQ(0, cover.Share());
}

}  // namespace
}  // namespace scratchcovertest
}  // namespace enginetest
