// The sequence players: order, resume points, guarded changes, step selection, the endless pool and its confetti.

#include <gtest/gtest.h>

#include "../KitWorld.h"
#include "BexaBase/Core/ActivitySequenceHandler.h"
#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/Core/Preferences.h"
#include "platform/Settings.h"
#include "utilities/AssetLabelLoader.h"
#include "utilities/AssetLocations.h"

namespace {

// Each test writes a small scene holding one sequence player, loads it through Load, then moves
// the player on by ending the game on screen and stepping frames until the change has run. Which
// game is up is read from the name of its object, and the resume point is read straight from the
// settings rather than from the player. GameSequenceHandler keeps its switches in statics that
// outlive a world, so SetUp puts them back before a test begins.
class Sequence : public kitworld::KitWorld {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        // The three games differ only in name, so the name on screen tells which entry of the
        // template list is playing.
        for (const char* g : {"A", "B", "C"})
            File(std::string("games/") + g + ".yaml",
                 std::string("name: ") + g + "\ncomponents:\n  MiniGame: {playConfettiOnEnd: false}\n");
        // This name is the middle part of the settings key that Stored reads, so the two have to
        // change together.
        SelectionScenePreference::Ensure().categoryName = "Bakery";
        GameSequenceHandler::ResumeFromSave = false;
        GameSequenceHandler::IsSaveStateEnabled = true;
        GameSequenceHandler::rateUsCounter = 0;
    }
    void TearDown() override {
        // The label table is global as well. Dropping it here lets the Init in the next Load start
        // from nothing.
        utilities::AssetLabelLoader::Reset();
        EngineFixture::TearDown();
    }

    // The argument is one line of YAML, placed at the depth of a component of Player. Files and
    // labels are set up before the scene loads, because the player looks up its addresses once it
    // runs.
    void Load(const std::string& player) {
        File("s/Play.scene.yaml", "name: Play\nchildren:\n  - name: Player\n    components:\n      " + player + "\n");
        Content();
        utilities::AssetLabelLoader::Init(utilities::AssetLocations::DefaultLabels());
        std::string error;
        ASSERT_TRUE(world_->LoadSceneNow("Play", engine::LoadMode::Single, &error)) << error;
        Frames(20);  // the label lookups answer a frame apart
    }
    // With no player or no game the answer is an empty string, so a comparison fails cleanly
    // instead of following a null pointer.
    static std::string Playing() {
        auto s = GameSequenceHandler::Instance();
        return s && s->GetCurrentGame() ? s->GetCurrentGame()->GetObject().Name() : "";
    }
    // A missing key reads as -1, which cannot be mistaken for the index of a game.
    static int Stored() { return platform::Settings::Instance().GetInt("GameSaveState_Bakery_Index", -1); }

    static constexpr const char* kThree =
        "GameSequenceHandler: {miniGameTemplates: ['@games/A', '@games/B', '@games/C'], "
        "miniGameTemplateAddresses: [a, b, c]}";
};

TEST_F(Sequence, PlaysInOrderStoresTheGameOnScreenAndClearsAtTheEnd) {
    Load(kThree);
    EXPECT_EQ("A(Clone)", Playing());
    EXPECT_EQ(-1, Stored()) << "the first game is never stored";
    GameSequenceHandler::Instance()->GetCurrentGame()->EndGame();
    // A second completion while the change runs starts no second change.
    GameSequenceHandler::Instance()->GetCurrentGame()->EndGame();
    Frames(90);
    // Had the second EndGame counted, C would be up here. The index stored is zero-based, so B
    // gives 1.
    EXPECT_EQ("B(Clone)", Playing());
    EXPECT_EQ(1, Stored());
    EXPECT_EQ(1, int(world_->FindComponents<MiniGame>().size())) << "the old game is gone before the new one";
    GameSequenceHandler::Instance()->GetCurrentGame()->EndGame();
    Frames(90);
    EXPECT_EQ("C(Clone)", Playing());
    EXPECT_EQ(2, Stored());
    int ended = 0;
    const int id = GameSequenceHandler::OnSequenceCompleteEvent.AddListener([&] { ++ended; });
    GameSequenceHandler::Instance()->GetCurrentGame()->EndGame();
    Frames(90);
    // The event is static and the listener refers to a local, so it has to come off before that
    // local is gone.
    GameSequenceHandler::OnSequenceCompleteEvent.RemoveListener(id);
    EXPECT_EQ(1, ended);
    EXPECT_EQ(-1, Stored()) << "the end clears the resume point";
    EXPECT_EQ("C(Clone)", Playing()) << "the last game stays under the suggestions";
}

TEST_F(Sequence, ResumesAtTheStoredGameClampedToTheLast) {
    // Three games give the indices 0 to 2, so 7 is pulled down to 2 and -3 up to 0.
    const std::pair<int, const char*> cases[] = {{1, "B(Clone)"}, {7, "C(Clone)"}, {-3, "A(Clone)"}};
    for (const auto& [stored, expected] : cases) {
        platform::Settings::Instance().SetInt("GameSaveState_Bakery_Index", stored);
        GameSequenceHandler::ResumeFromSave = true;
        Load(kThree);
        EXPECT_EQ(expected, Playing()) << stored;
        EXPECT_FALSE(GameSequenceHandler::ResumeFromSave) << "consumed";
        world_->LoadSceneNow("Play", engine::LoadMode::Single);
        utilities::AssetLabelLoader::Reset();
    }
}

TEST_F(Sequence, WithSaveStateOffNothingIsStoredOrCleared) {
    GameSequenceHandler::IsSaveStateEnabled = false;
    platform::Settings::Instance().SetInt("GameSaveState_Bakery_Index", 2);
    Load(kThree);
    // Play began at A although 2 was stored, since resuming is off. The change to B would store 1
    // and must leave the 2 alone.
    GameSequenceHandler::Instance()->GetCurrentGame()->EndGame();
    Frames(90);
    EXPECT_EQ("B(Clone)", Playing());
    EXPECT_EQ(2, Stored());
    EXPECT_NE(std::string::npos, log_.find("Save state disabled. Not saving index 1"));
}

TEST_F(Sequence, StepSelectionReplacesTheGameOnScreenAndTheShorterArrayEnds) {
    Load(
        "GameSequenceHandler: {miniGameTemplates: ['@games/A', '@games/B', '@games/C'], "
        "miniGameTemplateAddresses: [a, b]}");
    // Choosing the step already on screen cannot change the name, so the count of MiniGame
    // components is what shows that the old game went.
    GameSequenceHandler::Instance()->GetCurrentGame()->LoadGameOnStepSelection(0);
    Frames(5);
    EXPECT_EQ("A(Clone)", Playing());
    EXPECT_EQ(1, int(world_->FindComponents<MiniGame>().size())) << "step 0 must not stack a game on the old one";
    GameSequenceHandler::Instance()->GetCurrentGame()->EndGame();
    Frames(90);
    GameSequenceHandler::Instance()->GetCurrentGame()->EndGame();
    Frames(90);
    EXPECT_EQ("B(Clone)", Playing()) << "two addresses: two steps";
    EXPECT_NE(std::string::npos, log_.find("Sequence Over"));
}

TEST_F(Sequence, TheEndlessPlayerCyclesItsPoolInOrderAndIgnoresASkipDuringAChange) {
    Load(
        "ActivitySequenceHandler: {randomizeActivitySequence: false, activityPrecacheCount: 3, "
        "showConfettiAfterGames: 0, miniGameTemplates: ['@games/A', '@games/B', '@games/C']}");
    auto player = ActivitySequenceHandler::Instance();
    ASSERT_TRUE(player);
    std::string seen;
    // Five rounds over three games wrap once. If the skip counted too, each round would advance by
    // two and the letters would read ACBAC.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(player->CurrentGame());
        seen += player->CurrentGame()->GetObject().Name().substr(0, 1);
        player->CurrentGame()->EndGame();
        player->SkipCurrentMiniGame();  // arrives while the change runs
        Frames(3);
    }
    EXPECT_EQ("ABCAB", seen);
}

}  // namespace
