// The single-sprite page on a drawing of two areas: bucket fills, strokes through the chosen area's mask, merging.

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Colouring/ColoringManager.h"
#include "BexaBase/GameTemplates/Colouring/Register.h"

namespace colouringtest {
namespace colouringsheettest {
namespace {

using namespace BexaBase::Core::GameTemplates::Coloring;
// Tests the single-sprite page, where one ColoringManager keeps the picture and a PaintBoard above
// it takes the strokes. SetUp builds the two as parent and child and wakes them together. A press
// chooses an area and its mask; a bucket then fills that area over time, while a stroke is shown
// on the board and merged into the page on release. Page reads the merged picture, so a stroke
// still under the finger has to be checked on the board's painter.
constexpr int kW = 400, kH = 300;  // a dark line at columns 198..201
constexpr glm::u8vec4 kWhite{255, 255, 255, 255}, kBlue{0, 0, 255, 255};

class ColouringSheet : public kittest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        PaintSettings::Reset();
        std::vector<uint8_t> px(size_t(kW) * kH * 4, 255);
        // Three bytes a pixel are darkened, leaving alpha at 255.
        for (int y = 0; y < kH; ++y)
            for (int x = 198; x < 202; ++x) std::fill_n(px.data() + (size_t(y) * kW + size_t(x)) * 4, 3, uint8_t(20));
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = engine::gfx::Texture::FromPixels(kW, kH, std::move(px));
        engine::Object& page = world_->CreateObject("Page");
        // Kept inactive until the child board exists, so the manager has its board when it starts.
        page.SetActive(false);
        page.AddComponent<engine::SpriteRenderer>().sprite = sprite;
        page_ = &page.AddComponent<ColoringManager>();
        // Short enough for a test, yet long enough for a second press to arrive while the fill is
        // running.
        page_->FillDuration = 0.3f;
        page_->CurrentBrushData.BrushColor = {0, 0, 1, 1};
        page_->CurrentBrushData.BrushSize = 0.4f;
        engine::Object& board = world_->CreateObject("PaintBoard", &page.GetTransform());
        auto& r = board.AddComponent<engine::SpriteRenderer>();
        r.sprite = sprite;
        // One above the page, so the board's strokes are drawn over it.
        r.order = 1;
        board.AddComponent<PaintBoard>();
        page.SetActive(true);
        Frames(2);
    }
    static glm::vec3 At(int x, int y) { return {(x - kW / 2 + 0.5f) / 100.f, (y - kH / 2 + 0.5f) / 100.f, 0}; }
    // Reads the texture the manager holds now instead of a kept pointer. The coordinates are not
    // checked, so they must lie within 400 by 300.
    glm::u8vec4 Page(int x, int y) {
        const uint8_t* p = page_->CurrentTexture()->Pixels().data() + (size_t(y) * kW + size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    ColoringManager* page_ = nullptr;
};

TEST_F(ColouringSheet, MapsTheCentreAndFindsBothAreas) {
    // World zero falls on the border between columns 199 and 200 and rows 149 and 150; the mapping
    // gives the upper one of each.
    EXPECT_EQ(glm::ivec2(200, 150), page_->WorldPositionToTexturePosition({0, 0}));
    EXPECT_EQ(2u, page_->Areas().size());
    // -1 stands for no area chosen yet.
    EXPECT_EQ(-1, page_->GetMaskIndex());
    // The first value says whether the mask was rebuilt, the second whether the point missed the
    // areas. A miss builds nothing, so the count at the end is 1 for three calls.
    EXPECT_EQ(std::make_pair(false, true), page_->CreateNewMask(199, 10));  // on the line
    EXPECT_NE(std::string::npos, log_.find("No white pixels found"));
    EXPECT_EQ(std::make_pair(true, false), page_->CreateNewMask(10, 10));
    EXPECT_EQ(std::make_pair(false, false), page_->CreateNewMask(100, 200));  // the same area: no rebuild
    EXPECT_EQ(1, page_->MaskRebuilds());
}

TEST_F(ColouringSheet, ABucketFillCoversItsAreaAndAStrokeAfterItStaysMasked) {
    page_->SetIsBucketColoring(true);
    Press(At(390, 290));
    Release();
    // Twice the fill's 0.3 seconds, so it has ended when the counter is read.
    Seconds(0.6);
    EXPECT_EQ(0, page_->RunningFills());
    // Steps of 7 sample the page in both directions without comparing all 120000 pixels.
    for (int y = 0; y < kH; y += 7)
        for (int x = 0; x < kW; x += 7) {
            if (x >= 198 && x < 202) continue;
            ASSERT_EQ(x < 198 ? kWhite : kBlue, Page(x, y)) << x << "," << y;
        }
    // Brush in the area the bucket chose, across the line: the left area stays white.
    page_->SetIsBucketColoring(false);
    page_->CurrentBrushData.BrushColor = {1, 0, 0, 1};
    Press(At(300, 150));
    MoveTo(At(60, 150), 12);
    // While the finger is down the board shows the stroke: it must already keep out of the left area.
    auto* board = page_->Board()->Painter();
    // Checked before the release, because afterwards the stroke is on the page and the board no
    // longer shows whether it was masked while drawn.
    for (int x = 0; x < 198; ++x) ASSERT_EQ(kWhite, board->PixelAt(x, 150)) << x;
    Release();
    // The fill left this pixel blue with no red in it, so 255 proves that the stroke was merged.
    EXPECT_EQ(255, Page(300, 150).r);
    for (int x = 0; x < 198; ++x) ASSERT_EQ(kWhite, Page(x, 150)) << x;
}

TEST_F(ColouringSheet, ASecondFillOfARunningAreaAndAFillOnTheLineStartNothing) {
    page_->SetIsBucketColoring(true);
    Press(At(300, 150));
    Release();
    // Ten pixels on, but in the same area, whose fill has not ended. A second fill would raise the
    // count to 2.
    Press(At(310, 150));
    Release();
    EXPECT_EQ(1, page_->RunningFills());
    Press(At(199, 150));
    Release();
    EXPECT_EQ(1, page_->RunningFills());
    // Lets the running fill end before the world is torn down.
    Seconds(0.6);
}

TEST_F(ColouringSheet, TheTestHooksRefuseAFourthColour) {
    auto& hooks = page_->GetObject().AddComponent<ColoringTest>();
    hooks.coloringManager = engine::Handle<ColoringManager>(page_);
    // The colours are counted from 0: index 1 is green, and 3 is the first index past the end.
    hooks.ChangeColor(1);
    EXPECT_EQ(glm::vec4(0, 1, 0, 1), page_->CurrentBrushData.BrushColor);
    EXPECT_THROW(hooks.ChangeColor(3), std::out_of_range);
    hooks.ChangeBrush(1);
    EXPECT_TRUE(page_->IsBucketColoring());
    hooks.ChangeBrush(0);
    EXPECT_FALSE(page_->IsBucketColoring());
}

}  // namespace
}  // namespace colouringsheettest
}  // namespace colouringtest
