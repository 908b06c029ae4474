// The maze and the picture puzzles by touch, from the menus to their end, each with a wrong move on the way that
// costs nothing; pictures of each before and during play at 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BexaBase/GameTemplates/Maze/MazeGameManager.h"
#include "BexaBase/GameTemplates/Maze/MazeGenerator.h"
#include "BexaBase/GameTemplates/Maze/MazeTile.h"
#include "ShapedPlay.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace {

using namespace BexaBase::GameTemplates;

class Puzzles : public ShapedPlaythrough {
protected:
    template <class T>
    static T* Find() {
        return engine::World::Current().FindComponent<T>();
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

INSTANTIATE_TEST_SUITE_P(Sizes, Puzzles, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace playtest
