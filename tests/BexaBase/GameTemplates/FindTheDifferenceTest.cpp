// Find the difference: the markers copied from the first picture onto the second, each difference found once on
// either picture, and the game ending on the last.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/Core/StarProgressPanel.h"
#include "BexaBase/GameTemplates/FindTheDifference/FindTheDifference.h"
#include "BexaBase/GameTemplates/FindTheDifference/Register.h"

namespace kittest {
namespace findthedifferencetest {
namespace {

using BexaBase::GameTemplates::FindTheDifference::FindTheDifference;

/// Two pictures as content lays them out, each with `markers` differences over the first, 2 units apart.
std::string Pictures(const char* name, int markers, const char* secondScale = "1") {
    // Doubled braces are the formatter's escape for literal ones; the two plain pairs take the
    // name and the second picture's scale. The text stops at an open children list under
    // Differences, so the lines added below must keep their exact indentation to land in it.
    // Picture Two has no Differences of its own, which leaves the game to make it.
    std::string out = fmt::format(R"(name: {}
components:
  FindTheDifference: {{image1Transform: One, image2Transform: Two, starProgressPanel: .}}
  StarProgressPanel: {{initialStarTemplate: "@d/star", completedStarTemplate: "@d/star", starsParent: Stars}}
children:
  - {{name: Stars}}
  - name: Two
    position: [4, 0, 0]
    scale: {}
    children: [{{name: Renderer, components: {{SpriteRenderer: {{}}}}}}]
  - name: One
    position: [-4, 0, 0]
    children:
      - {{name: Renderer, components: {{SpriteRenderer: {{}}}}}}
      - name: Differences
        children:
)",
                                  name, secondScale);
    for (int i = 0; i < markers; ++i)
        out += fmt::format("          - {{name: Spot {}, use: d/marker, position: [0, {}, -0.1]}}\n", i,
                           2 * i - markers + 1);
    return out;
}

// Build writes the pictures as content, instantiates them and counts endings in ended_. The tests
// then tap markers by world position, and read the outcome from the marker circles and the star
// panel.
class Differences : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        engine::Registry::Instance().Add<MiniGame>("BexaBase.Core.MiniGame");
        engine::Registry::Instance().Add<StarProgressPanel>("BexaBase.Core.StarProgressPanel");
        BexaBase::GameTemplates::FindTheDifference::Register();
        File("d/star.yaml", "name: Star\n");
        // The circle is the marker's first child, which Circle relies on, and its scale of 1.2 is
        // the size the ring must have grown to once found.
        File("d/marker.yaml",
             "name: Marker\ncomponents:\n  CircleCollider2D: {radius: 0.6}\n  Tappable: {}\n"
             "children:\n  - {name: Circle, scale: 1.2}\n");
    }
    FindTheDifference& Build(int markers) {
        File("d/five.yaml", Pictures("Five", markers));
        engine::Object& o = world_->Instantiate(Content().Template("d/five"));
        game_ = o.GetComponent<FindTheDifference>();
        // The listener is in place before the first frame runs, so an ending raised too early
        // would be counted as well.
        game_->onGameComplete.AddListener([this] { ++ended_; });
        Frames(1);
        return *game_;
    }
    glm::vec3 At(const engine::Handle<BexaBase::GameUtils::Tappable>& marker) {
        return marker->GetTransform().Position();
    }
    // Goes through simulated pointer input instead of calling the marker, so colliders and the
    // tappable flag take part; the frame afterwards lets the game react.
    void Tap(glm::vec3 at) {
        Press(at);
        Release();
        Frames(1);
    }
    engine::Transform& Circle(const engine::Handle<BexaBase::GameUtils::Tappable>& marker) {
        return marker->GetTransform().Child(0);
    }
    int Progress() { return game_->GetObject().GetComponent<StarProgressPanel>()->CurrentProgress(); }

    FindTheDifference* game_ = nullptr;
    int ended_ = 0;
};

TEST_F(Differences, TheMarkersAreCopiedToTheSameLocalPlacesOnTheSecondPictureWithTheirCirclesHidden) {
    FindTheDifference& game = Build(3);
    ASSERT_EQ(3u, game.RightColumn().size());
    EXPECT_EQ(3, game.DifferencesCount());
    EXPECT_EQ(3, game.GetObject().GetComponent<StarProgressPanel>()->TargetStars);
    for (size_t i = 0; i < 3; ++i) {
        const auto &left = game.LeftColumn()[i], &right = game.RightColumn()[i];
        EXPECT_EQ(left->GetObject().Name(), right->GetObject().Name()) << "no copy suffix";
        EXPECT_EQ(left->GetTransform().LocalPosition(), right->GetTransform().LocalPosition());
        // The path is cut from "Two/" on, so the names above the picture do not matter. If the
        // copy hung elsewhere, find would give npos and substr would throw, failing the test too.
        EXPECT_EQ("Two/Differences", right->GetTransform().Parent()->GetObject().Path().substr(
                                         right->GetTransform().Parent()->GetObject().Path().find("Two/")));
        // The pictures stand at x -4 and 4 with the same scale, so equal local places lie 8 units
        // apart in the world.
        EXPECT_EQ(At(left) + glm::vec3(8, 0, 0), At(right));
        EXPECT_FALSE(Circle(left).GetObject().ActiveSelf());
        EXPECT_FALSE(Circle(right).GetObject().ActiveSelf());
    }
}

TEST_F(Differences, EachIsFoundOnceOnEitherPictureAndTheLastFindEndsTheGameOnce) {
    FindTheDifference& game = Build(5);
    // Five markers stand at y -4, -2, 0, 2 and 4, and the ones around this point reach up to 2.6
    // and down to 3.4, so a tap at 3 hits neither.
    Tap({-4, 3, 0});  // on the first picture, between two differences
    EXPECT_EQ(0, Progress());

    Tap(At(game.RightColumn()[2]));
    EXPECT_EQ(1, Progress());
    for (const auto* column : {&game.LeftColumn(), &game.RightColumn()}) {
        EXPECT_TRUE(Circle((*column)[2]).GetObject().ActiveSelf());
        EXPECT_FALSE((*column)[2]->isTappable);
    }
    Seconds(0.6);
    EXPECT_EQ(glm::vec3(1.2f), Circle(game.LeftColumn()[2]).LocalScale()) << "the ring grows to its own size";
    Tap(At(game.RightColumn()[2]));
    Tap(At(game.LeftColumn()[2]));
    EXPECT_EQ(1, Progress()) << "a found difference and its twin take no more";

    // Index 2 is left out because it is already found; these three bring the count to 4, one short
    // of the end.
    for (size_t i : {0u, 1u, 3u}) Tap(At(game.LeftColumn()[i]));
    EXPECT_EQ(4, Progress());
    EXPECT_EQ(0, ended_);
    Tap(At(game.LeftColumn()[4]));
    // The wait gives the ending time to arrive, and a second one time to show.
    Seconds(1);
    EXPECT_EQ(5, Progress());
    EXPECT_EQ(1, ended_);
}

TEST_F(Differences, CopyingAgainLeavesOneCopyOfEachAndOneFindForATap) {
    FindTheDifference& game = Build(2);
    // Building has already copied the markers once, as the first test shows without calling this,
    // so here the copy is made a second time.
    game.UpdateDifferences();
    Frames(1);
    int copies = 0;
    for (engine::Object* o : game.image2Transform->ChildObjects()) copies += o->Name() == "Differences";
    EXPECT_EQ(1, copies);
    EXPECT_EQ(2, game.image2Transform->ChildObjects().back()->GetTransform().ChildCount());
    Tap(At(game.LeftColumn()[0]));
    // One tap must add one. A marker of the first picture that still carried a listener from the
    // earlier copying would count twice.
    EXPECT_EQ(1, Progress());
    Tap(At(game.RightColumn()[1]));
    EXPECT_EQ(2, Progress());
}

TEST_F(Differences, PicturesOfAnotherFrameAreRefused) {
    // The second picture is scaled by 1.5, the first by 1. A marker at local y 1 would stand 1
    // unit from the centre of one and 1.5 from the centre of the other, so equal local places
    // would no longer match.
    File("d/Uneven.scene.yaml", Pictures("Uneven", 2, "1.5"));
    try {
        Content().BuildScene("Uneven");
        ADD_FAILURE() << "pictures of different scales were taken";
    } catch (const engine::ContentError& e) {
        // The matcher accepts exactly one problem, so a further complaint about the same scene
        // would fail the test as well.
        EXPECT_THAT(e.Problems(), ::testing::ElementsAre(::testing::HasSubstr("share one local frame")));
    }
}

}  // namespace
}  // namespace findthedifferencetest
}  // namespace kittest
