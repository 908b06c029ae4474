// Colour by number on a page of three areas: right and wrong colours, a tap on a part still filling, the end.

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Colouring/ColorByNumberManager.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "BexaBase/GameTemplates/Colouring/Register.h"

namespace colouringtest {
namespace colourbynumbertest {
namespace {

using namespace BexaBase::Core::GameTemplates::Coloring;
using BexaBase::GameTemplates::ColorByNumber::ColorByNumberManager;

constexpr int kW = 300, kH = 100;  // lines at columns 98..101 and 198..201

class ColourByNumber : public kittest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        PaintSettings::Reset();
        std::vector<uint8_t> px(size_t(kW) * kH * 4, 255);
        for (int y = 0; y < kH; ++y)
            for (int x : {98, 99, 100, 101, 198, 199, 200, 201}) {
                uint8_t* p = px.data() + (size_t(y) * kW + size_t(x)) * 4;
                p[0] = p[1] = p[2] = 30;
            }
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = engine::gfx::Texture::FromPixels(kW, kH, std::move(px));

        engine::Object& root = world_->CreateObject("Game");
        root.SetActive(false);
        engine::Object& pageObject = world_->CreateObject("Page", &root.GetTransform());
        pageObject.AddComponent<engine::SpriteRenderer>().sprite = sprite;
        page_ = &pageObject.AddComponent<ColoringMultipleSprites>();
        page_->FillDuration = 0.3f;
        page_->SetIsBucketColoring(true);
        auto marker = [&](int x) {
            engine::Object& m = world_->CreateObject("Marker", &root.GetTransform());
            m.GetTransform().SetPosition(At(x));
            return engine::Handle<engine::Transform>(&m.GetTransform());
        };
        manager_ = &root.AddComponent<ColorByNumberManager>();
        // Red owns the outer areas, green the middle one: parts 0 and 1 are red, part 2 green.
        manager_->_colorData = {{{1, 0, 0, 1}, "1", {marker(50), marker(250)}}, {{0, 1, 0, 1}, "2", {marker(150)}}};
        manager_->OnGameComplete.AddListener([this] { ++completed_; });
        manager_->OnIncorrectColor.AddListener([this] { ++wrong_; });
        root.SetActive(true);
        Frames(5);
        ASSERT_TRUE(page_->Loaded());
    }
    static glm::vec3 At(int x) { return {(x - kW / 2 + 0.5f) / 100.f, 0, 0}; }
    void TapAt(int x) {
        Press(At(x));
        Release();
    }
    glm::u8vec4 Centre(int part) {
        auto* p = page_->Part(part)->Painter();
        return p->PixelAt(p->Width() / 2, p->Height() / 2);
    }

    ColoringMultipleSprites* page_ = nullptr;
    ColorByNumberManager* manager_ = nullptr;
    int completed_ = 0, wrong_ = 0;
};

TEST_F(ColourByNumber, RightColoursFillWrongOnesKeepWhatIsThereAndTheEndComesOnce) {
    EXPECT_EQ(2, manager_->Colors()[1].Address);
    TapAt(150);  // green's area with red selected: refilled white
    Seconds(0.5);
    EXPECT_EQ(1, wrong_);
    EXPECT_EQ(glm::u8vec4(255), Centre(2));

    TapAt(50);
    Seconds(0.5);
    EXPECT_EQ(glm::u8vec4(255, 0, 0, 255), Centre(0));
    TapAt(50);  // again: not counted twice
    Seconds(0.5);
    EXPECT_EQ(1, manager_->AreasColored(0));
    TapAt(250);
    Seconds(0.5);
    EXPECT_FALSE(manager_->Button(0) && manager_->Button(0)->ActiveSelf());
    manager_->SelectColor(1);
    TapAt(150);
    Seconds(0.5);
    EXPECT_EQ(glm::u8vec4(0, 255, 0, 255), Centre(2));
    EXPECT_EQ(1, completed_);
    TapAt(150);
    Seconds(0.5);
    EXPECT_EQ(1, completed_);
}

TEST_F(ColourByNumber, ARightTapOnAPartStillFillingCountsForNothing) {
    manager_->SelectColor(1);
    TapAt(50);  // wrong: a white refill starts on part 0
    Frames(2);
    ASSERT_TRUE(page_->IsFilling(0));
    manager_->SelectColor(0);
    TapAt(50);  // right colour, but the part is busy
    Seconds(0.5);
    EXPECT_EQ(0, manager_->AreasColored(0));
    EXPECT_EQ(glm::u8vec4(255), Centre(0));
    TapAt(50);  // once the fill is over it counts and paints
    Seconds(0.5);
    EXPECT_EQ(1, manager_->AreasColored(0));
    EXPECT_EQ(glm::u8vec4(255, 0, 0, 255), Centre(0));
}

}  // namespace
}  // namespace colourbynumbertest
}  // namespace colouringtest
