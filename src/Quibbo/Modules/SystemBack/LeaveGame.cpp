/*
 * Picks the menu to return to from LeaveGameHooks and hands the switch to the wired hook, with an
 * advert behind the curtain.
 */
#include "Quibbo/Modules/SystemBack/LeaveGame.h"

#include "Quibbo/Log.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"

namespace Quibbo {

void ReturnToMenu() {
    // A game index of 4 leads to scene 3; -1 leads to scene 2.
    const int gameIndex = LeaveGameHooks::subSelectionGameIndex ? LeaveGameHooks::subSelectionGameIndex() : -1;
    const int scene = gameIndex != -1 ? kSubSelectionScene : kSelectionScene;
    if (!LeaveGameHooks::switchSceneAndWait) {
        Quibbo::Log::Print("No scene switch wired: staying on scene " + std::to_string(scene));
        return;
    }
    LeaveGameHooks::switchSceneAndWait(
        scene, true,
        [] {
            if (AdsHandler::Instance) AdsHandler::Instance->ShowInterstitialAd();
        },
        nullptr);
}

}  // namespace Quibbo
