// The app's loop leaves out a frame that would show what the screen already shows. Played by a monkey on home, in
// a 2D game and in the 3D pizza maker, every frame it left out must look exactly like the last one it showed.

#include "PlayFixture.h"
#include "engine/app/Runtime.h"
#include "engine/render/gfx/Texture.h"

namespace playtest {
namespace unchangedframestest {
namespace {

class UnchangedFrames : public Playthrough {
protected:
    void SetUp() override {}

    /// Plays `game` (home when empty) for a while; counts the frames left out, each checked against the last shown.
    void Play(const std::string& game, int& leftOut) {
        play::DriverOptions options;
        options.assets = GILVO_ASSETS_DIR;
        options.onlyChangedFrames = true;
        options.print = [this](const std::string& line) { lines_.push_back(line); };
        driver_ = std::make_unique<play::Driver>(options);
        ASSERT_TRUE(driver_->Start()) << Output();
        engine::Runtime& runtime = Driver().Runtime();
        uint64_t shown = 0;
        std::vector<uint8_t> lastShown;
        bool differed = false;
        // Before each frame steps, the state is the one the last frame drew, or left out.
        runtime.beforeFrame = [&, inner = runtime.beforeFrame] {
            if (runtime.FramesShown() > 0 && !differed) {
                const auto picture = runtime.Capture();
                ASSERT_TRUE(picture);
                if (runtime.FramesShown() != shown) {
                    shown = runtime.FramesShown();
                    lastShown = picture->Pixels();
                } else {
                    ++leftOut;
                    differed = picture->Pixels() != lastShown;
                    EXPECT_FALSE(differed) << "a frame left out in " << (game.empty() ? "home" : game)
                                           << " would have looked different, after frame " << shown;
                }
            }
            if (inner) inner();
        };
        if (game.empty()) {
            ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
        } else {
            ASSERT_TRUE(Driver().Open(game)) << Output();
        }
        Driver().Wait(1);
        Driver().Monkey(4, true);
        runtime.beforeFrame = nullptr;
        EXPECT_EQ(0, driver_->Faults()) << Output();
    }
};

TEST_F(UnchangedFrames, AFrameLeftOutLooksExactlyLikeTheLastOneShown) {
    int leftOut = 0;
    for (const char* game : {"", "KitchenHelper", "PizzaMaker3D"}) {
        Play(game, leftOut);
        if (HasFailure()) return;
    }
    EXPECT_GT(leftOut, 0) << "no frame was left out, so none was checked";
}

}  // namespace
}  // namespace unchangedframestest
}  // namespace playtest
