#pragma once
// Registers the maze's components.

namespace BexaBase::GameTemplates::Maze {
void Register();
}
