// Find the difference on the picnic blanket by touch, from the menus to its end, with a tap on a spot that is no
// difference and on a found one's twin that cost nothing; pictures before and during play at 4:3 and 20:9 when
// GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include "BexaBase/GameTemplates/FindTheDifference/FindTheDifference.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace findthedifferencetest {
namespace {

using BexaBase::GameTemplates::FindTheDifference::FindTheDifference;

class Differences : public SizedPlaythrough {};

TEST_P(Differences, FiveDifferencesOnEitherPictureOfTheMarketStall) {
    ASSERT_TRUE(Driver().Open("FindTheDifference")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Differences")) << Output();
    Driver().Wait(1);
    Shot("difference-start");
    auto* game = engine::World::Current().FindComponent<FindTheDifference>();
    ASSERT_TRUE(game);
    ASSERT_EQ(5, game->DifferencesCount());

    // The middle of the awning is the same on both: a tap there only taps.
    ASSERT_TRUE(Driver().Tap(playtrace::ScreenAt(game->image2Transform->Position() + glm::vec3(0.6f, 0.9f, 0))))
        << Output();
    Driver().Wait(0.5);
    EXPECT_EQ(0, game->FoundCount());

    for (int i = 0; i < 5; ++i) {
        // Found on the right picture or the left, by turns.
        const auto& marker = (i % 2 ? game->LeftColumn() : game->RightColumn())[size_t(i)];
        ASSERT_TRUE(Driver().Tap(At(marker->GetObject()))) << Output();
        Driver().Wait(0.7);
        EXPECT_EQ(i + 1, game->FoundCount()) << marker->GetObject().Name();
        if (i == 0) {
            // Its twin on the other picture is found with it and takes no more.
            ASSERT_TRUE(Driver().Tap(At(game->LeftColumn()[0]->GetObject()))) << Output();
            Driver().Wait(0.4);
            EXPECT_EQ(1, game->FoundCount());
        }
        if (i == 2) Shot("difference-play");
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Differences, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace findthedifferencetest
}  // namespace playtest
