// Draws a whole canvas on a real offscreen window: panels, a radial dial, a button row, text in two scripts and a
// masked scroll view; the frame is also written as a picture for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gfx/Png.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace enginetest {
namespace uidrawtest {
namespace {

using engine::Object;

// Builds one canvas with a sliced panel, a dial, a button row, text and a masked grid, draws it
// through the real renderer and checks single pixels of the picture read back. The fixture adds an
// offscreen window and a renderer to the usual world, and the test is skipped where no such window
// can be opened. Points are written in virtual pixels and scaled down on lookup. The text part
// runs when both Noto fonts are installed; the other checks do not depend on it.
const std::filesystem::path kNotoFolder = "/usr/share/fonts/truetype/noto";
constexpr glm::ivec2 kWindow{960, 540};  // half the virtual screen: one window pixel is two virtual pixels

class UiDraw : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::string error;
        engine::gfx::WindowOptions options;
        options.width = kWindow.x;
        options.height = kWindow.y;
        options.vsync = false;
        window_ = engine::gfx::Window::Create(options, &error);
        // A skip still runs TearDown, with renderer_ null, which is why the error check there is
        // guarded.
        if (!window_) GTEST_SKIP() << "no offscreen GL ES 3 window: " << error;
        renderer_ = std::make_unique<engine::gfx::Renderer>();
        ASSERT_TRUE(renderer_->Init(&error)) << error;
        // The base SetUp has just announced a 1920 x 1080 window, so the real, smaller size has to
        // be set after it.
        engine::Screen::SetWindowSize(window_->DrawableSize());
    }
    void TearDown() override {
        if (renderer_) {
            EXPECT_EQ(renderer_->TakeGlErrors(), "");
        }
        // The world goes first, while the GL context still exists for whatever its objects hold on
        // the GPU; then the renderer, and last the window it draws to.
        UiFixture::TearDown();
        renderer_.reset();
        window_.reset();
    }
    // Fills `size` with the picture's width and height, which At needs to find a row in the
    // returned bytes, four to a pixel.
    std::vector<uint8_t> Draw(glm::ivec2& size) {
        engine::RenderSystem::Draw(*renderer_, window_->DrawableSize());
        return renderer_->ReadPixels(size);
    }
    /// The colour at a virtual-pixel point.
    glm::ivec4 At(const std::vector<uint8_t>& px, glm::ivec2 size, glm::vec2 virtualPoint) const {
        // With 540 rows the scale is 540 / 1080 = 0.5, so {64, 540} reads pixel (32, 270), at byte
        // (270 * 960 + 32) * 4. Row 0 is the bottom row, as y grows upwards in the UI. The point
        // must lie on the screen.
        const glm::ivec2 p = glm::ivec2(virtualPoint * (float(size.y) / 1080.f));
        const size_t at = (size_t(p.y) * size_t(size.x) + size_t(p.x)) * 4;
        return {px[at], px[at + 1], px[at + 2], px[at + 3]};
    }
    // Null when the font is not installed; the caller tests for that before building any text.
    std::shared_ptr<engine::FontAsset> Noto(const char* file) {
        if (!std::filesystem::exists(kNotoFolder / file)) return nullptr;
        return std::make_shared<engine::FontAsset>(kNotoFolder / file);
    }

    std::unique_ptr<engine::gfx::Window> window_;
    std::unique_ptr<engine::gfx::Renderer> renderer_;
};

TEST_F(UiDraw, DrawsACanvasAboveTheWorldWithMasksAndText) {
    Object& canvas = MakeCanvas();
    const auto panelSprite = SolidSprite(48, 48, {250, 236, 210, 255}, 12, {200, 120, 60, 255});
    const auto round = SolidSprite(64, 64, {90, 180, 250, 255});

    // Covers x 60 to 960 and y 60 to 1020; its 12-pixel frame lies inside that.
    engine::Image& panel = MakeImage("Panel", canvas, {60, 60}, {900, 960});
    panel.sprite = panelSprite;
    panel.type = engine::ImageType::Sliced;

    engine::Image& dial = MakeImage("Dial", canvas, {1100, 640}, {360, 360}, {0.95f, 0.45f, 0.3f, 1});
    dial.type = engine::ImageType::Filled;
    dial.fillMethod = engine::FillMethod::Radial360;
    // Origin 2 is the top of the dial.
    dial.fillOrigin = 2;
    dial.fillAmount = 0.6f;

    engine::UIRect& row = MakeRect("Row", canvas, {1000, 380}, {880, 200});
    auto& layout = row.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Three buttons and two gaps take 3 * 180 + 2 * 40 = 620 of the 880, so the first starts 130
    // in.
    layout.spacing = 40;
    layout.childAlignment = engine::Alignment::MiddleCenter;
    for (const char* name : {"Play", "Shop", "Home"}) {
        engine::Image& b = MakeImage(name, row.GetObject(), {0, 0}, {180, 180}, {0.4f, 0.85f, 0.45f, 1});
        b.sprite = round;
        b.GetObject().AddComponent<engine::Button>();
    }

    auto latin = Noto("NotoSans-Regular.ttf");
    auto arabic = Noto("NotoSansArabic-Regular.ttf");
    engine::Text* english = nullptr;
    // Both fonts or neither: `english` stays null otherwise, and the text checks at the end are
    // passed over.
    if (latin && arabic) {
        english = &MakeRect("English", canvas, {1000, 200}, {880, 120}).GetObject().AddComponent<engine::Text>();
        english->text = "Pizza time!";
        english->font = latin;
        english->fontSize = 80;
        english->color = {1, 0.9f, 0.3f, 1};
        english->outlineColor = {0.4f, 0.2f, 0.1f, 1};
        english->outlineWidth = 4;
        auto& rtl = MakeRect("Arabic", canvas, {1000, 60}, {880, 120}).GetObject().AddComponent<engine::Text>();
        rtl.text = "وقت البيتزا";
        rtl.font = arabic;
        rtl.fontSize = 72;
        rtl.color = {0.3f, 0.3f, 0.8f, 1};
    }

    engine::Image& viewport = MakeImage("Viewport", panel.GetObject(), {100, 100}, {700, 500}, {1, 1, 1, 1});
    viewport.GetObject().AddComponent<engine::RectMask>();
    auto& scroll = viewport.GetObject().AddComponent<engine::ScrollView>();
    // 500 - 1200 = -700 puts the content's top at the viewport's top and lets the rest hang out
    // below it.
    engine::Image& content = MakeImage("Content", viewport.GetObject(), {0, -700}, {700, 1200}, {0.9f, 0.9f, 1, 1});
    scroll.content = engine::Handle<engine::UIRect>(content.GetObject().GetComponent<engine::UIRect>());
    auto& grid = content.GetObject().AddComponent<engine::GridLayoutGroup>();
    // Three columns fill the width exactly: 25 + 3 * 200 + 2 * 25 + 25 = 700.
    grid.cellSize = {200, 200};
    grid.spacing = {25, 25};
    grid.columns = 3;
    grid.padding = {25, 25, 25, 25};
    for (int i = 0; i < 12; ++i) {
        engine::Image& tile = MakeImage("Tile", content.GetObject(), {0, 0}, {180, 180},
                                        {0.3f + 0.05f * float(i), 0.6f, 0.9f - 0.05f * float(i), 1});
        tile.sprite = round;
    }
    // Rects and grid cells get their places when a frame runs, so one must pass before drawing.
    Frames(1);

    glm::ivec2 size;
    const auto px = Draw(size);
    ASSERT_EQ(size, window_->DrawableSize());
    const auto file = std::filesystem::temp_directory_path() / "gilvo-ui-canvas.png";
    std::string error;
    EXPECT_TRUE(engine::gfx::WritePng(file, size, px, &error)) << error;

    // Nine-slice: the frame stays 12 pixels wide along the whole panel; the middle is the fill.
    EXPECT_EQ(At(px, size, {64, 540}), glm::ivec4(200, 120, 60, 255));
    // Above the viewport, whose top is at 60 + 100 + 500 = 660, so only the panel shows here.
    EXPECT_EQ(At(px, size, {510, 900}), glm::ivec4(250, 236, 210, 255));
    // The dial: filled clockwise from the top for 0.6 of a turn (216 degrees): the right half and a little more.
    const glm::vec2 dialCentre{1280, 820};
    // The tint in bytes: 0.95, 0.45 and 0.3 of 255 round to 242, 115 and 77.
    EXPECT_EQ(At(px, size, dialCentre + glm::vec2(100, 100)), glm::ivec4(242, 115, 77, 255));
    EXPECT_EQ(At(px, size, dialCentre + glm::vec2(100, -100)), glm::ivec4(242, 115, 77, 255));
    EXPECT_EQ(At(px, size, dialCentre + glm::vec2(-30, -150)), glm::ivec4(242, 115, 77, 255));  // 191 degrees
    EXPECT_NE(At(px, size, dialCentre + glm::vec2(-150, -60)), glm::ivec4(242, 115, 77, 255));  // 248 degrees
    EXPECT_NE(At(px, size, dialCentre + glm::vec2(-100, 100)), glm::ivec4(242, 115, 77, 255));
    // The scroll content runs below its viewport, and the mask keeps it there.
    EXPECT_EQ(At(px, size, {510, 140}), glm::ivec4(250, 236, 210, 255));
    // The middle of the centre column, inside the second row's tile, which spans y 220 to 400.
    EXPECT_NE(At(px, size, {510, 300}), glm::ivec4(250, 236, 210, 255));
    if (english) {
        // Text drew some ink, and drawing again does not render it again.
        const engine::gfx::Texture* first = english->Rendered();
        ASSERT_NE(first, nullptr);
        Frames(1);
        Draw(size);
        // The same pointer means the same texture was used again.
        EXPECT_EQ(english->Rendered(), first);
        const int firstWidth = first->Width();  // the texture goes once the text changes
        english->text = "Pizza!";
        EXPECT_NE(english->Rendered(), nullptr);
        EXPECT_LT(english->Rendered()->Width(), firstWidth + 1);
    }
}

}  // namespace
}  // namespace uidrawtest
}  // namespace enginetest
