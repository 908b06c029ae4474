#pragma once
// The one way into a game, shared by every menu: it checks that the game's scene exists before the curtain closes.

#include <string>

namespace BexaBase::GameLauncher {

/// What runs behind the closed curtain on the way in.
enum class Behind { Nothing, Interstitial };

/// A game as a menu button knows it.
struct GameRef {
    std::string name;
    bool isGroup = false;
    bool is3d = false;
};

/// The catalogue's description of the game `name` (a plain 2D game when the catalogue does not list it).
GameRef Describe(const std::string& name);

/// Opens a group's sub-selection screen, switches to a 3D game's scene, or brings in a 2D game's own scene on top
/// of the game scene. False, with an error logged and nothing switched, when the game has no scene in the build.
bool StartGame(const GameRef& game, Behind behind);
inline bool StartGame(const std::string& name, Behind behind) { return StartGame(Describe(name), behind); }

}  // namespace BexaBase::GameLauncher
