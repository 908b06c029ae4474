// The maze and the picture puzzles by touch, from the menus to their end, each with a wrong move on the way that
// costs nothing; pictures of each before and during play at 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BexaBase/GameTemplates/Jigsaw/JigsawPuzzlePartsManager.h"
#include "BexaBase/GameTemplates/Jigsaw/JigsawRandomGameManager.h"
#include "BexaBase/GameTemplates/Maze/MazeGameManager.h"
#include "BexaBase/GameTemplates/Maze/MazeGenerator.h"
#include "BexaBase/GameTemplates/Maze/MazeTile.h"
#include "BexaBase/GameTemplates/SlidePuzzle/SlidePuzzleManager.h"
#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace puzzlestest {
namespace {

using namespace BexaBase::GameTemplates;

const Size kPuzzlesSizes[] = {{"4x3", {1024, 768}}, {"20x9", {2400, 1080}}};

class Puzzles : public SizedPlaythrough {
protected:
    using SizedPlaythrough::At;
    static std::string At(glm::vec3 world) { return playtrace::ScreenAt(world); }
    static std::string At(const engine::Component& c) { return At(c.GetTransform().Position()); }
    template <class T>
    static T* Find() {
        return engine::World::Current().FindComponent<T>();
    }
    /// A drag as a child makes it: the piece catches up with the finger before it is let go.
    void Carry(const std::string& from, const std::string& to) {
        ASSERT_TRUE(Driver().Press(from)) << Output();
        ASSERT_TRUE(Driver().Move(to, 0.6)) << Output();
        Driver().Wait(0.35);
        ASSERT_TRUE(Driver().Release()) << Output();
    }
};

TEST_P(Puzzles, MazeTheMouseFindsTheCheese) {
    ASSERT_TRUE(Driver().Open("Maze")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Head")) << Output();
    Driver().Wait(1.5);  // the maze grows in
    auto* manager = Find<Maze::MazeGameManager>();
    ASSERT_TRUE(manager && manager->Generator()) << Output();
    Shot("maze-start");
    const auto path = manager->Generator()->GetCorrectTiles();
    ASSERT_GT(path.size(), 10u);
    ASSERT_TRUE(path.back()->_isEndTile);

    // Into the wall above the start and back: nothing happens.
    ASSERT_TRUE(Driver().Press(At(*path[0]))) << Output();
    ASSERT_TRUE(Driver().Move(At(path[0]->GetTransform().Position() + glm::vec3(0, 1.2f, 0)), 0.15)) << Output();
    ASSERT_TRUE(Driver().Move(At(*path[0]), 0.15)) << Output();
    EXPECT_FALSE(path[1]->IsTileEnabled);
    bool detoured = false;
    for (size_t i = 1; i < path.size(); ++i) {
        ASSERT_TRUE(Driver().Move(At(*path[i]), 0.15)) << Output();
        ASSERT_TRUE(path[i]->IsTileEnabled || i + 1 == path.size()) << i << Output();
        if (i == path.size() / 2) {
            // The finger lifts halfway; the path waits, and its head takes it up again.
            ASSERT_TRUE(Driver().Release()) << Output();
            Shot("maze-play");
            Driver().Wait(0.5);
            ASSERT_TRUE(Driver().Press(At(*path[i]))) << Output();
        }
        // Down the first dead end and back out of it: the way on is as it was.
        for (const auto& out : path[i]->GetOutlets()) {
            if (detoured || out->_isCorrectTile) continue;
            detoured = true;
            ASSERT_TRUE(Driver().Move(At(*out), 0.15)) << Output();
            EXPECT_TRUE(out->IsTileEnabled);
            ASSERT_TRUE(Driver().Move(At(*path[i]), 0.15)) << Output();
            EXPECT_FALSE(out->IsTileEnabled);
            EXPECT_TRUE(path[i]->IsTileEnabled);
        }
    }
    ASSERT_TRUE(Driver().Release()) << Output();
    EXPECT_TRUE(detoured);
    EXPECT_TRUE(manager->Generator()->IsComplete());
    Driver().Wait(2);
    Shot("maze-end");
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Puzzles, SlidePuzzleThePizzaInThreeStrips) {
    ASSERT_TRUE(Driver().Open("SlidePuzzle")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Strips")) << Output();
    Driver().Wait(1.5);
    auto* puzzle = Find<SlidePuzzle::SlidePuzzleManager>();
    ASSERT_TRUE(puzzle) << Output();
    ASSERT_FALSE(puzzle->IsGameOver()) << "it starts unsolved";
    Shot("slide-start");
    auto slotOf = [&](int strip) {
        int best = 0;
        for (int k = 1; k < 3; ++k)
            if (glm::length(puzzle->_draggables[size_t(strip)]->Position() - puzzle->_positions[size_t(k)]) <
                glm::length(puzzle->_draggables[size_t(strip)]->Position() - puzzle->_positions[size_t(best)]))
                best = k;
        return best;
    };
    // Off the picture: the strip shakes and goes back, and nothing moves.
    const glm::vec3 before = puzzle->_draggables[0]->Position();
    Carry(At(*puzzle->_draggables[0]), At(before + glm::vec3(0, 4.5f, 0)));
    Driver().Wait(1.2);
    EXPECT_EQ(before, puzzle->_draggables[0]->Position());
    int moves = 0;
    for (int strip = 0; strip < 3 && !puzzle->IsSolved(); ++strip) {
        if (slotOf(strip) == strip) continue;
        Carry(At(*puzzle->_draggables[size_t(strip)]), At(puzzle->_positions[size_t(strip)]));
        Driver().Wait(0.8);
        if (++moves == 1) Shot("slide-play");
        EXPECT_EQ(strip, slotOf(strip)) << Output();
    }
    EXPECT_EQ(2, moves);
    EXPECT_TRUE(puzzle->IsSolved());
    Driver().Wait(0.6);
    Shot("slide-end");
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Puzzles, JigsawPartsTheBirthdayCake) {
    ASSERT_TRUE(Driver().Open("JigsawParts")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Split Area")) << Output();
    Driver().Wait(2.5);  // the pieces pop up one by one
    auto* jigsaw = Find<Jigsaw::JigsawPuzzlePartsManager>();
    ASSERT_TRUE(jigsaw) << Output();
    Shot("jigsaw-parts-start");
    const auto area = jigsaw->_splitArea->GetTransform().ChildObjects();  // placed pieces leave it
    ASSERT_EQ(8u, area.size());
    // The first piece onto the second piece's place: back it goes.
    const glm::vec3 waiting = area[0]->GetTransform().Position();
    Carry(At(*area[0]), At(*area[3]));
    Driver().Wait(1.2);
    EXPECT_EQ(0, jigsaw->Placed());
    EXPECT_LT(glm::length(waiting - area[0]->GetTransform().Position()), 1e-3f);
    for (size_t i = 0; i < area.size(); i += 2) {
        Carry(At(*area[i]), At(*area[i + 1]));
        Driver().Wait(0.7);
        EXPECT_EQ(int(i / 2 + 1), jigsaw->Placed()) << Output();
        if (i == 2) Shot("jigsaw-parts-play");
    }
    Driver().Wait(0.5);
    Shot("jigsaw-parts-end");
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Puzzles, JigsawRandomTheMarketSquare) {
    ASSERT_TRUE(Driver().Open("JigsawRandom")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Pieces")) << Output();
    Driver().Wait(3.5);  // the pieces slide in
    auto* jigsaw = Find<Jigsaw::JigsawRandomGameManager>();
    ASSERT_TRUE(jigsaw) << Output();
    Shot("jigsaw-random-start");
    const auto& pieces = jigsaw->Pieces();
    const auto& slots = jigsaw->Slots();
    ASSERT_EQ(6u, pieces.size());
    ASSERT_EQ(6u, slots.size());
    auto* counter = jigsaw->GetObject().GetComponent<BexaBase::GameUtils::Counter>();
    // A piece onto another's place goes back; nothing is counted.
    Carry(At(*pieces[0]), At(*slots[1]));
    Driver().Wait(1.2);
    EXPECT_EQ(0, counter->currValue);
    for (size_t i = 0; i < pieces.size(); ++i) {
        Carry(At(*pieces[i]), At(*slots[i]));
        Driver().Wait(0.5);
        EXPECT_EQ(int(i + 1), counter->currValue) << Output();
        if (i == 2) Shot("jigsaw-random-play");
    }
    Driver().Wait(0.5);
    Shot("jigsaw-random-end");
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Puzzles, ::testing::ValuesIn(kPuzzlesSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace puzzlestest
}  // namespace playtest
