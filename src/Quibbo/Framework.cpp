/*
 * Fills the engine's shared type registry with the framework's components, each under a fixed text
 * name. Types are added either directly here or through the Register function of their own module,
 * as for touch feedback, more apps, the initializer and the ads. The text names are written out by
 * hand and do not follow from the C++ types, so renaming or moving a class leaves its registered
 * name as it was.
 */
#include "Quibbo/Framework.h"

#include "Quibbo/Modules/Ads/Register.h"
#include "Quibbo/Modules/ApplicationQuit/ApplicationQuitHandler.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/MoreApps/Register.h"
#include "Quibbo/Modules/Notifications/LocalNotificationHandler.h"
#include "Quibbo/Modules/ParentalGate/ParentalGateHandler.h"
#include "Quibbo/Modules/Platform/BuildConfiguration.h"
#include "Quibbo/Modules/Platform/Platform.h"
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"
#include "Quibbo/Modules/PopUp/TouchBlockBoolHandler.h"
#include "Quibbo/Modules/PopUp/TouchBlockHandler.h"
#include "Quibbo/Modules/RateUs/RateUsDialogHandler.h"
#include "Quibbo/Modules/RateUs/TazzleRateUsHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneTransitionEventHandler.h"
#include "Quibbo/Modules/Settings/SettingsHandler.h"
#include "Quibbo/Modules/Settings/VersionLabel.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/Modules/TouchFeedback/Register.h"
#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/Register.h"
#include "engine/data/Type.h"

namespace Quibbo {

void Register() {
    // Held by reference, so the entries go into the one shared registry.
    auto& registry = engine::Registry::Instance();
    registry.Add<PluginManager>("Quibbo.PluginManager");
    // In these qualified names the first AudioHandler is a namespace and the last part is the
    // class. The pair type is listed ahead of the handler, as PromptClip, TransitionEntry and
    // NotificationData are ahead of theirs.
    registry.Add<Modules::AudioHandler::AudioPairs>("Quibbo.Modules.AudioHandler.AudioPairs");
    registry.Add<Modules::AudioHandler::AudioHandler>("Quibbo.Modules.AudioHandler.AudioHandler");
    registry.Add<CommonCanvasHandler>("Quibbo.CommonCanvasHandler");
    registry.Add<TouchBlockHandler>("Quibbo.TouchBlockHandler");
    registry.Add<TouchBlockBoolHandler>("Quibbo.TouchBlockBoolHandler");
    registry.Add<PopUpDialogHandler>("Quibbo.PopUpDialogHandler");
    registry.Add<Modules::SystemBack::Scripts::SystemBackHandler>(
        "Quibbo.Modules.SystemBack.Scripts.SystemBackHandler");
    registry.Add<Modules::PlatformSpecificURL>("Quibbo.Modules.PlatformSpecificURL");
    registry.Add<Modules::Utils::PlatformSpecificSceneObject>("Quibbo.Modules.Utils.PlatformSpecificSceneObject");
    // Both platforms' configurations are registered in every build, with no conditional
    // compilation, so data naming either one finds its type on both.
    registry.Add<Modules::AndroidBuildConfiguration>("Quibbo.Modules.AndroidBuildConfiguration");
    registry.Add<Modules::IOSBuildConfiguration>("Quibbo.Modules.IOSBuildConfiguration");
    // Quit dialogs, touch feedback and snow
    registry.Add<ApplicationQuitHandler>("Quibbo.ApplicationQuitHandler");
    // This name has no "Quibbo." prefix, unlike most here, and RateUsDialogHandler below is the
    // same. Adding the prefix would register a different name.
    registry.Add<GameQuitHandler>("GameQuitHandler");
    // The module path is essential: inside this namespace a bare Register() would call this very
    // function and recurse without end.
    Modules::TouchFeedback::Register();
    Modules::MoreApps::Register();

    // Parental gate, settings panel and rate-us dialogs.
    registry.Add<Modules::ParentalGate::Scripts::PromptClip>("Quibbo.Modules.ParentalGate.Scripts.PromptClip");
    registry.Add<Modules::ParentalGate::Scripts::ParentalGateHandler>(
        "Quibbo.Modules.ParentalGate.Scripts.ParentalGateHandler");
    registry.Add<SettingsHandler>("Quibbo.SettingsHandler");
    registry.Add<VersionLabel>("Quibbo.VersionLabel");
    registry.Add<RateUsDialogHandler>("RateUsDialogHandler");
    registry.Add<Modules::RateUs::Scripts::TazzleRateUsHandler>("Quibbo.Modules.RateUs.Scripts.TazzleRateUsHandler");
    // Scene switching and the loading curtain
    registry.Add<Modules::SceneLoadingHandler::TransitionEntry>("Quibbo.Modules.SceneLoadingHandler.TransitionEntry");
    registry.Add<Modules::SceneLoadingHandler::LoadingSceneHandler>(
        "Quibbo.Modules.SceneLoadingHandler.LoadingSceneHandler");
    registry.Add<SceneTransitionEventHandler>("Quibbo.SceneTransitionEventHandler");
    registry.Add<SceneHandler>("Quibbo.SceneHandler");
    // The reminder notification
    registry.Add<Modules::LocalNotification::Scripts::NotificationData>(
        "Quibbo.Modules.LocalNotification.Scripts.NotificationData");
    registry.Add<Modules::LocalNotification::Scripts::LocalNotificationHandler>(
        "Quibbo.Modules.LocalNotification.Scripts.LocalNotificationHandler");
    // The start-up of the outside services, analytics and the consent form
    Initializer::Register();
    // Advertising: the facade, the viewers, the ad-network start-up modules and the sample ads' overlay
    Modules::Ads::Register();
}

}  // namespace Quibbo
