// Painting by finger in the real app: a fast stroke colours its part of the cupcake without gaps or spills.

#include <fmt/format.h>

#include <cstdlib>

#include "PlayFixture.h"
#include "engine/paint/PaintSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace paintdemotest {
namespace paintdemotest {
namespace {

class PaintDemo : public playtest::Playthrough {
protected:
    engine::paint::PaintSurface& Surface() {
        engine::Object* page = Driver().World().Find("PaintDemo/Page");
        EXPECT_NE(nullptr, page);
        return *page->GetComponent<engine::paint::PaintSurface>();
    }
    // A page pixel as a driver target: fractions of the screen from the top left.
    std::string At(glm::vec2 pixel) {
        auto& page = Surface();
        const auto* sprite = page.GetObject().GetComponent<engine::SpriteRenderer>()->sprite.get();
        const glm::vec2 local = (pixel / sprite->PixelSize() - sprite->pivot) * sprite->Size();
        const glm::vec3 world = page.GetTransform().TransformPoint({local, 0});
        const glm::vec2 screen = engine::Camera::Main()->WorldToScreen(world);
        const glm::vec2 virtualScreen(engine::Screen::Width(), engine::Screen::Height());
        return fmt::format("{},{}", screen.x / virtualScreen.x, 1 - screen.y / virtualScreen.y);
    }
};

TEST_F(PaintDemo, AFastStrokeColoursTheWrapperWithoutGapsOrSpills) {
    ASSERT_TRUE(Driver().Switch("PaintDemo")) << Output();
    Driver().Wait(0.2);
    ASSERT_TRUE(Driver().Tap("Green")) << Output();
    // Across the wrapper's middle band in a fifth of a second: pixels 345..400 lie between two of its lines.
    ASSERT_TRUE(Driver().Drag(At({350, 160}), At({700, 160}), 0.2)) << Output();
    auto* painter = Surface().Painter();
    const glm::u8vec4 green(0x5c, 0xb8, 0x48, 255);
    for (int x = 352; x <= 392; ++x) EXPECT_EQ(green, painter->PixelAt(x, 160)) << "gap at " << x;
    // Past the wrapper's fold at x = 400 the paint stops, and nothing reached the plate or the frosting.
    const int area = painter->AreaAt({370, 160});
    for (int y = 0; y < painter->Height(); ++y)
        for (int x = 0; x < painter->Width(); ++x)
            if (painter->PixelAt(x, y) == green) {
                ASSERT_EQ(area, painter->AreaAt({x, y})) << x << "," << y;
            }

    ASSERT_TRUE(Driver().Tap("Undo")) << Output();
    EXPECT_NE(green, painter->PixelAt(370, 160));

    if (const char* shots = std::getenv("GILVO_PAINT_SHOTS"))  // pictures to look at by eye
        for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
            Start(size);
            ASSERT_TRUE(Driver().Switch("PaintDemo")) << Output();
            Driver().Wait(0.3);
            // Frosting, wrapper stripes, cherry and plate, each scribbled in its own colour.
            struct Scribble {
                const char* colour;
                std::vector<glm::vec2> points;
            };
            const std::vector<Scribble> scribbles = {
                {"Yellow",
                 {{240, 320}, {560, 320}, {250, 350}, {560, 350}, {280, 380}, {540, 390}, {300, 420}, {470, 420}}},
                {"Green", {{250, 280}, {330, 280}, {270, 200}, {335, 200}, {290, 130}, {340, 120}}},
                {"Blue", {{410, 280}, {470, 280}, {410, 200}, {460, 200}, {410, 130}, {450, 120}}},
                {"Red", {{390, 480}, {430, 520}, {385, 510}, {440, 490}, {400, 470}}},
            };
            for (const auto& s : scribbles) {
                ASSERT_TRUE(Driver().Tap(s.colour));
                for (size_t i = 0; i + 1 < s.points.size(); ++i)
                    Driver().Drag(At(s.points[i]), At(s.points[i + 1]), 0.15);
            }
            Driver().Wait(0.3);
            ASSERT_TRUE(Driver().Shot(std::filesystem::path(shots) / fmt::format("paint_{}x{}.png", size.x, size.y)))
                << Output();
        }
}

}  // namespace
}  // namespace paintdemotest
}  // namespace paintdemotest
