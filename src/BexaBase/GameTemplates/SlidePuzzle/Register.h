#pragma once
// Registers the slide puzzle's components.

namespace BexaBase::GameTemplates::SlidePuzzle {
void Register();
}
