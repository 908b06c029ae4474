#include "Quibbo/Modules/SceneLoadingHandler/SplashSceneHandler.h"

#include "Quibbo/Modules/SceneLoadingHandler/GameScenes.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneHandler.h"
#include "Quibbo/PluginManager.h"
#include "platform/Settings.h"

namespace Quibbo {

void SplashSceneHandler::Awake() {
    auto& settings = platform::Settings::Instance();
    appOpenType = settings.GetInt(kFirstLaunchKey, 0) != 0 ? AppOpenType::MoreApps : AppOpenType::Home;
}

void SplashSceneHandler::Start() { StartRoutine(ShowLogo()); }

engine::Routine SplashSceneHandler::ShowLogo() {
    co_await engine::Seconds(logoSeconds);
    EndReached2();
}

void SplashSceneHandler::EndReached2() {
    if (handedOver_ || !PluginManager::Instance) return;
    handedOver_ = true;
    switch (appOpenType) {
        case AppOpenType::Home:
        // The more-apps screen before home is not in the build yet: later launches go home too.
        case AppOpenType::MoreApps:
            PluginManager::Instance->SwitchScene(GameScenes::HomeScene, nullptr, {});
            break;
        case AppOpenType::Intro:
            break;
    }
    // The default music waits until home stops bringing its own: two copies of one tune would clip.
    platform::Settings::Instance().SetInt(kFirstLaunchKey, 1);
}

}  // namespace Quibbo
