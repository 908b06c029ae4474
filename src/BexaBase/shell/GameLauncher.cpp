/*
 * Turns a game's name into a scene switch. Describe looks up the flags in the catalogue, and
 * StartGame uses them to choose between a group's menu, a 3D scene and a 2D scene laid over the
 * game scene.
 */
#include "BexaBase/shell/GameLauncher.h"

#include "BexaBase/Core/Preferences.h"
#include "BexaBase/shell/GameCatalogue.h"
#include "BexaBase/shell/SelectionSceneHandler.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/PluginManager.h"
#include "engine/data/Content.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace BexaBase::GameLauncher {

GameRef Describe(const std::string& name) {
    GameRef ref{name};
    if (const CatalogueGame* game = GameCatalogue::Current().Find(name)) {
        ref.isGroup = game->IsGroup();
        ref.is3d = game->is3d;
    }
    return ref;
}

bool StartGame(const GameRef& game, Behind behind) {
    // Without the plugin manager there is nothing to switch with; this failure is not logged.
    if (!PluginManager::Instance) return false;
    auto& facade = PluginManager::Instance.Get();
    const std::string& name = game.name;
    PluginManager::Action behindCurtain;
    if (behind == Behind::Interstitial)
        behindCurtain = [] {
            if (Quibbo::AdsHandler::Instance) Quibbo::AdsHandler::Instance->ShowInterstitialAd();
        };
    // Handled before the scene lookup, because a group's name is that of a sub-selection template
    // and not of a scene.
    if (game.isGroup) {
        SelectionScenePreference::Ensure().categoryName = name;
        facade.SwitchSceneAndWait(GameScenes::SubSelectionScene, true, std::move(behindCurtain), {});
        return true;
    }
    // The name must be both in the dictionary and in the content; either one missing stops the
    // start before any switch.
    const auto scene = PluginManager::SceneDictionary.find(name);
    if (scene == PluginManager::SceneDictionary.end() || !engine::Content::Exists() ||
        !engine::Content::Current().HasScene(name)) {
        platform::Error("Scene for game {} not found in SceneDictionary.", name);
        return false;
    }
    if (game.is3d) {
        SelectionSceneHandler::Note3dGameStarted(facade, name);
        facade.SwitchScene(scene->second, std::move(behindCurtain), {});
        return true;
    }
    // The game scene is requested first, since the game's own scene is then added to it.
    facade.SwitchSceneAndWait(GameScenes::GameScene, true, std::move(behindCurtain), {});
    platform::Log("Loading game scene: {}", scene->second);
    facade.SwitchSceneAndLoadGameScene(scene->second, engine::LoadMode::Additive, nullptr, {}, true, false);
    return true;
}

}  // namespace BexaBase::GameLauncher
