// The bakery's back room by touch, from the menus to its end at each screen shape: a tap on the mirror changes
// nothing, each tap on a button dresses its part in the next outfit from the one counter, and the tick ends the
// game; left mid-play, nothing of it stays behind. Pictures before and during play when GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include "BexaBase/GameTemplates/TapDressUp/TapAndDressUpGameHandler.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "SizedPlaythrough.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace playtest {
namespace tapdressuptest {
namespace {

using BexaBase::GameTemplates::TapDressUp::TapAndDressUpGameHandler;

constexpr const char* kStep = "Back Room(Clone)";

class BakeryDressUpPlay : public SizedPlaythrough {
protected:
    static engine::Object& Step() { return *engine::World::Current().Find(kStep); }
    /// The name of the picture a part of the chef wears, or none.
    static std::string Wearing(const std::string& part) {
        const auto& sprite = Step().Find("Figure/Pose/" + part)->GetComponent<engine::SpriteRenderer>()->sprite;
        return sprite ? sprite->name : "";
    }
};

TEST_P(BakeryDressUpPlay, EachButtonDressesItsPartFromOneCounterAndTheTickEndsTheGame) {
    ASSERT_TRUE(Driver().Open("TapDressUp")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Tappable_Hat")) << Output();
    Driver().Wait(0.5);
    Shot("dressup-tap-start");
    auto& dressUp = *Step().Find("Dress Up")->GetComponent<TapAndDressUpGameHandler>();
    EXPECT_EQ("", Wearing("Hat")) << "the chef begins in plain whites";
    // A tap on the mirror beside the chef changes nothing.
    ASSERT_TRUE(Driver().Tap(playtrace::ScreenAt({-5.6f, 2.5f, 0}))) << Output();
    Driver().Wait(0.3);
    EXPECT_EQ(0, dressUp.CurrentIndex());
    EXPECT_EQ("", Wearing("Apron"));
    // Hat, apron, shoes, hat: outfits 0, 1, 2 and 3 of their parts, with a pop each.
    const size_t from = lines_.size();
    for (const char* part : {"Hat", "Apron", "Shoes", "Hat"}) {
        ASSERT_TRUE(Driver().Tap(std::string("Tappable_") + part)) << Output();
        Driver().Wait(0.4);
    }
    EXPECT_EQ(4, dressUp.CurrentIndex());
    EXPECT_EQ("tap_dressup/beret", Wearing("Hat"));
    EXPECT_EQ("creator/apron_3", Wearing("Apron"));
    EXPECT_EQ("creator/scarf_3", Wearing("Scarf"));
    EXPECT_EQ("tap_dressup/shoe_3", Wearing("Left Shoe"));
    EXPECT_EQ("tap_dressup/shoe_3", Wearing("Right Shoe"));
    EXPECT_TRUE(Saw("sound pop", from)) << Output();
    Shot("dressup-tap-play");
    ASSERT_TRUE(Driver().Tap(At(*Step().Find("Done")))) << Output();
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(BakeryDressUpPlay, LeftMidPlayNothingStaysBehind) {
    ASSERT_TRUE(Driver().Open("TapDressUp")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Tappable_Apron")) << Output();
    Driver().Wait(0.5);  // the board lays its buttons out
    ASSERT_TRUE(Driver().Tap("Tappable_Apron")) << Output();
    Driver().Wait(0.2);
    LeaveGame();
    auto& world = engine::World::Current();
    EXPECT_TRUE(world.FindComponents<TapAndDressUpGameHandler>().empty());
    EXPECT_TRUE(world.FindComponents<BexaBase::GameUtils::Tappable>().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BakeryDressUpPlay, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace tapdressuptest
}  // namespace playtest
