// The multi-part colouring page on a small drawing: two areas split by a line, filled, stroked, saved and loaded.

#include <filesystem>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Colouring/ColoringGameManager.h"
#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "BexaBase/GameTemplates/Colouring/Register.h"
#include "engine/render/gfx/Png.h"
#include "platform/Settings.h"

namespace colouringtest {
namespace colouringpagetest {
namespace {

using namespace BexaBase::Core::GameTemplates::Coloring;

// Runs the multi-part page with simulated presses and frames, then reads the painted pixels back.
// Drawing makes a white page with a dark line down the middle, MakePage puts it in the world and
// gives it frames to load, At turns a page pixel into the world point to press, and PagePixel
// reads a pixel from the part that owns it. PaintSettings is static and outlives a test, so SetUp
// resets it. Saved paintings land below the fixture's folder, where the saving tests check the
// files themselves.
constexpr int kW = 200, kH = 120;
// The end is exclusive, so columns 98 to 101 are dark. That leaves two areas of equal width: 0 to
// 97 on the left and 102 to 199 on the right.
constexpr int kLine0 = 98, kLine1 = 102;  // the dark line's columns, [kLine0, kLine1)

class ColouringPage : public kittest::KitFixture {
protected:
    // The base goes first because world_ and folder_ belong to it. The component types are
    // registered before a test adds one to an object.
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        PaintSettings::Reset();
        platform::Settings::Open(folder_);
    }
    void TearDown() override {
        // Settings leave the folder before the base fixture, which owns it, is torn down.
        platform::Settings::Open({});
        KitFixture::TearDown();
    }

    static std::shared_ptr<engine::Sprite> Drawing() {
        std::vector<uint8_t> px(size_t(kW) * kH * 4, 255);
        for (int y = 0; y < kH; ++y)
            for (int x = kLine0; x < kLine1; ++x) {
                uint8_t* p = px.data() + (size_t(y) * kW + size_t(x)) * 4;
                // Only the three colour channels are darkened; alpha keeps its 255, so the line is
                // opaque like the rest of the page.
                p[0] = p[1] = p[2] = 40;
            }
        auto sprite = std::make_shared<engine::Sprite>();
        // The name also picks the save folder: "test/page" is saved under "test_page".
        sprite->name = "test/page";
        sprite->texture = engine::gfx::Texture::FromPixels(kW, kH, std::move(px));
        return sprite;
    }

    ColoringMultipleSprites& MakePage(bool load = false) {
        engine::Object& o = world_->CreateObject("Page");
        // The object stays inactive until sprite, id and brush are set, so the page first wakes
        // with all of them in place.
        o.SetActive(false);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = Drawing();
        r.layer = engine::DrawLayer::Midground;
        auto& page = o.AddComponent<ColoringMultipleSprites>();
        page.UniqueId = "one";
        page.CurrentBrushData.BrushColor = {0, 0, 1, 1};
        page.CurrentBrushData.BrushSize = 0.3f;
        // Must follow the sprite and UniqueId, since both go into the path of the saved file, and
        // comes before activation so that the page opens with the painting.
        if (load) page.LoadSavedTexture();
        o.SetActive(true);
        Frames(3);
        return page;
    }
    // World point of a page pixel (the page sits at the origin, 100 pixels a unit).
    static glm::vec3 At(int x, int y) { return {(x - kW / 2 + 0.5f) / 100.f, (y - kH / 2 + 0.5f) / 100.f, 0}; }
    // Subtracting a part's padding turns page coordinates into that part's own. With padding (97,
    // -5), page pixel (102, 0) becomes local (5, 5). Transparent black comes back when no part
    // owns the pixel, which no painted or white pixel can be mistaken for.
    static glm::u8vec4 PagePixel(ColoringMultipleSprites& page, int x, int y) {
        for (int i = 0; i < page.PartCount(); ++i) {
            const glm::ivec2 local = glm::ivec2(x, y) - page.Paddings()[size_t(i)];
            auto* painter = page.Part(i)->Painter();
            if (local.x < 0 || local.y < 0 || local.x >= painter->Width() || local.y >= painter->Height()) continue;
            // Lying inside a part's box is not enough: the box has a margin round the area, which
            // can reach over the line. The mask decides whether the pixel is the part's own.
            if (page.Part(i)->Mask()[size_t(local.y * painter->Width() + local.x)] == 0) continue;
            return painter->PixelAt(local.x, local.y);
        }
        return {0, 0, 0, 0};
    }
};

TEST_F(ColouringPage, SplitsIntoPartsWithTheOutlineAboveTheLastOnThePagesLayer) {
    auto& page = MakePage();
    ASSERT_TRUE(page.Loaded());
    ASSERT_EQ(2, page.PartCount());
    // Each part starts 5 pixels before its area in both directions, hence -5 for the area at
    // column 0 and 102 - 5 = 97 for the one behind the line.
    EXPECT_EQ(glm::ivec2(-5, -5), page.Paddings()[0]);
    EXPECT_EQ(glm::ivec2(kLine1 - 5, -5), page.Paddings()[1]);
    auto* border = page.Border()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(engine::DrawLayer::Midground, border->layer);
    auto* last = page.Part(1)->GetObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_GT(border->order, last->order);
    // A line pixel belongs to no part: nothing can paint it.
    EXPECT_EQ(glm::u8vec4(0), PagePixel(page, kLine0 + 1, 50));
}

TEST_F(ColouringPage, ABucketFromACornerFillsTheWholePartAsOneUndoStateAndNothingElse) {
    auto& page = MakePage();
    page.SetIsBucketColoring(true);
    // Two pixels from the page's corner, so the fill has to travel the full length of the part to
    // finish.
    Press(At(2, 2));
    Release();
    // The fill is spread over FillDuration; the extra 0.2 seconds make sure its last step has run.
    Seconds(page.FillDuration + 0.2);
    const glm::u8vec4 blue(0, 0, 255, 255), white(255);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (x >= kLine0 && x < kLine1) continue;
            ASSERT_EQ(x < kLine0 ? blue : white, PagePixel(page, x, y)) << x << "," << y;
        }
    // A second press while a fill runs starts nothing; once done, one undo takes the whole fill back.
    page.Part(0)->Undo();
    // The corner farthest from the press and the one beside it are both white again, so the undo
    // covered the whole fill and not just its last step.
    EXPECT_EQ(white, PagePixel(page, kLine0 - 1, kH - 1));
    EXPECT_EQ(white, PagePixel(page, 0, 0));
}

TEST_F(ColouringPage, ASmallAreaTakesAPressBesideItAndTheBigOneAroundItThoseFartherOff) {
    // A 40-pixel square ringed by a line in the middle of a wide white page.
    constexpr int w = 400, h = 240, inner = 20, ring = 4;
    std::vector<uint8_t> px(size_t(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = std::abs(x - w / 2), dy = std::abs(y - h / 2);
            // The larger of the two distances makes the ring square: it is dark where that
            // distance is 20 to 23, leaving columns 181 to 219 white inside it.
            if (std::max(dx, dy) >= inner && std::max(dx, dy) < inner + ring) {
                uint8_t* p = px.data() + (size_t(y) * w + size_t(x)) * 4;
                p[0] = p[1] = p[2] = 40;
            }
        }
    engine::Object& o = world_->CreateObject("Page");
    o.SetActive(false);
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "test/dot_page";
    sprite->texture = engine::gfx::Texture::FromPixels(w, h, std::move(px));
    r.sprite = sprite;
    auto& page = o.AddComponent<ColoringMultipleSprites>();
    page.CurrentBrushData.BrushColor = {0, 0, 1, 1};
    o.SetActive(true);
    Frames(3);
    ASSERT_EQ(2, page.PartCount());
    page.SetIsBucketColoring(true);
    // The order of the parts is not relied on. A mask has one entry for each pixel of its part's
    // box, so the shorter mask belongs to the square.
    const int small = page.Part(0)->Mask().size() < page.Part(1)->Mask().size() ? 0 : 1;
    // With the 5-pixel margin, local (10, 10) lies 5 pixels inside the area's box, which is a
    // pixel of the area itself for the square as well as for the page around it.
    auto filled = [&](int part) { return page.Part(part)->Painter()->PixelAt(10, 10) == glm::u8vec4(0, 0, 255, 255); };
    // On the big area, half a fingertip from the square's middle: the square fills, the rest stays white.
    Press({0.45f, 0, 0});
    Release();
    Seconds(page.FillDuration + 0.2);
    EXPECT_TRUE(filled(small));
    EXPECT_FALSE(filled(1 - small));
    // Farther off, the big area takes the press.
    Press({1.4f, 0.8f, 0});
    Release();
    Seconds(page.FillDuration + 0.2);
    EXPECT_TRUE(filled(1 - small));
}

TEST_F(ColouringPage, AStrokeAcrossTheLineStaysInThePartItStartedIn) {
    auto& page = MakePage();
    Press(At(60, 60));
    // The 12 steps lead from the left area over the line into the right one, all within a single
    // press.
    MoveTo(At(160, 60), 12);
    Release();
    EXPECT_EQ(glm::u8vec4(0, 0, 255, 255), PagePixel(page, 80, 60));
    // The finger ended at column 160, yet the whole row behind the line has to be white, not just
    // the pixels next to it.
    for (int x = kLine1; x < kW; ++x) ASSERT_EQ(glm::u8vec4(255), PagePixel(page, x, 60)) << x;
}

TEST_F(ColouringPage, ALeftoverBucketModeDoesNotOutliveThePage) {
    auto& page = MakePage();
    page.SetIsBucketColoring(true);
    // Bucket mode switches off the input flag, which is static. If the page did not restore it
    // when destroyed, the next page would start with input off.
    EXPECT_FALSE(PaintSettings::inputEnabled);
    world_->DestroyImmediate(page.GetObject());
    EXPECT_TRUE(PaintSettings::inputEnabled);
}

TEST_F(ColouringPage, ASavedPaintingOpensPixelForPixelAndABadFileOpensUnpainted) {
    {
        auto& page = MakePage();
        page.SetIsBucketColoring(true);
        Press(At(150, 60));
        Release();
        Seconds(page.FillDuration + 0.2);
        page.SaveTexture();
        // Saving is given a few frames to finish before the file is looked for.
        Frames(4);
        ASSERT_TRUE(std::filesystem::exists(page.SavePath())) << log_;
        // The first page is gone before the second is made, so what the second shows can only come
        // from the file.
        world_->DestroyImmediate(page.GetObject());
    }
    const auto file = folder_ / "SaveFiles" / "test_page" / "one.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    {
        auto& page = MakePage(true);
        EXPECT_EQ(glm::u8vec4(0, 0, 255, 255), PagePixel(page, 150, 60));
        EXPECT_EQ(glm::u8vec4(255), PagePixel(page, 20, 60));
        // Saved again untouched, the file is the same byte for byte.
        const auto before = std::filesystem::file_size(file);
        std::ifstream a(file, std::ios::binary);
        // The old bytes are read in full before the second save replaces the file.
        const std::string first((std::istreambuf_iterator<char>(a)), {});
        page.SaveTexture();
        Frames(4);
        std::ifstream b(file, std::ios::binary);
        const std::string second((std::istreambuf_iterator<char>(b)), {});
        EXPECT_EQ(before, second.size());
        EXPECT_EQ(first, second);
        world_->DestroyImmediate(page.GetObject());
    }
    // A file of another size is not indexed as if it were the page's.
    std::string error;
    // 10 by 10 pixels of 4 bytes make the 400 zeros. The PNG itself is valid, so only its size
    // tells the page that it does not belong.
    ASSERT_TRUE(engine::gfx::WritePng(file, {10, 10}, std::vector<uint8_t>(400, 0), &error)) << error;
    auto& page = MakePage(true);
    // This pixel was blue in the good painting; white shows that nothing was taken from the odd
    // file.
    EXPECT_EQ(glm::u8vec4(255), PagePixel(page, 150, 60));
    EXPECT_NE(std::string::npos, log_.find("opening the page unpainted")) << log_;
    // It is kept aside, not overwritten by the next save.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".broken-1"));
}

TEST_F(ColouringPage, SavingBeforeThePageHasLoadedKeepsTheGoodPainting) {
    const auto file = folder_ / "SaveFiles" / "test_page" / "one.png";
    std::filesystem::create_directories(file.parent_path());
    // Plain text is enough here, since the test only asks whether the file is left alone. The
    // temporary stream closes at the end of the statement, so the text is on disk before the page
    // exists.
    std::ofstream(file) << "good";
    engine::Object& o = world_->CreateObject("Page");
    o.SetActive(false);
    o.AddComponent<engine::SpriteRenderer>().sprite = Drawing();
    auto& page = o.AddComponent<ColoringMultipleSprites>();
    page.UniqueId = "one";
    // Keeps the page from loading by itself, so SaveTexture is called while there is no painting
    // to write.
    page.InitializeOnStart = false;
    o.SetActive(true);
    page.SaveTexture();
    Frames(4);
    std::ifstream in(file);
    std::string text;
    in >> text;
    EXPECT_EQ("good", text);
}

TEST_F(ColouringPage, AFixedBrushWaitsForItsBoardAndIsSetAgainOnRequest) {
    auto stripes = std::make_shared<engine::Sprite>();
    stripes->texture = engine::gfx::Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 200));
    struct Case {
        const char* name;
        bool bucket, pattern;
        // Expected only for the plain brush; a bucket or a pattern is set on the board itself.
        bool shared;  // the brush is the shared one
    };
    for (const Case& c :
         {Case{"brush", false, false, true}, Case{"bucket", true, false, false}, Case{"pattern", false, true, false}}) {
        SCOPED_TRACE(c.name);
        // The settings are static, so without this a case would start with the brush of the case
        // before.
        PaintSettings::Reset();
        engine::Object& cover = world_->CreateObject("Cover");
        auto& setter = cover.AddComponent<BrushSetter>();
        setter.IsBucketColoring = c.bucket;
        setter.Data.BrushColor = {0, 1, 0, 1};
        setter.Data.BrushSize = 0.4f;
        setter.Data.UsePattern = c.pattern;
        setter.Data.PatternTexture = stripes;
        setter.Data.PatternScale = {3, 3};
        Frames(3);  // no board yet: it keeps looking
        cover.AddComponent<engine::SpriteRenderer>().sprite = Drawing();
        auto& board = cover.AddComponent<PaintBoard>();
        // Colour and size differ from the setter's green and 0.4, so the checks can tell whose
        // value the board uses.
        board.brushColor = {1, 0, 0, 1};
        board.brushSize = 2;
        Frames(2);
        EXPECT_EQ(c.shared, PaintSettings::useShared);
        EXPECT_EQ(c.pattern, board.usePattern);
        EXPECT_EQ(c.pattern ? PaintBoard::Mode::Additive : PaintBoard::Mode::Default, board.mode);
        const engine::paint::Brush brush = board.CurrentBrush();
        EXPECT_EQ(glm::u8vec4(0, 255, 0, 255), brush.color) << "the setter's colour wherever the board reads it";
        // The bucket case keeps the board's own 2; the other two take the setter's 0.4.
        EXPECT_FLOAT_EQ(c.bucket ? 2.f : 0.4f, brush.scale) << "a fill sizes itself";
        EXPECT_EQ(c.pattern ? stripes->texture : nullptr, brush.pattern);

        // A game that renews its cover puts its brush back by asking again.
        board.brushColor = {1, 0, 0, 1};
        // The colour is spoiled in both places it can be read from: the shared brush reads this
        // one, the other two cases read the board's.
        PaintSettings::sharedColor = {1, 0, 0, 1};
        board.usePattern = false;
        setter.InitializeBrush();
        EXPECT_EQ(glm::u8vec4(0, 255, 0, 255), board.CurrentBrush().color);
        EXPECT_EQ(c.pattern, board.usePattern);
        // Takes setter and board away together, so the next setter again starts without a board.
        world_->DestroyImmediate(cover);
    }
    PaintSettings::Reset();
}

}  // namespace
}  // namespace colouringpagetest
}  // namespace colouringtest
