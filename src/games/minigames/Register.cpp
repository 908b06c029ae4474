/*
 * Adds the mini-games' component types to the engine's registry, each under a text name starting
 * with "MiniGames.".
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/minigames/BlownBalloonManager.h"
#include "games/minigames/ChompingMonsterCharacterController.h"
#include "games/minigames/ChompingMonsterGameManager.h"
#include "games/minigames/ChompingMonsterObject.h"
#include "games/minigames/InititalCardFlip.h"
#include "games/minigames/MergeObject.h"
#include "games/minigames/MergeObjectSpawner.h"
#include "games/minigames/MergingGameManager.h"
#include "games/minigames/ObjectFlyingGameHandler.h"
#include "games/minigames/PizzaSlicer.h"
#include "games/minigames/ScratchSceneObject.h"
#include "games/minigames/ScratchingGameManager.h"
#include "games/minigames/SizeSortingCharacter.h"
#include "games/minigames/SizeSortingGameManager.h"
#include "games/minigames/TapPopGameHandler.h"
#include "games/minigames/TapPopGamePathFollower.h"
#include "games/minigames/TapToFeedGameManager.h"
#include "games/minigames/TapToFeedObject.h"
#include "games/minigames/ToppingSceneParts.h"

namespace games::minigames {

// A new component type needs two things here: the header that declares it among the includes, and
// one Add line with its name.
void Register() {
    auto& r = engine::Registry::Instance();
    // The name is a separate literal, so renaming a C++ class does not change the name it is
    // registered under; the two have to be kept in step by hand where they should match.
    r.Add<MiniGames::BlownBalloonManager>("MiniGames.BlownBalloonManager");
    // The spelling is the same in the class, its header and the registered name, so correcting
    // just one of them would make them differ.
    r.Add<MiniGames::InititalCardFlip>("MiniGames.InititalCardFlip");
    r.Add<MiniGames::MergingGameManager>("MiniGames.MergingGameManager");
    r.Add<MiniGames::MergeObjectSpawner>("MiniGames.MergeObjectSpawner");
    r.Add<MiniGames::MergeObject>("MiniGames.MergeObject");
    r.Add<MiniGames::TapPopGameHandler>("MiniGames.TapPopGameHandler");
    r.Add<MiniGames::TapPopGamePathFollower>("MiniGames.TapPopGamePathFollower");
    r.Add<MiniGames::TapToFeedGameManager>("MiniGames.TapToFeedGameManager");
    // A class nested in TapToFeedGameManager, and the one entry whose registered name differs from
    // its C++ name: it goes by FeedingCharacter, not Character.
    r.Add<MiniGames::TapToFeedGameManager::Character>("MiniGames.FeedingCharacter");
    r.Add<MiniGames::TapToFeedObject>("MiniGames.TapToFeedObject");
    r.Add<MiniGames::ObjectFlyingGameHandler>("MiniGames.ObjectFlyingGameHandler");
    r.Add<MiniGames::PizzaSlicer>("MiniGames.PizzaSlicer");
    r.Add<MiniGames::ScratchingGameManager>("MiniGames.ScratchingGameManager");
    // TrailEffect has no include of its own name above; the same goes for ObjectDestroyer,
    // ToppingCount, the two Test types, Food, ChompingMonsterGameTemplates and SpriteChanger,
    // which come in through headers named otherwise.
    r.Add<MiniGames::TrailEffect>("MiniGames.TrailEffect");
    r.Add<MiniGames::ScratchSceneObject>("MiniGames.ScratchSceneObject");
    r.Add<MiniGames::ObjectDestroyer>("MiniGames.ObjectDestroyer");
    r.Add<MiniGames::ToppingCount>("MiniGames.ToppingCount");
    // The two Test names differ in more than the digit: this one has a capital P in GamePlay, the
    // next a small one.
    r.Add<MiniGames::TestGamePlay>("MiniGames.TestGamePlay");
    r.Add<MiniGames::TestGameplay2>("MiniGames.TestGameplay2");
    r.Add<MiniGames::SizeSortingGameManager>("MiniGames.SizeSortingGameManager");
    r.Add<MiniGames::SizeSortingCharacter>("MiniGames.SizeSortingCharacter");
    r.Add<MiniGames::Food>("MiniGames.Food");
    r.Add<MiniGames::ChompingMonsterGameManager>("MiniGames.ChompingMonsterGameManager");
    r.Add<MiniGames::ChompingMonsterGameTemplates>("MiniGames.ChompingMonsterGameTemplates");
    r.Add<MiniGames::ChompingMonsterCharacterController>("MiniGames.ChompingMonsterCharacterController");
    r.Add<MiniGames::ChompingMonsterObject>("MiniGames.ChompingMonsterObject");
    r.Add<MiniGames::SpriteChanger>("MiniGames.SpriteChanger");
}

}  // namespace games::minigames
