#include "Quibbo/Modules/SystemBack/LeaveGame.h"

#include "Quibbo/Log.h"

namespace Quibbo {

void NoAds::Log(std::string_view what) { Quibbo::Log::Print(std::string("no ads: ") + std::string(what)); }

void ReturnToMenu() {
    const int gameIndex = LeaveGameHooks::subSelectionGameIndex ? LeaveGameHooks::subSelectionGameIndex() : -1;
    const int scene = gameIndex != -1 ? kSubSelectionScene : kSelectionScene;
    if (!LeaveGameHooks::switchSceneAndWait) {
        Quibbo::Log::Print("No scene switch wired: staying on scene " + std::to_string(scene));
        return;
    }
    LeaveGameHooks::switchSceneAndWait(
        scene, true, [] { NoAds::ShowInterstitialAd(); }, nullptr);
}

}  // namespace Quibbo
