// The photo moment's captures: one temporary file, the watermark's blend and clipping, saving with nothing captured,
// and the snap button without a frame.

#include <gmock/gmock.h>

#include "BexaBase/GameUtils/PhotoTemplateWrapper.h"
#include "BexaBase/GameUtils/ScreenShotManager.h"
#include "KitFixture.h"
#include "engine/render/ScreenCapture.h"
#include "platform/AppConfig.h"
#include "platform/Settings.h"

namespace kittest {
namespace screenshottest {
namespace {

using namespace BexaBase::GameUtils;
using engine::gfx::Texture;

// Feeds made-up images to the screenshot manager in place of real frames and checks the files,
// pixels and log lines that result. Filled() makes a one-colour image and PixelAt() reads a pixel
// back. The fixture points settings and gallery at the test's own folder and undoes this
// afterwards, because the capture source and configuration are shared by the whole process.
// Captures and saves are followed by a frame or two before their results are read.
std::shared_ptr<Texture> Filled(int w, int h, glm::u8vec4 c) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy(&c[0], &c[0] + 4, &pixels[i]);
    return Texture::FromPixels(w, h, std::move(pixels));
}
// Four bytes per pixel, row after row, so the pixel starts at (y * width + x) * 4. There is no
// bounds check: x and y must lie inside the image. The watermark test counts y from the bottom.
glm::u8vec4 PixelAt(const Texture& t, int x, int y) {
    const uint8_t* p = &t.Pixels()[(size_t(y) * size_t(t.Width()) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

class Screenshots : public KitFixture {
protected:
    // The base comes first because it provides folder_ and world_. The old configuration is kept
    // before it is replaced, and the gallery is redirected before the manager exists.
    void SetUp() override {
        KitFixture::SetUp();
        platform::Settings::Open(folder_ / "data");
        saved_ = platform::CurrentConfig();
        auto config = saved_;
        config.galleryDir = folder_ / "gallery";
        platform::SetCurrentConfig(config);
        manager_ = &world_->CreateObject("Photo Moment").AddComponent<ScreenShotManager>();
        Frames(1);
    }
    // The source goes first: a test's lambda may refer to its local variables, which are gone by
    // now. The base comes last, once nothing shared points at this test any more.
    void TearDown() override {
        engine::ScreenCapture::SetSource(nullptr);
        platform::SetCurrentConfig(saved_);
        platform::Settings::Open({});
        KitFixture::TearDown();
    }
    void Mark(std::shared_ptr<Texture> texture) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = std::move(texture);
        manager_->waterMark = sprite;
    }
    // With the error code, a folder that was never created gives an empty range and a count of 0
    // instead of an exception.
    int AlbumFiles() const {
        std::error_code ec;
        int n = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder_ / "gallery" / "Gilvo Cooking", ec))
            ++n;
        return n;
    }

    ScreenShotManager* manager_ = nullptr;
    platform::AppConfig saved_;
};

TEST_F(Screenshots, TwoCapturesLeaveOneTemporaryFileHoldingTheSecond) {
    glm::u8vec4 colour{200, 10, 10, 255};
    // Captures `colour` by reference, so changing the variable changes what the next capture sees.
    engine::ScreenCapture::SetSource([&] { return Filled(8, 6, colour); });
    int taken = 0;
    manager_->OnScreenshotTaken.AddListener([&] { ++taken; });
    manager_->TakeScreenshotAndSave(false);
    Frames(1);
    colour = {10, 200, 10, 255};
    manager_->TakeScreenshotAndSave(false);
    Frames(1);
    EXPECT_EQ(2, taken);
    int files = 0;
    // Counts whatever lies beside the temporary file, so a second capture written under a new name
    // would give 2.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(manager_->FilePath().parent_path())) ++files;
    EXPECT_EQ(1, files);
    auto back = manager_->GetScreenshot();
    ASSERT_TRUE(back);
    EXPECT_EQ(glm::u8vec4(10, 200, 10, 255), PixelAt(*back, 3, 3));
    EXPECT_EQ(0, AlbumFiles()) << "a capture alone saves nothing to the gallery";
}

TEST_F(Screenshots, TheWatermarkBlendsByItsAlphaSitsBottomRightAndIsClippedOnTheLeft) {
    // A mark 30 wide on an image 40 wide: 20 pixels from the right edge, so its left 10 columns fall outside.
    std::vector<uint8_t> mark(30 * 4 * 4);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 30; ++k) {
            uint8_t* p = &mark[(size_t(i) * 30 + size_t(k)) * 4];
            p[0] = 250, p[1] = 250, p[2] = 250;
            // Columns cycle through clear, opaque and half, so one mark covers all three cases:
            // column 12 has alpha 0, 10 has 255, and 11 and 29 have 128.
            p[3] = k % 3 == 0 ? 0 : k % 3 == 1 ? 255 : 128;
        }
    Mark(Texture::FromPixels(30, 4, mark));
    auto image = Filled(40, 20, {10, 20, 30, 255});
    manager_->AddWaterMark(*image);
    struct Case {
        int x, y;
        glm::u8vec4 expected;
        const char* why;
    };
    // The mark covers x from -10 to 19 and y from 10 to 13, so image x is mark column x + 10. For
    // the half columns, red is 10 * 127/255 + 250 * 128/255, about 130, and alpha is 255 * 127/255
    // + 128 * 128/255, about 191.
    const std::vector<Case> cases = {
        {0, 10, {250, 250, 250, 255}, "mark column 10 (alpha 255) replaces"},
        {2, 10, {10, 20, 30, 255}, "mark column 12 (alpha 0) leaves it"},
        {1, 11, {130, 135, 140, 191}, "mark column 11 (alpha 128) blends half way, alpha too"},
        {19, 13, {130, 135, 140, 191}, "the mark's last column, 20 pixels from the edge"},
        {20, 10, {10, 20, 30, 255}, "the right margin stays clear"},
        {5, 9, {10, 20, 30, 255}, "the bottom margin of 10 stays clear"},
        {5, 14, {10, 20, 30, 255}, "above the mark"},
    };
    // Column 11's alpha is 128 of 255: the blend rounds to the nearest.
    for (const auto& c : cases) {
        const auto p = PixelAt(*image, c.x, c.y);
        for (int ch = 0; ch < 4; ++ch) EXPECT_NEAR(c.expected[ch], p[ch], 1) << c.why << " channel " << ch;
    }
}

TEST_F(Screenshots, SavingWithNothingCapturedReportsTheFailure) {
    // An empty pointer stands for a capture that produced no image. Both ways of saving are then
    // tried, and neither may leave a file.
    engine::ScreenCapture::SetSource([] { return std::shared_ptr<Texture>(); });
    manager_->TakeScreenshotAndSave(true);
    Frames(2);
    EXPECT_THAT(log_, testing::HasSubstr("Media save result: False"));
    manager_->SaveScreenshotToGalleryWithWatermark();
    Frames(2);
    EXPECT_EQ(0, AlbumFiles());
}

TEST_F(Screenshots, TheTemporaryFileIsMarkedOnceAndTheGalleryCopyTwice) {
    Mark(Filled(4, 2, {250, 250, 250, 128}));
    engine::ScreenCapture::SetSource([] { return Filled(40, 20, {10, 10, 10, 255}); });
    manager_->TakeScreenshotAndSave(false);
    Frames(1);
    manager_->SaveScreenshotToGalleryWithWatermark();
    Frames(2);
    EXPECT_THAT(log_, testing::HasSubstr("Media save result: True"));
    // Must stop the test on failure: the iterator below is dereferenced without a check, which is
    // only valid if the folder has an entry.
    ASSERT_EQ(1, AlbumFiles());
    const auto album = folder_ / "gallery" / "Gilvo Cooking";
    const auto saved = std::filesystem::directory_iterator(album)->path();
    EXPECT_THAT(saved.filename().string(), testing::MatchesRegex("Screenshot[0-9]{14}\\.png"));
    std::string error;
    auto copy = Texture::Load(saved, &error);
    auto temp = manager_->GetScreenshot();
    ASSERT_TRUE(copy && temp) << error;
    // The 4 by 2 mark covers x from 16 to 19 and y from 10 to 11. One pass gives 10 + 240 *
    // 128/255, about 130; the second goes half way again from there, to about 190.
    EXPECT_NEAR(130, PixelAt(*temp, 17, 10).r, 1) << "one pass: half way to the mark";
    EXPECT_NEAR(190, PixelAt(*copy, 17, 10).r, 1) << "two passes in the gallery copy";
    EXPECT_EQ(10, PixelAt(*copy, 25, 10).r) << "the margin stays clear";
}

TEST_F(Screenshots, SnappingWithNoFrameShownOnlyLogs) {
    auto& wrapper = world_->CreateObject("Wrapper").AddComponent<PhotoTemplateWrapper>();
    int clicks = 0;
    wrapper.OnPhotoClick.AddListener([&] { ++clicks; });
    wrapper.SnapPhoto();
    EXPECT_THAT(log_, testing::HasSubstr("_activePhoto is null"));
    // With no active photo the call must return before both the click log and the event.
    EXPECT_THAT(log_, testing::Not(testing::HasSubstr("Screenshot button clicked")));
    EXPECT_EQ(0, clicks);
    wrapper.DisablePhoto();  // nothing shown: nothing to hide
}

}  // namespace
}  // namespace screenshottest
}  // namespace kittest
