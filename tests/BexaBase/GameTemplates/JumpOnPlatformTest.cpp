// Climbing the platforms: the level stands in three columns above the floor; a tapped platform is jumped to only in
// another column, within its range of rows and when it is free; a jump takes a second with the clip fitted to it,
// faces its way and mirrors its landing; the top row ends the game once; the hint taps on a platform in reach.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpCharacter.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpHint.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpOnPlatformManager.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/Register.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/StandardJumpPlatform.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace kittest {
namespace jumponplatformtest {
namespace {

using namespace BexaBase::GameTemplates::JumpOnPlatform;
using BexaBase::GameUtils::HandTutorialHandler;

class Climb : public KitFixture {
protected:
    static constexpr float kFloorY = -4, kSpacing = 1.5f, kColumnGap = 3;
    static constexpr glm::vec3 kOffset{-0.5f, 0.2f, 0};

    void SetUp() override {
        KitFixture::SetUp();
        Register();
        // Animators with the states the character plays and the triggers the hint hand sets, and no clips.
        File("climb/figure.anim.yaml",
             "parameters: [{name: TAP, type: trigger}, {name: DOWN, type: trigger}]\ndefault: Idle\n"
             "states: [{name: Idle}, {name: Jump}, {name: Victory}]\n");
        File("climb/figure.yaml", "name: Figure\ncomponents: {Animator: {controller: climb/figure}}\n");
        File("climb/hand.yaml",
             "name: Hand\nchildren:\n  - name: Inner\n    children: [{name: Graphic, use: climb/figure}]\n");
        engine::animation::AddAssetKinds(Content());
    }
    /// A platform template whose space above takes taps, out of sight (copies are as active as their template).
    engine::Object& PlatformTemplate(int range = 1) {
        engine::Object& o = world_->CreateObject("Platform");
        o.GetTransform().SetPosition({100, 100, 0});
        auto& box = o.AddComponent<engine::physics2d::BoxCollider2D>();
        box.size = {2, 1.2f};
        box.offset = {0, 0.5f};
        auto& p = o.AddComponent<StandardJumpPlatform>();
        p._validJumpRange = range;
        p._platformOffset = kOffset;
        return o;
    }
    /// The level, top row first; type 1 is a platform, 2 one that reaches two rows, 3 has no template and 4 a
    /// template that is no platform.
    JumpOnPlatformManager& MakeLevel(std::vector<std::vector<int>> rows) {
        engine::Object& floor = world_->CreateObject("Floor");
        floor.GetTransform().SetPosition({0, kFloorY, 0});
        engine::Object& parent = world_->CreateObject("Platforms");
        engine::Object& figure = world_->Instantiate(Content().Template("climb/figure"));
        figure.GetTransform().SetLocalScale({2, 2, 2});
        animator_ = figure.GetComponent<engine::Animator>();
        character_ = &figure.AddComponent<JumpCharacter>();
        character_->_characterTransform = engine::Handle<engine::Transform>(&figure.GetTransform());
        character_->_characterAnimator = engine::Handle<engine::Animator>(animator_);
        character_->_jumpAnimDuration = 0.5f;
        character_->StartOffset = {0.25f, 0.1f, 0};
        engine::Object& notPlatform = world_->CreateObject("Not A Platform");
        notPlatform.SetActive(false);
        engine::Object& o = world_->CreateObject("Level");
        o.SetActive(false);
        auto& m = o.AddComponent<JumpOnPlatformManager>();
        m._floorTransform = engine::Handle<engine::Transform>(&floor.GetTransform());
        m._character = engine::Handle<JumpCharacter>(character_);
        m._platformParent = engine::Handle<engine::Transform>(&parent.GetTransform());
        m._platformSpacing = kSpacing;
        m._platformXDeviation = kColumnGap;
        m._platformTemplates = {{1, engine::Handle<engine::Object>(&PlatformTemplate())},
                                {2, engine::Handle<engine::Object>(&PlatformTemplate(2))},
                                {4, engine::Handle<engine::Object>(&notPlatform)}};
        m._levelData = std::move(rows);
        m.OnGameOverEvent.AddListener([this] { ++overs_; });
        o.SetActive(true);
        Frames(1);
        return m;
    }
    /// A finger's tap just above the platform of a cell.
    void TapCell(const JumpOnPlatformManager& m, int row, int column) {
        Press(m.Platform(row, column)->Position() + glm::vec3(0, 0.4f, 0));
        Release();
    }
    glm::vec3 At() const { return character_->GetTransform().Position(); }

    JumpCharacter* character_ = nullptr;
    engine::Animator* animator_ = nullptr;
    int overs_ = 0;
};

TEST_F(Climb, TheLevelStandsInColumnsAboveTheFloorWithTheCharacterUnderTheLeftOne) {
    JumpOnPlatformManager& m = MakeLevel({{0, 1, 0}, {1, 3, 4}, {1, 0, 2}});
    EXPECT_EQ(m.Rows(), 3);
    EXPECT_EQ(character_->CurrentCoords, glm::ivec2(2, 0)) << "the floor counts as the bottom row's level";
    EXPECT_FLOAT_EQ(At().x, 0.25f - kColumnGap);
    EXPECT_FLOAT_EQ(At().y, kFloorY + 0.1f);
    // Row 0 is the highest, a row's height is the spacing times the rows below it and the floor's.
    const struct {
        int row, column;
        glm::vec2 at;
    } cells[] = {{0, 1, {0, kFloorY + 3 * kSpacing}},
                 {1, 0, {-kColumnGap, kFloorY + 2 * kSpacing}},
                 {2, 0, {-kColumnGap, kFloorY + kSpacing}},
                 {2, 2, {kColumnGap, kFloorY + kSpacing}}};
    for (const auto& c : cells) {
        const IJumpPlatform* p = m.Platform(c.row, c.column);
        ASSERT_NE(p, nullptr) << c.row << "," << c.column;
        EXPECT_EQ(p->RowColumnValues(), glm::ivec2(c.row, c.column));
        EXPECT_FLOAT_EQ(p->Position().x, c.at.x);
        EXPECT_FLOAT_EQ(p->Position().y, c.at.y);
        EXPECT_FALSE(p->IsOccupied());
    }
    // Empty cells, a type without a template and a template that is no platform leave no platform; the last two say so.
    for (glm::ivec2 empty : {glm::ivec2(0, 0), glm::ivec2(2, 1), glm::ivec2(1, 1), glm::ivec2(1, 2)})
        EXPECT_EQ(m.Platform(empty.x, empty.y), nullptr) << empty.x << "," << empty.y;
    EXPECT_THAT(log_, ::testing::HasSubstr("No platform template for type 3"));
    EXPECT_THAT(log_, ::testing::HasSubstr("has no IJumpPlatform"));
}

TEST_F(Climb, OnlyAJumpToAnotherColumnWithinRangeOntoAFreePlatformIsTaken) {
    JumpOnPlatformManager& m = MakeLevel({{0, 1, 0}, {1, 0, 1}, {1, 0, 1}, {1, 1, 0}});
    const glm::vec3 start = At();
    // Straight up is the same column; two rows up is out of a platform's reach of one.
    TapCell(m, 3, 0);
    EXPECT_THAT(log_, ::testing::HasSubstr("Column Error"));
    TapCell(m, 1, 2);
    EXPECT_THAT(log_, ::testing::HasSubstr("Row Error"));
    Seconds(0.2);
    EXPECT_EQ(At(), start) << "a refused jump changes nothing";
    EXPECT_THAT(log_, ::testing::Not(::testing::HasSubstr("Jumped")));

    // To the right, one row up: facing right, landing at the offset, in a second with the clip fitted to it.
    TapCell(m, 2, 2);
    EXPECT_THAT(log_, ::testing::HasSubstr("Jumped"));
    EXPECT_TRUE(character_->IsJumping());
    EXPECT_FLOAT_EQ(animator_->speed, 2) << "a half-second clip plays at twice its speed";
    Seconds(0.5);
    EXPECT_GT(At().y, start.y + 0.5f) << "in the air";
    TapCell(m, 3, 1);  // in mid-air
    Seconds(0.6);
    const IJumpPlatform& right = *m.Platform(2, 2);
    EXPECT_FALSE(character_->IsJumping());
    EXPECT_EQ(character_->CurrentCoords, glm::ivec2(2, 2)) << "the tap in mid-air did nothing";
    EXPECT_NEAR(At().x, right.Position().x + kOffset.x, 1e-4);
    EXPECT_NEAR(At().y, right.Position().y + kOffset.y, 1e-4);
    EXPECT_GT(character_->GetTransform().LocalScale().x, 0);
    EXPECT_TRUE(right.IsOccupied());
    EXPECT_FLOAT_EQ(animator_->speed, 1);

    // Down and to the left: the landing offset and the figure are mirrored, and the platform left is free again.
    TapCell(m, 3, 1);
    Seconds(1.1);
    const IJumpPlatform& down = *m.Platform(3, 1);
    EXPECT_EQ(character_->CurrentCoords, glm::ivec2(3, 1));
    EXPECT_NEAR(At().x, down.Position().x - kOffset.x, 1e-4);
    EXPECT_FLOAT_EQ(character_->GetTransform().LocalScale().x, -2);
    EXPECT_FALSE(right.IsOccupied());
    EXPECT_TRUE(down.IsOccupied());
    // The platform stood on is taken: a tap on it does nothing, not even a column's complaint.
    log_.clear();
    TapCell(m, 3, 1);
    EXPECT_FALSE(character_->IsJumping());
    EXPECT_EQ(log_, "");
}

TEST_F(Climb, ARangeOfTwoReachesTwoRowsAndTheTopRowEndsTheGameOnce) {
    JumpOnPlatformManager& m = MakeLevel({{0, 2, 0}, {1, 0, 0}, {0, 0, 1}});
    TapCell(m, 2, 2);
    Seconds(1.1);
    TapCell(m, 0, 1);  // two rows up, onto a platform that allows two
    Seconds(0.5);
    EXPECT_EQ(overs_, 0) << "not before landing";
    Seconds(0.6);
    EXPECT_EQ(character_->CurrentCoords, glm::ivec2(0, 1));
    EXPECT_TRUE(m.IsGameOver());
    EXPECT_EQ(overs_, 1);
    Frames(1);
    EXPECT_TRUE(animator_->IsPlaying("Victory"));
    TapCell(m, 1, 0);
    Seconds(1.1);
    EXPECT_EQ(character_->CurrentCoords, glm::ivec2(0, 1)) << "every tap is refused once the game is over";
    EXPECT_EQ(overs_, 1);
}

TEST_F(Climb, TheHintTapsOnTheHighestPlatformInReachWhileTheChildWaits) {
    engine::Object& handObject = world_->Instantiate(Content().Template("climb/hand"));
    auto& hand = handObject.AddComponent<HandTutorialHandler>();
    engine::Object& spot = world_->CreateObject("Spot");
    JumpOnPlatformManager& m = MakeLevel({{0, 1, 0}, {1, 0, 1}, {1, 1, 1}});
    engine::Object& o = world_->CreateObject("Hint");
    o.SetActive(false);
    auto& hint = o.AddComponent<JumpHint>();
    hint.hand = engine::Handle<HandTutorialHandler>(&hand);
    hint.character = engine::Handle<JumpCharacter>(character_);
    hint.spot = engine::Handle<engine::Transform>(&spot.GetTransform());
    hint.idleSeconds = 2;
    hint.aimOffset = {0, 0.3f, 0};
    o.SetActive(true);
    Frames(2);
    // From the floor under the left column, the highest in reach is the right one of the row above the bottom.
    ASSERT_TRUE(hand.Showing()) << "shown before the first touch";
    EXPECT_EQ(handObject.GetTransform().Position(), m.Platform(1, 2)->Position() + glm::vec3(0, 0.3f, 0));
    TapCell(m, 2, 1);
    Frames(1);
    EXPECT_FALSE(hand.Showing()) << "a jump hides it";
    Seconds(1.1 + 1.5);
    EXPECT_FALSE(hand.Showing()) << "not back before the child has waited";
    Seconds(0.7);
    ASSERT_TRUE(hand.Showing());
    // From the middle the top is straight up, so out of reach: the left one of the row between.
    EXPECT_EQ(handObject.GetTransform().Position(), m.Platform(1, 0)->Position() + glm::vec3(0, 0.3f, 0));
}

}  // namespace
}  // namespace jumponplatformtest
}  // namespace kittest
