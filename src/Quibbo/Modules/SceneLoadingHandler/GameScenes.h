#pragma once
// The app's scenes by build index, and the curtains a change of screen or of mini game can use.

#include "engine/data/Codec.h"

/// Each value is the scene's place in the build list; 5 is reserved.
enum class GameScenes {
    splashScene = 0,
    HomeScene = 1,
    SelectionScene = 2,
    SubSelectionScene = 3,
    GameScene = 4,
    MoreAppsScene = 6,
};

namespace Quibbo::Modules::SceneLoadingHandler {

/// Scene switches use the default curtain; the others are picked per mini game for the change to the next one.
enum class LoadingTransitionType {
    DefaultTransition = 0,
    FadeTransition = 1,
    CustomTransition1 = 2,
    CustomTransition2 = 3,
    CustomTransition3 = 4,
    CustomTransition4 = 5,
    CustomTransition5 = 6,
};

}  // namespace Quibbo::Modules::SceneLoadingHandler

// By name in content; the reserved place 5 has no name a file can give.
GILVO_ENUM_NAMES(GameScenes, "splashScene", "HomeScene", "SelectionScene", "SubSelectionScene", "GameScene",
                 "\x01reserved", "MoreAppsScene");
