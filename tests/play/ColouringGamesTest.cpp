// The colouring sheet, pixel painting, colour by number and pixel colour by number, each played by touch to its end.

#include <fmt/format.h>

#include <cstdlib>

#include "BexaBase/GameTemplates/Colouring/ColorByNumberManager.h"
#include "BexaBase/GameTemplates/Colouring/ColoringManager.h"
#include "BexaBase/GameTemplates/Colouring/PixelColorByNumber.h"
#include "BexaBase/GameTemplates/Colouring/PixelColoring.h"
#include "BexaBase/GameTemplates/Colouring/PixelGridCreator.h"
#include "PlayFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace colouringplay {
namespace colouringgamestest {
namespace {

using namespace BexaBase::Core::GameTemplates::Coloring;
using BexaBase::GameTemplates::ColorByNumber::ColorByNumberManager;
using namespace BexaBase::GameTemplates::PixelColoring;

// Plays four colouring games by touch through the driver and reads the result from the painted
// pixels or from the log, which must show the sequence's end. Targets are texture pixels or world
// points that the helpers turn into fractions of the screen, so the same test works at different
// window sizes. The two by-number games have three pictures in turn; for those, NextOne must come
// before One, since it waits until a new picture's game is the only live one. Helpers that use
// ASSERT end only themselves when they fail, and the test body runs on.
class ColouringGames : public playtest::Playthrough {
protected:
    // The one in play (templates waiting their turn are not).
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> live;
        for (T* t : Driver().World().FindComponents<T>())
            if (t->IsActiveAndEnabled()) live.push_back(t);
        return live;
    }
    template <class T>
    T& One() {
        // A count other than one fails the test but does not stop it; with none live, at(0) then
        // throws instead of reading past the end.
        auto all = Live<T>();
        EXPECT_EQ(1u, all.size());
        return *all.at(0);
    }
    // Waits for the next picture's game: one of T under another step than `old` (a step's name), with the
    // curtain open again.
    template <class T>
    bool NextOne(std::string& old) {
        // Gives up after 2400 frames, leaving `old` as it was. Stepping a single frame at a time
        // notices the new game soon after it goes live.
        for (int i = 0; i < 40 * 60; ++i) {
            auto all = Live<T>();
            // The finished picture's game can still be live when this is asked, so one live game
            // is not enough: its path must differ too. The path is stored for the next call, which
            // then waits for the picture after this one.
            if (all.size() == 1 && all[0]->GetObject().Path() != old) {
                old = all[0]->GetObject().Path();
                Driver().Wait(2.5);
                return true;
            }
            Driver().Frames(1);
        }
        return false;
    }
    static std::string At(glm::vec3 world) {
        const glm::vec2 s = engine::Camera::Main()->WorldToScreen(world);
        // Screen y grows upwards while the driver's targets count from the top, hence the 1 minus.
        // A point a quarter of the way up the screen gets y 0.75.
        return fmt::format("{},{}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    // A pixel of a sprite drawn by `object`, as a target.
    static std::string AtPixel(engine::Object& object, glm::vec2 pixel) {
        const auto* sprite = object.GetComponent<engine::SpriteRenderer>()->sprite.get();
        // The pixel becomes a fraction of the picture, is measured from the pivot and scaled to
        // the sprite's size. In a picture 880 pixels wide with its pivot at 0.5, x 300 gives 0.341
        // - 0.5, so 0.159 of the width left of the pivot.
        const glm::vec2 local = (pixel / sprite->PixelSize() - sprite->pivot) * sprite->Size();
        return At(object.GetTransform().TransformPoint({local, 0}));
    }
    void Shots(const std::string& stem) {
        // Without the variable no picture is taken and play is the same.
        if (const char* shots = std::getenv("GILVO_COLOURING_SHOTS")) {
            ASSERT_TRUE(Driver().Shot(std::filesystem::path(shots) / (stem + ".png"))) << Output();
        }
    }
};

TEST_F(ColouringGames, TheSheetIsPaintedByBrushAndBucketThenDone) {
    ASSERT_TRUE(Driver().Open("ColouringSheet")) << Output();
    auto& sheet = One<ColoringManager>();
    engine::Object& page = sheet.GetObject();
    ASSERT_TRUE(Driver().Drag(AtPixel(page, {300, 200}), AtPixel(page, {560, 180}), 0.4)) << Output();
    // No swatch has been tapped yet, so this is the colour the sheet starts with.
    const glm::u8vec4 red(0xF2, 0x54, 0x40, 255);
    const auto pixel = [&](int x, int y) {
        // Four bytes to a pixel and 880 pixels to a row: (400, 190) starts at byte (190 * 880 +
        // 400) * 4 = 670400. The row length is fixed here, so it must change along with the
        // sheet's texture.
        const uint8_t* p = sheet.CurrentTexture()->Pixels().data() + (size_t(y) * 880 + size_t(x)) * 4;
        return glm::u8vec4(p[0], p[1], p[2], p[3]);
    };
    // The stroke falls from y 200 to 180 over 260 pixels, so at x 400 it runs at about 192; the
    // brush has to cover the two pixels down to 190.
    EXPECT_EQ(red, pixel(400, 190)) << sheet.GetMaskIndex() << " " << sheet.MaskRebuilds() << " "
                                    << sheet.Areas().size();
    ASSERT_TRUE(Driver().Tap("Bucket")) << Output();
    ASSERT_TRUE(Driver().Tap("Swatch 3")) << Output();
    ASSERT_TRUE(Driver().Tap(AtPixel(page, {440, 430}))) << Output();  // the teapot's lid
    Driver().Wait(1.0);
    EXPECT_EQ(glm::u8vec4(0x5C, 0xB6, 0xF2, 255), pixel(440, 430));
    Shots("sheet");
    ASSERT_TRUE(Driver().Tap("Done")) << Output();
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_F(ColouringGames, PixelPaintingColoursCellsAndUndoesThem) {
    ASSERT_TRUE(Driver().Open("PixelPaint")) << Output();
    auto& paint = One<PixelColoring>();
    Driver().Wait(0.3);
    ASSERT_TRUE(Driver().Tap("Swatch 2")) << Output();
    engine::Object& canvas = paint.GetObject();
    // Rows count from the bottom. Cell centres lie at 28 + 53 * n, so y 500 is in row 9 (centre
    // 505), and x 30 to 500 runs from cell 0 to cell 9.
    ASSERT_TRUE(Driver().Drag(AtPixel(canvas, {30, 500}), AtPixel(canvas, {500, 500}), 0.5)) << Output();
    auto* painter = paint.Board()->Painter();
    const glm::u8vec4 green(0x5C, 0xB8, 0x48, 255), white(255);
    for (int cx = 0; cx < 10; ++cx) EXPECT_EQ(green, painter->PixelAt(28 + 53 * cx, 28 + 53 * 9)) << cx;
    Shots("pixel_paint");
    ASSERT_TRUE(Driver().Tap("Undo")) << Output();
    // Cell 4 is in the middle of the stroke, at (240, 505), so it turns white only when a single
    // Undo takes back more than the last cell reached.
    EXPECT_EQ(white, painter->PixelAt(28 + 53 * 4, 28 + 53 * 9));
    ASSERT_TRUE(Driver().Tap("Redo")) << Output();
    EXPECT_EQ(green, painter->PixelAt(28 + 53 * 4, 28 + 53 * 9));
    ASSERT_TRUE(Driver().Tap("Done")) << Output();
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_F(ColouringGames, ColourByNumberThreePicturesToTheEnd) {
    ASSERT_TRUE(Driver().Open("ColourByNumber")) << Output();
    std::string last;
    for (int picture = 0; picture < 3; ++picture) {
        ASSERT_TRUE(NextOne<ColorByNumberManager>(last)) << Output();
        auto& game = One<ColorByNumberManager>();
        // One wrong tap first: it costs nothing.
        const auto colours = game.Colors();
        // No colour button has been tapped yet, and this area belongs to the last colour. The loop
        // below taps the same area again under its own number, so the picture can still be
        // finished.
        ASSERT_TRUE(Driver().Tap(At(colours.back().ColorAreas[0]->Position()))) << Output();
        Driver().Wait(0.6);
        for (size_t i = 0; i < colours.size(); ++i) {
            ASSERT_TRUE(Driver().Tap("Colour Button " + colours[i].Number)) << Output();
            for (auto& marker : colours[i].ColorAreas) {
                ASSERT_TRUE(Driver().Tap(At(marker->Position()))) << Output();
                // The pause lets each area finish before the next tap.
                Driver().Wait(1.3);
            }
            // The second picture after its second colour, so the shot shows it partly filled.
            if (picture == 1 && i == 1) Shots("colour_by_number");
        }
    }
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_F(ColouringGames, PixelByNumberThreePicturesToTheEnd) {
    ASSERT_TRUE(Driver().Open("PixelByNumber")) << Output();
    std::string last;
    bool heard = false;
    for (int picture = 0; picture < 3; ++picture) {
        ASSERT_TRUE(NextOne<PixelColorByNumber>(last)) << Output();
        auto& game = One<PixelColorByNumber>();
        ASSERT_TRUE(game.Ready());
        const auto& pic = *game._resultSprite->texture;
        // The same numbers serve to read the finished picture and to aim at the canvas: cell (2,
        // 3) is at (o + 2a, o + 3a) in both.
        const int a = PixelGridCreator::AdjustedPixelSize, o = PixelGridCreator::AdjustedPixelOffset;
        for (size_t i = 0; i < game._colorNumbers.size(); ++i) {
            // Both colours go through ColorKey, so they are compared as keys and not as
            // floating-point values.
            const std::string key = PixelColorByNumber::ColorKey(game._colorNumbers[i].Color);
            ASSERT_TRUE(Driver().Tap("Colour Button " + game._colorNumbers[i].Number)) << Output();
            for (int cy = 0; cy < 10; ++cy)
                for (int cx = 0; cx < 10; ++cx) {
                    const uint8_t* p =
                        pic.Pixels().data() + (size_t(o + a * cy) * size_t(pic.Width()) + size_t(o + a * cx)) * 4;
                    // Cells less than half opaque are no part of the picture. For the others alpha
                    // is set to 255 before the key is made, so only red, green and blue decide
                    // which number a cell belongs to.
                    if (p[3] < 128 || PixelColorByNumber::ColorKey(glm::vec4(p[0], p[1], p[2], 255) / 255.f) != key)
                        continue;
                    // Noted before the tap, so that a scribble logged earlier does not count.
                    const size_t before = lines_.size();
                    ASSERT_TRUE(Driver().Tap(AtPixel(game.GetObject(), {o + a * cx, o + a * cy}))) << Output();
                    // The first cell filled answers with the stroke sound as the finger meets it.
                    if (!heard) {
                        heard = true;
                        EXPECT_TRUE(Saw("sound scribble", before)) << Output();
                    }
                }
            if (picture == 1 && i == 1) Shots("pixel_by_number");
        }
    }
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

}  // namespace
}  // namespace colouringgamestest
}  // namespace colouringplay
