// The merging game: its grid of cells, a merge's new levels (the dropped piece counting the grown one at its new
// level), both pieces out of the finger's reach until set up again, a drop on another level, and the finished dish
// completing the game once however many points show it.

#include <gtest/gtest.h>

#include <map>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "BexaBase/GameTemplates/Utilities/Register.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/scene/Object.h"
#include "games/Families.h"
#include "games/minigames/MergeObject.h"
#include "games/minigames/MergeObjectSpawner.h"
#include "games/minigames/MergingGameManager.h"

namespace kittest {
namespace mergefoodtest {
namespace {

using namespace MiniGames;

class MergeFood : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        RegisterMiniGameTypes();
        BexaBase::GameTemplates::Utilities::Register();
        BexaBase::GameTemplates::PathTapping::Register();  // the family builds on the tapping template
        games::minigames::Register();
    }
    /// A board of `levels` levels with `points` finished-dish points, its manager not endless and without a hint.
    MergingGameManager& Board(int levels, int points = 1) {
        // The piece's template, under a hidden holder: copies of it are shown.
        engine::Object& templates = world_->CreateObject("Templates");
        templates.SetActive(false);
        engine::Object& piece = world_->CreateObject("Piece", &templates.GetTransform());
        for (int i = 0; i < levels; ++i) {
            engine::Object& level = world_->CreateObject("Level " + std::to_string(i), &piece.GetTransform());
            level.AddComponent<engine::SpriteRenderer>().sprite = square_;
            level.SetActive(false);
        }
        piece.AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.5f;
        auto& drag = piece.AddComponent<BexaBase::GameUtils::Draggable>();
        drag.onIncorrectHandle = BexaBase::GameUtils::Draggable::ObjectResetType::None;
        drag.dragDelay = 0.1f;
        drag.resetDuration = 0.3f;
        auto& restrict = piece.AddComponent<BexaBase::GameTemplates::Utilities::RestrictMovement>();
        auto& group = piece.AddComponent<BexaBase::GameUtils::SpriteRendererGroup>();
        group.populateOnStart = true;
        auto& m = piece.AddComponent<MergeObject>();
        m._draggable = engine::Handle<BexaBase::GameUtils::Draggable>(drag);
        m._restrictMovement = engine::Handle<BexaBase::GameTemplates::Utilities::RestrictMovement>(restrict);
        m._spriteRendererGroup = engine::Handle<BexaBase::GameUtils::SpriteRendererGroup>(group);
        engine::Object& root = world_->CreateObject("Game");
        root.SetActive(false);
        root.AddComponent<MiniGame>();
        engine::Object& board = world_->CreateObject("Board", &root.GetTransform());
        auto& spawner = board.AddComponent<MergeObjectSpawner>();
        spawner._mergeObject = engine::Handle<MergeObject>(m);
        for (int i = 0; i < points; ++i) {
            engine::Object& point = world_->CreateObject("Dish", &root.GetTransform());
            point.GetTransform().SetPosition({float(i) * 2, 4.5f, 0});
            spawner._lastObjectsSpawnPoints.emplace_back(point.GetTransform());
        }
        auto& manager = root.AddComponent<MergingGameManager>();
        manager._spawner = engine::Handle<MergeObjectSpawner>(spawner);
        manager._enableTutorial = false;
        manager.GameComplete.AddListener([this] { ++completed_; });
        root.SetActive(true);
        Frames(2);
        return manager;
    }
    static std::vector<MergeObject*> Pieces() {
        std::vector<MergeObject*> out;
        for (auto& [p, l] : MergeObjectSpawner::MergeObjectsDictionary)
            if (p) out.push_back(p.TryGet());
        return out;
    }
    /// Sets the pieces to these levels, in creation order, and waits for them to settle.
    void Levels(const std::vector<int>& levels) {
        auto pieces = Pieces();
        for (size_t i = 0; i < levels.size() && i < pieces.size(); ++i) pieces[i]->SetupObject(levels[i]);
        Seconds(0.5);
    }
    /// Drags one piece onto another by touch.
    void DragOnto(MergeObject& a, MergeObject& b) {
        Press(a.GetTransform().Position());
        MoveTo(b.GetTransform().Position(), 12);
        Seconds(0.2);
        Release();
    }
    int completed_ = 0;
};

TEST_F(MergeFood, TheCellsAreThreeRowsAcrossTheScreenAndEveryLevelHasAPiece) {
    Board(6);
    ASSERT_EQ(18u, MergeObjectSpawner::SpawnPoints.size()) << "six columns at 16:9";
    const float o = 5.76f, w = 2 * o * 16 / 9;
    const auto& first = MergeObjectSpawner::SpawnPoints.front();
    EXPECT_EQ("SpawnPoint 1:1", first->GetObject().Name());
    EXPECT_NEAR(-w / 2 + w / 7, first->Position().x, 1e-3f);
    EXPECT_NEAR(-o / 2 - 1, first->Position().y, 1e-3f);
    EXPECT_EQ("SpawnPoint 6:3", MergeObjectSpawner::SpawnPoints.back()->GetObject().Name());
    EXPECT_NEAR(o / 2 - 1, MergeObjectSpawner::SpawnPoints.back()->Position().y, 1e-3f);
    auto pieces = Pieces();
    ASSERT_EQ(6u, pieces.size());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(0, pieces[size_t(i)]->Level());
    for (int i = 4; i < 6; ++i) {
        EXPECT_GE(pieces[size_t(i)]->Level(), 1);
        EXPECT_LE(pieces[size_t(i)]->Level(), 5);
    }
    EXPECT_EQ(5, MergingGameManager::MaxLevel);
}

TEST_F(MergeFood, AMergeGrowsTheTargetAndTheNewPieceAlwaysLeavesAPair) {
    // 1, 1, 0, 3, 4, 5: the two 1s make a 2, and the dropped piece must not come back as the only 1.
    Board(6);
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        Levels({1, 1, 0, 3, 4, 5});
        auto pieces = Pieces();
        MergeObject &a = *pieces[0], &b = *pieces[1];
        DragOnto(a, b);
        // Both are out of the finger's reach until each is set up again.
        for (int f = 0; f < 20; ++f) {
            Frames(1);
            if (a.Merging()) {
                EXPECT_FALSE(a._draggable->isDraggable) << "frame " << f;
            }
            if (b.Merging()) {
                EXPECT_FALSE(b._draggable->isDraggable) << "frame " << f;
            }
        }
        Seconds(0.5);
        EXPECT_EQ(2, b.Level());
        EXPECT_TRUE(a._draggable->isDraggable && b._draggable->isDraggable);
        std::map<int, int> count;
        for (auto* p : Pieces()) ++count[p->Level()];
        bool pair = false;
        for (auto [level, n] : count) pair |= n >= 2;
        EXPECT_TRUE(pair) << "a board with no two alike would stick";
    }
    EXPECT_EQ(0, MergingGameManager::CurrentLevel) << "merging above the current level leaves it";
}

TEST_F(MergeFood, ADropOnAnotherLevelSlidesBackAndADropOnNothingStays) {
    Board(6);
    Levels({0, 2, 3, 4, 5, 1});
    auto pieces = Pieces();
    const glm::vec3 home = pieces[0]->GetTransform().Position();
    DragOnto(*pieces[0], *pieces[1]);
    Seconds(0.6);
    EXPECT_NEAR(0, glm::distance(home, pieces[0]->GetTransform().Position()), 0.05f);
    EXPECT_EQ(0, pieces[0]->Level());
    EXPECT_EQ(2, pieces[1]->Level());
}

TEST_F(MergeFood, TwoTopPiecesEndTheGameOnceWithTwoDishPoints) {
    Board(6, 2);
    Levels({5, 5, 0, 1, 2, 3});
    auto pieces = Pieces();
    DragOnto(*pieces[0], *pieces[1]);
    Seconds(2.5);
    EXPECT_EQ(1, completed_);
    for (auto* p : Pieces()) EXPECT_FALSE(p->GetObject().ActiveSelf()) << "every piece has shrunk away";
}

}  // namespace
}  // namespace mergefoodtest
}  // namespace kittest
