/*
 * Adds the maze's types to the engine's registry under one shared prefix, so that MazeTile, for
 * example, is registered as BexaBase.GameTemplates.Maze.MazeTile.
 */
#include "BexaBase/GameTemplates/Maze/Register.h"

#include "BexaBase/GameTemplates/Maze/MazeGameManager.h"
#include "BexaBase/GameTemplates/Maze/MazeGenerator.h"
#include "BexaBase/GameTemplates/Maze/MazeTile.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Maze {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.Maze.";
    r.Add<MazeSprites>(space + "MazeSprites");
    r.Add<MazeTile>(space + "MazeTile");
    r.Add<MazeGenerator>(space + "MazeGenerator");
    r.Add<MazeGameManager>(space + "MazeGameManager");
}

}  // namespace BexaBase::GameTemplates::Maze
