// Matching by drawing lines: a right pair keeps its line and both boxes go quiet; a wrong drop anywhere costs the
// line, which shrinks back in twelve frames; the last pair ends the game.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Matching/MatchingGameBox.h"
#include "BexaBase/GameTemplates/Matching/MatchingMiniGame.h"
#include "BexaBase/GameTemplates/Matching/Register.h"
#include "engine/render/LineRenderer.h"

namespace kittest {
namespace matchingtest {
namespace {

using namespace BexaBase::GameTemplates::Matching;

// Fixture with two pairs of boxes and a manager whose events are written to one list; the tests
// draw lines with a finger and check that list, the lines left and the boxes' state.
class Matching : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        connector_ = &world_->CreateObject("Connector");
        connector_->AddComponent<engine::LineRenderer>().useWorldSpace = true;
        connector_->SetActive(false);
        engine::Object& root = world_->CreateObject("Matching");
        // The root stays inactive until the columns and listeners are in place, so the manager
        // becomes active with its full setup.
        root.SetActive(false);
        manager_ = &root.AddComponent<MatchingMiniGame>();
        // Left row 0 is at y = 2 and right row 0 at y = -2; row 1 is the reverse. A level line
        // therefore joins boxes of different pairs, and a right one runs diagonally.
        manager_->connectorTemplate = engine::Handle<engine::Object>(connector_);
        // Two rows; the right column's partners stand crosswise.
        for (int row = 0; row < 2; ++row) {
            manager_->leftColumnTransforms.emplace_back(&Box("Left", {-4, 2 - 4.f * row, 0}, root));
            manager_->rightColumnTransforms.emplace_back(&Box("Right", {4, -2 + 4.f * row, 0}, root));
        }
        manager_->correctPairMatchedEvent.AddListener([this] { events_.push_back("pair"); });
        manager_->wrongPairMatchedEvent.AddListener([this] { events_.push_back("wrong"); });
        manager_->allPairsMatchedEvent.AddListener([this] { events_.push_back("all"); });
        root.SetActive(true);
        // The fixture fills only the transform lists, so the box lists are first read once the
        // root is active. Boxes of the same row share an id, "0" or "1", which is what makes them
        // a pair.
        for (int row = 0; row < 2; ++row)
            manager_->LeftColumnBoxes[size_t(row)]->id = manager_->RightColumnBoxes[size_t(row)]->id =
                std::to_string(row);
        Frames(1);
    }
    engine::Object& Box(const std::string& name, glm::vec3 at, engine::Object& root) {
        auto& box = Make<MatchingGameBox>(name, at, {}, {2, 2}, &root.GetTransform());
        box.connectorTransform = engine::Handle<engine::Transform>(&box.GetTransform());
        return box.GetObject();
    }
    glm::vec3 At(bool left, int row) {
        auto& column = left ? manager_->leftColumnTransforms : manager_->rightColumnTransforms;
        return column[size_t(row)]->GetTransform().Position();
    }
    MatchingGameBox& BoxAt(bool left, int row) {
        return *(left ? manager_->LeftColumnBoxes : manager_->RightColumnBoxes)[size_t(row)];
    }
    void Line(glm::vec3 from, glm::vec3 to) {
        Press(from);
        MoveTo(to);
        Release();
    }
    // Counts the lines among the manager's direct children, including one still shrinking. The
    // connector template has no parent, so it is not counted.
    int Lines() const {
        int n = 0;
        for (engine::Object* o : manager_->GetTransform().ChildObjects())
            n += o->GetComponent<engine::LineRenderer>() != nullptr;
        return n;
    }

    engine::Object* connector_ = nullptr;
    MatchingMiniGame* manager_ = nullptr;
    // All three events go into one list, so their order can be checked as well as their number.
    std::vector<std::string> events_;
};

TEST_F(Matching, AWrongDropAnywhereCostsTheLineInTwelveFramesAndARightOneKeepsIt) {
    struct Case {
        const char* what;
        glm::vec3 to;
    };
    // Each case starts from left box 0 again, so a wrong drop must also leave that box able to
    // start a new line.
    for (const Case& c : std::vector<Case>{{"empty space", {0, 5, 0}},
                                           {"its own box", At(true, 0)},
                                           {"the same column", At(true, 1)},
                                           {"a box of another pair", At(false, 1)}}) {
        SCOPED_TRACE(c.what);
        events_.clear();
        Press(At(true, 0));
        EXPECT_EQ("0", manager_->SelectedConnectorId);
        MoveTo(c.to);
        // Released directly on the input so that the frames after it are counted here: 1 + 11
        // still leave the line, 2 more must remove it.
        engine::Input::Instance().Release(0, ScreenOf(c.to));
        Frames(1);
        EXPECT_THAT(events_, ::testing::ElementsAre("wrong"));
        EXPECT_TRUE(manager_->SelectedConnectorId.empty());
        Frames(11);
        EXPECT_EQ(1, Lines()) << "still shrinking after eleven frames";
        Frames(2);
        EXPECT_EQ(0, Lines());
    }
    events_.clear();
    Line(At(true, 0), At(false, 0));
    EXPECT_THAT(events_, ::testing::ElementsAre("pair"));
    // Longer than the 14 frames a wrong line was given above, so a line that was going to shrink
    // would be gone by now.
    Frames(20);
    ASSERT_EQ(1, Lines());
    EXPECT_FALSE(BoxAt(true, 0).IsEnabled());
    EXPECT_FALSE(BoxAt(false, 0).IsEnabled());
    // The other ends belong to the unmatched pair, so a line that did start would add "wrong" to
    // the list.
    Line(At(true, 0), At(false, 1));  // a matched box starts no line
    Line(At(false, 0), At(true, 1));
    EXPECT_THAT(events_, ::testing::ElementsAre("pair"));
    EXPECT_EQ(1, Lines());
}

// The first pair is drawn from right to left, the second from left to right. "all" may appear only
// after the second "pair", since one pair is still open before it.
TEST_F(Matching, TheLastPairRaisesItsPairEventThenTheWholeGamesFromEitherSide) {
    Line(At(false, 1), At(true, 1));
    Line(At(true, 0), At(false, 0));
    EXPECT_THAT(events_, ::testing::ElementsAre("pair", "pair", "all"));
}

}  // namespace
}  // namespace matchingtest
}  // namespace kittest
