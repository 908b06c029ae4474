// The maze: a path that grows only along the links, turns with the right pipe pieces, is taken back, completes once,
// and a right path that is walked to its end without ever looping.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Maze/MazeGameManager.h"
#include "BexaBase/GameTemplates/Maze/MazeGenerator.h"
#include "BexaBase/GameTemplates/Maze/MazeTile.h"
#include "BexaBase/GameTemplates/Maze/Register.h"

namespace kittest {
namespace mazetest {
namespace {

using namespace BexaBase::GameTemplates::Maze;
using O = MazeGenerator::Orientation;

constexpr float kStep = 1.5f;

/// A small maze: S goes up to A, A turns left to B and B goes up to the end E; A also leads right into the dead end
/// D. W lies beside S, linked to nothing.
class Maze : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        for (const char* name : {"TL", "TR", "BL", "BR", "H", "V", "start", "end"}) {
            auto s = std::make_shared<engine::Sprite>(*square_);
            s->name = name;
            sprites_[name] = s;
        }
        maze_ = &world_->CreateObject("Maze");
        maze_->SetActive(false);
        auto& g = maze_->AddComponent<MazeGenerator>();
        g._mazeTileTextures = {sprites_["TL"], sprites_["TR"], sprites_["BL"],
                               sprites_["BR"], sprites_["H"],  sprites_["V"]};
        g._startTileTexture = sprites_["start"];
        g._endTileTexture = sprites_["end"];
        g._mazeTileColor = {1, 0, 0, 1};
        g._highlightColors = {{0, 1, 0, 1}};
        tiles_ = &world_->CreateObject("Tiles", &maze_->GetTransform());
        generator_ = &g;
        S = &Tile("S", 0, 0);
        A = &Tile("A", 0, 1);
        B = &Tile("B", -1, 1);
        E = &Tile("E", -1, 2);
        D = &Tile("D", 1, 1);
        W = &Tile("W", 1, 0);
        S->_isStartTile = S->_isCorrectTile = true;
        A->_isCorrectTile = B->_isCorrectTile = true;
        E->_isEndTile = E->_isCorrectTile = true;
        Link(*S, *A);
        Link(*A, *B);
        Link(*B, *E);
        Link(*A, *D);
        maze_->SetActive(true);
        Frames(1);
    }
    MazeTile& Tile(const std::string& name, int c, int r) {
        auto& t =
            Make<MazeTile>(name, {float(c) * kStep, float(r) * kStep, 0}, {}, {kStep, kStep}, &tiles_->GetTransform());
        t.DisableTile();
        generator_->_mazeTiles.emplace_back(&t);
        return t;
    }
    static void Link(MazeTile& from, MazeTile& to) {
        from.AddOutlets(engine::Handle<MazeTile>(&to));
        to.AddInlets(engine::Handle<MazeTile>(&from));
    }
    static const std::string& SpriteOf(const MazeTile& t) {
        return t.GetObject().GetComponent<engine::SpriteRenderer>()->sprite->name;
    }
    static glm::vec3 At(const MazeTile& t) { return t.GetTransform().Position(); }

    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
    engine::Object* maze_ = nullptr;
    engine::Object* tiles_ = nullptr;
    MazeGenerator* generator_ = nullptr;
    MazeTile *S = nullptr, *A = nullptr, *B = nullptr, *E = nullptr, *D = nullptr, *W = nullptr;
};

TEST_F(Maze, OrientationSplitsAtHalfWithTheDiagonalsGoingUpOrDown) {
    struct Case {
        glm::vec3 to;
        O want;
    };
    const Case cases[] = {{{0, 1, 0}, O::Top},   {{0, -1, 0}, O::Bottom},      {{-1, 0, 0}, O::Left},
                          {{1, 0, 0}, O::Right}, {{1, 1.7320508f, 0}, O::Top}, {{1, 0.5f, 0}, O::Right},
                          {{0, 0, 0}, O::Right}};
    for (const auto& c : cases)
        EXPECT_EQ(c.want, MazeGenerator::GetOrientation({0, 0, 0}, c.to)) << c.to.x << "," << c.to.y;
    // Exactly 0.5 up is no sideways step, and not up either.
    EXPECT_EQ(O::Bottom, MazeGenerator::GetOrientation({0, 0, 0}, {0.8660254f, 0.5f, 0}));
}

TEST_F(Maze, ThePathFollowsTheLinksTurnsWithTheRightPieceAndCompletesOnce) {
    std::vector<std::string> seen;
    generator_->OnMazeStart.AddListener([&](TileRef t) { seen.push_back("start " + t->GetObject().Name()); });
    generator_->OnCorrectTileEnter.AddListener([&](TileRef t) { seen.push_back("right " + t->GetObject().Name()); });
    generator_->OnIncorrectTileEnter.AddListener([&](TileRef t) { seen.push_back("wrong " + t->GetObject().Name()); });
    generator_->OnMazeComplete.AddListener([&](TileRef t) { seen.push_back("done " + t->GetObject().Name()); });

    Press(At(*A));  // not the start: nothing begins
    MoveTo(At(*B));
    Release();
    EXPECT_FALSE(A->IsTileEnabled || B->IsTileEnabled);

    Press(At(*S));
    EXPECT_TRUE(S->IsTileEnabled);
    EXPECT_EQ("start", SpriteOf(*S));
    MoveTo(At(*W));  // a wall: not linked from the start
    EXPECT_FALSE(W->IsTileEnabled);
    MoveTo(At(*S));
    MoveTo(At(*A));
    EXPECT_TRUE(A->IsTileEnabled);
    EXPECT_EQ("V", SpriteOf(*A));
    MoveTo(At(*D));  // into the dead end, and back out of it
    EXPECT_TRUE(D->IsTileEnabled);
    EXPECT_EQ("TL", SpriteOf(*A)) << "up, then right";
    MoveTo(At(*A));
    EXPECT_FALSE(D->IsTileEnabled);
    MoveTo(At(*B));
    EXPECT_EQ("TR", SpriteOf(*A)) << "up, then left";
    EXPECT_EQ("H", SpriteOf(*B));
    Release();

    Press(At(*S));  // the middle of the path starts nothing
    MoveTo(At(*W));
    Release();
    Press(At(*B));  // the head goes on, showing the start piece until the next step
    EXPECT_EQ("start", SpriteOf(*B));
    MoveTo(At(*E));
    EXPECT_EQ("BL", SpriteOf(*B)) << "left, then up";
    EXPECT_EQ("end", SpriteOf(*E));
    MoveTo(At(*B));  // once complete nothing is taken back
    Release();
    EXPECT_TRUE(E->IsTileEnabled);
    EXPECT_TRUE(generator_->IsComplete());
    EXPECT_THAT(seen,
                ::testing::ElementsAre("start S", "right A", "wrong D", "right A", "right B", "right E", "done E"));
}

TEST_F(Maze, TakingBackUnwindsThePathToTheStart) {
    Press(At(*S));
    MoveTo(At(*A));
    MoveTo(At(*B));
    MoveTo(At(*A));
    MoveTo(At(*S));
    EXPECT_TRUE(S->IsTileEnabled);
    EXPECT_FALSE(A->IsTileEnabled || B->IsTileEnabled);
    MoveTo(At(*A));  // and it grows again from there
    EXPECT_TRUE(A->IsTileEnabled);
    Release();
}

TEST_F(Maze, TheRightPathRunsStartToEndAndStopsWhereItBreaksOrLoops) {
    auto names = [&] {
        std::string all;
        for (auto& t : generator_->GetCorrectTiles()) all += t->GetObject().Name();
        return all;
    };
    EXPECT_EQ("SABE", names());
    // B leads back to A: a cycle that never reaches the end.
    B->_outlets.clear();
    Link(*B, *A);
    EXPECT_EQ("SAB", names()) << log_;
    // A right tile with no right way on.
    B->_outlets.clear();
    EXPECT_EQ("SAB", names());
}

TEST_F(Maze, TheManagerCarriesTheObjectAlongTheRightPathInEqualStepsAndThenEnds) {
    engine::Object& game = world_->CreateObject("Game");
    game.SetActive(false);
    auto& m = game.AddComponent<MazeGameManager>();
    m._mazeObjects = {engine::Handle<engine::Object>(maze_)};
    m._moveObjectOnMaze = true;
    m._moveSpeed = kStep * 4;  // a step in a quarter second
    m._rotateObject = true;
    engine::Object& mouse = world_->CreateObject("Mouse");
    mouse.GetTransform().SetPosition(At(*S));
    m._objectToMoveTemplate = engine::Handle<engine::Object>(&mouse);
    std::vector<std::pair<glm::vec3, float>> visits;
    int ends = 0;
    m._onMovementEnd.AddListener([&] { ++ends; });
    game.SetActive(true);
    EXPECT_EQ(maze_, &m.MazeTransform()->GetObject()) << "a maze in the scene is used in place";
    Seconds(1);
    EXPECT_EQ(glm::vec3(1), maze_->GetTransform().LocalScale()) << "grown back to its own size";

    Press(At(*S));
    MoveTo(At(*A));
    MoveTo(At(*B));
    MoveTo(At(*E));
    Release();
    for (int f = 0; f < 60 && !ends; ++f) {
        Frames(1);
        visits.emplace_back(mouse.GetTransform().Position(), mouse.GetTransform().Euler().z);
    }
    EXPECT_EQ(1, ends);
    EXPECT_EQ(At(*E), mouse.GetTransform().Position());
    // Up, left, up: each leg of about a quarter second, turned the way it goes.
    auto framesAt = [&](glm::vec3 p) {
        for (size_t i = 0; i < visits.size(); ++i)
            if (glm::length(visits[i].first - p) < 1e-3f) return int(i);
        return -1;
    };
    const int a = framesAt(At(*A)), b = framesAt(At(*B)), e = framesAt(At(*E));
    ASSERT_TRUE(a >= 0 && b > a && e > b);
    EXPECT_NEAR(b - a, e - b, 1);
    EXPECT_NEAR(15, b - a, 2);
    EXPECT_FLOAT_EQ(180, visits[size_t((a + b) / 2)].second) << "going left";
    EXPECT_FLOAT_EQ(90, visits[size_t((b + e) / 2)].second) << "going up";
}

TEST_F(Maze, AOneTilePathEndsTheJourneyAtOnce) {
    for (auto& t : generator_->_mazeTiles) t->_isStartTile = t->_isEndTile = false;
    S->_isStartTile = S->_isEndTile = true;
    engine::Object& game = world_->CreateObject("Game");
    game.SetActive(false);
    auto& m = game.AddComponent<MazeGameManager>();
    m._mazeObjects = {engine::Handle<engine::Object>(maze_)};
    m._moveObjectOnMaze = true;
    m._moveSpeed = 10;
    engine::Object& mouse = world_->CreateObject("Mouse");
    mouse.GetTransform().SetPosition({3, 0, 0});
    m._objectToMoveTemplate = engine::Handle<engine::Object>(&mouse);
    int ends = 0;
    m._onMovementEnd.AddListener([&] { ++ends; });
    game.SetActive(true);
    Seconds(1);
    m.OnGameComplete(TileRef(S));
    Seconds(0.5);
    EXPECT_EQ(1, ends);
    EXPECT_EQ(At(*S), mouse.GetTransform().Position());
}

}  // namespace
}  // namespace mazetest
}  // namespace kittest
