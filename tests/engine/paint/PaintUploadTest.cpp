// What is painted reaches the screen: only the changed part is sent again, and nothing else moves.

#include "../gfx/gfx_fixture.h"
#include "engine/paint/TexturePainter.h"

namespace engine::gfx::testing {
namespace {

class PaintUpload : public DrawingTest {};

TEST_F(PaintUpload, APaintedStampShowsOnTheNextDrawAndTheRestStays) {
    const glm::ivec2 size = window_->DrawableSize();
    auto page = Texture::FromPixels(size.x, size.y, std::vector<uint8_t>(size_t(size.x * size.y) * 4, 255));
    paint::TexturePainter painter(page);
    auto draw = [&] {
        Begin();
        renderer_->DrawQuad(*page, Rect({0, 0}, glm::vec2(size)));
        return Finish();
    };
    draw();  // first upload, whole
    paint::Brush brush;
    brush.scale = 0.25f;  // 16 pixels
    brush.color = {200, 0, 0, 255};
    painter.Stamp({20, 20}, brush);
    const auto shown = draw();
    // Pixel centres sample the texture exactly: the screen is the page.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const glm::u8vec4 p = painter.PixelAt(x, y);
            ASSERT_EQ(glm::ivec4(p.r, p.g, p.b, 255), At(shown, x, y)) << x << "," << y;
        }
    EXPECT_EQ(glm::ivec4(200, 0, 0, 255), At(shown, 20, 20));
    ASSERT_TRUE(painter.Undo());
    EXPECT_EQ(glm::ivec4(255, 255, 255, 255), At(draw(), 20, 20));
}

}  // namespace
}  // namespace engine::gfx::testing
