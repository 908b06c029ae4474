#include "Quibbo/Framework.h"

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"
#include "Quibbo/Modules/PopUp/TouchBlockBoolHandler.h"
#include "Quibbo/Modules/PopUp/TouchBlockHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneTransitionEventHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/SplashSceneHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/data/Type.h"

namespace Quibbo {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<PluginManager>("Quibbo.PluginManager");
    registry.Add<Modules::AudioHandler::AudioPairs>("Quibbo.Modules.AudioHandler.AudioPairs");
    registry.Add<Modules::AudioHandler::AudioHandler>("Quibbo.Modules.AudioHandler.AudioHandler");
    registry.Add<CommonCanvasHandler>("Quibbo.CommonCanvasHandler");
    registry.Add<TouchBlockHandler>("Quibbo.TouchBlockHandler");
    registry.Add<TouchBlockBoolHandler>("Quibbo.TouchBlockBoolHandler");
    registry.Add<PopUpDialogHandler>("Quibbo.PopUpDialogHandler");
    registry.Add<Modules::SystemBack::Scripts::SystemBackHandler>(
        "Quibbo.Modules.SystemBack.Scripts.SystemBackHandler");
    // Scene switching and the loading curtain
    registry.Add<Modules::SceneLoadingHandler::TransitionEntry>("Quibbo.Modules.SceneLoadingHandler.TransitionEntry");
    registry.Add<Modules::SceneLoadingHandler::LoadingSceneHandler>(
        "Quibbo.Modules.SceneLoadingHandler.LoadingSceneHandler");
    registry.Add<SceneTransitionEventHandler>("Quibbo.SceneTransitionEventHandler");
    registry.Add<SceneHandler>("Quibbo.SceneHandler");
    registry.Add<SplashSceneHandler>("Quibbo.SplashSceneHandler");
}

}  // namespace Quibbo
