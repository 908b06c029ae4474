// The colouring book by touch: a page from the book's screen, a stroke, a bucket fill, undo, the tick; the
// painting is there again, pixel for pixel, when the app starts anew on the same data folder.

#include <fmt/format.h>

#include <cstdlib>

#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "PlayFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace colouringplay {
namespace colouringbooktest {
namespace {

using BexaBase::Core::GameTemplates::Coloring::ColoringMultipleSprites;

class ColouringBook : public playtest::Playthrough {
protected:
    ColoringMultipleSprites& Page() {
        auto pages = Driver().World().FindComponents<ColoringMultipleSprites>();
        EXPECT_EQ(1u, pages.size());
        return *pages.at(0);
    }
    // A page pixel (page texture coordinates, rows from the bottom) as a driver target.
    std::string At(glm::vec2 pixel) {
        auto& page = Page();
        const auto* sprite = page.GetObject().GetComponent<engine::SpriteRenderer>()->sprite.get();
        const glm::vec2 local = (pixel / sprite->PixelSize() - sprite->pivot) * sprite->Size();
        const glm::vec2 screen = engine::Camera::Main()->WorldToScreen(page.GetTransform().TransformPoint({local, 0}));
        return fmt::format("{},{}", screen.x / engine::Screen::Width(), 1 - screen.y / engine::Screen::Height());
    }
    // Every area pixel of every part, in part order.
    std::vector<uint8_t> Painting() {
        auto& page = Page();
        std::vector<uint8_t> all;
        for (int i = 0; i < page.PartCount(); ++i) {
            const auto& px = page.Part(i)->Result()->Pixels();
            const auto& mask = page.Part(i)->Mask();
            for (size_t k = 0; k < px.size(); k += 4)
                if (mask[k / 4] == 255) all.insert(all.end(), px.begin() + long(k), px.begin() + long(k) + 4);
        }
        return all;
    }
    void Shots(const std::string& stem) {
        if (const char* shots = std::getenv("GILVO_COLOURING_SHOTS")) {
            ASSERT_TRUE(Driver().Shot(std::filesystem::path(shots) / (stem + ".png"))) << Output();
        }
    }
};

TEST_F(ColouringBook, PaintAPageByTouchSaveItAndFindItAgainAfterARestart) {
    const auto data = std::filesystem::temp_directory_path() / fmt::format("gilvo-colouring-{}", ::getpid());
    std::filesystem::remove_all(data);
    auto startOn = [&] {
        driver_.reset();
        play::DriverOptions options;
        options.assets = GILVO_ASSETS_DIR;
        options.dataDir = data;
        options.print = [this](const std::string& line) { lines_.push_back(line); };
        options.draw = false;  // pictures are drawn when taken
        driver_ = std::make_unique<play::Driver>(options);
        ASSERT_TRUE(driver_->Start()) << Output();
    };
    startOn();
    ASSERT_TRUE(Driver().Open("ColouringPage1")) << Output();
    ASSERT_TRUE(Page().Loaded()) << "the page was not ready when the curtain opened";
    ASSERT_GT(Page().PartCount(), 5);

    // A stroke across the cupcake's wrapper, then the bucket on the frosting.
    ASSERT_TRUE(Driver().Drag(At({300, 200}), At({600, 200}), 0.4)) << Output();
    Driver().Wait(1.2);  // the palette slides back
    ASSERT_TRUE(Driver().Tap("Bucket")) << Output();
    ASSERT_TRUE(Driver().Tap("Swatch 2")) << Output();
    Driver().Wait(0.5);
    ASSERT_TRUE(Driver().Tap(At({440, 420}))) << Output();
    Driver().Wait(1.0);
    Shots("book_painted");
    const auto painted = Painting();
    // Undo takes the fill back, redo brings it again.
    ASSERT_TRUE(Driver().Tap("Undo")) << Output();
    EXPECT_NE(painted, Painting());
    ASSERT_TRUE(Driver().Tap("Redo")) << Output();
    EXPECT_EQ(painted, Painting());

    ASSERT_TRUE(Driver().Tap("Done")) << Output();
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_TRUE(Saw("File saved at: ")) << Output();

    startOn();
    ASSERT_TRUE(Driver().Open("ColouringPage1")) << Output();
    ASSERT_TRUE(Page().Loaded());
    EXPECT_EQ(painted, Painting());
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace colouringbooktest
}  // namespace colouringplay
