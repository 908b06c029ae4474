#pragma once
// The way back from a game to its menu, and the seams it calls through until the modules behind them are in place.
//
// Each seam has a safe default: no menu choice recorded, no rate-us dialog. The app wires the real
// scene switch, menu state and rate-us dialog into LeaveGameHooks at start-up.

#include <functional>

#include "engine/scene/EventList.h"

namespace Quibbo {

/// Build indices of the two menus a game returns to.
constexpr int kSelectionScene = 2;
constexpr int kSubSelectionScene = 3;

struct LeaveGameHooks {
    using SwitchSceneAndWait = std::function<void(int scene, bool showLoading, std::function<void()> behindLoading,
                                                  engine::EventList<>* afterReveal)>;
    /// The scene handler's switch that keeps the curtain closed; none: the switch is only logged.
    static inline SwitchSceneAndWait switchSceneAndWait;
    /// The game chosen on the sub-selection screen, -1 when it was not chosen there; none: -1.
    static inline std::function<int()> subSelectionGameIndex;
    /// The facade's rate-us dialog; none: nothing is offered.
    static inline std::function<void()> showRateUsDialog;
    /// The game sequence's games-started counter; none: no counter, no rate-us offer.
    static inline std::function<int*()> rateUsCounter;
    /// The game-suggestion menu's autoplay, paused while the dialog is open; none: nothing to pause.
    static inline std::function<void()> pauseAutoPlay;
    /// Whether the current scene holds a colouring game (which keeps its banner hidden); none: false.
    static inline std::function<bool()> isColoringScene;
};

/// Switches to the sub-selection screen when the game was chosen there, else to the selection screen, with the
/// curtain shown and an interstitial asked for behind it.
void ReturnToMenu();

}  // namespace Quibbo
