#pragma once
// The app-wide facade of the framework, on the root object that lives from the first scene to the end.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/GameScenes.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneHandler.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "utilities/LabeledAssetHandler.h"

namespace Quibbo {
class TouchBlockHandler;
class PopUpDialogHandler;
class ApplicationQuitHandler;
}  // namespace Quibbo
class GameQuitHandler;

namespace Quibbo {
class SettingsHandler;
}
namespace Quibbo::Modules::ParentalGate::Scripts {
class ParentalGateHandler;
}
class RateUsDialogHandler;

using Quibbo::Modules::AudioHandler::CommonSound;

class PluginManager : public engine::Component {
public:
    static void Describe(engine::Type<PluginManager>& type) {
        type.Field("showLog", &PluginManager::showLog)
            .Field("parentalgateAnimation", &PluginManager::parentalgateAnimation)
            .Field("IsPannelActiveNewSelection", &PluginManager::IsPannelActiveNewSelection)
            .Field("NewSelectionSceneIndex", &PluginManager::NewSelectionSceneIndex);
    }

    /// The one facade: set by the first and never cleared.
    static engine::Handle<PluginManager> Instance;
    /// Scene file name to build index, for every scene of the build list.
    static std::map<std::string, int> SceneDictionary;
    static bool isPannelActive;

    using Action = std::function<void()>;
    using Clip = Quibbo::Modules::AudioHandler::Clip;

    // Audio (the root object's AudioHandler) ------------------------------------------------------------------
    void PlayBgSound();
    void PauseBgMusic();
    void PlayDefaultBgMusic();
    void ChangeBgSound(Clip bgAudioClip);
    void PlaySound(CommonSound soundName);
    void PlaySound(Clip soundAudioClip);
    void PlaySound(Clip soundAudioClip, float fadeInDuration);
    void PlaySoundWithVariation(Clip clip);
    void StopSound();
    void StopSound(float fadeDuration);
    void SetBgAudioVolume(float volume);
    bool IsBgmEnabled() const;
    bool IsSfxEnabled() const;

    // Popups and touch (Modules/PopUp) -------------------------------------------------------------------------
    void ShowPopUpWithNoButton(const std::string& title, const std::string& message, bool hideTitle);
    void ShowPopUpWithSingleButton(const std::string& title, const std::string& message, const std::string& btnLabel,
                                   Action onBtnClick, bool hideTitle);
    void ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                   const std::string& positivebtnLabel, Action onPositiveBtnClick,
                                   const std::string& negativebtnLabel, Action onNegativeBtnClick, bool hideTitle);
    void HidePopUpDialog();
    void BlockTouch(bool value);
    bool IsTouchEnabled() const;

    // Assets by label (the facade's own loader) and the no-internet message ---------------------------------
    template <class T>
    utilities::LoadHandle<T> LoadAsset(std::string_view assetName) {
        return LabeledAssets().Load<T>(assetName);
    }
    template <class T>
    utilities::LoadHandle<T> LoadAssets(const std::vector<std::string>& names) {
        return LabeledAssets().Load<T>(names);
    }
    void ShowNoInternetPopUp();

    /// The five asset labels in the facade's own order.
    utilities::LabelTable assetLabelsAndTypes;
    // Parental gate, settings panel, rate-us dialogs and web pages (Modules/ParentalGate, Settings, RateUs) ------
    /// The store page's application identifier.
    static constexpr const char* kApplicationId = "com.gilvo.cooking";
    static constexpr const char* kPrivacyPolicyPage = "privacypolicy.php";
    static constexpr const char* kTermsOfServicePage = "terms_of_service.php";
    void ShowSettings();
    void HideSettings();
    /// Activates every object of `parentalgateAnimation`, then opens the gate.
    void ShowParentalGate(Action onAccessGranted);
    void OpenRateUsInStore();
    void ShowRateUsDialog();
    static void ShowNativeRateUs();
    void OpenRateUsDialog(int index);
    void OpenPrivacyPolicy(bool showParentalGate, bool playButtonClickSound);
    void OpenTermsOfService(bool showParentalGate, bool playButtonClickSound);
    // Scene switching and the loading curtain (Modules/SceneLoadingHandler) ------------------------------------
    using LoadingTransitionType = Quibbo::Modules::SceneLoadingHandler::LoadingTransitionType;
    using AfterReveal = Quibbo::SceneHandler::AfterReveal;
    void ShowLoadingTransition(LoadingTransitionType loadingTransitionType);
    void StopLoadingTransition(AfterReveal endCallback);
    void SwitchScene(GameScenes scenes, Action behindLoading, AfterReveal afterReveal);
    void SwitchScene(int buildIndex, Action behindLoading, AfterReveal afterReveal);
    void SwitchSceneAndWait(GameScenes scenes, bool showLoading, Action behindLoading, AfterReveal afterReveal);
    void SwitchSceneAndLoadGameScene(const std::string& sceneName, engine::LoadMode mode, Action behindLoading,
                                     AfterReveal afterReveal, bool showLoading, bool autoReveal);
    void SwitchSceneAndLoadGameScene(int sceneIndex, engine::LoadMode mode, Action behindLoading,
                                     AfterReveal afterReveal, bool showLoading, bool autoReveal);
    void RevealScene();

    bool showLog = true;
    std::vector<engine::Handle<engine::Object>> parentalgateAnimation;
    bool IsPannelActiveNewSelection = true;
    int NewSelectionSceneIndex = 0;

    // Back key and quit dialogs (Modules/SystemBack, ApplicationQuit, GameQuit) --------------------------------
    void ShowApplicationQuitPopup();
    void HideApplicationQuitPopup();
    /// The leave-the-game dialog, for the game screens.
    ::GameQuitHandler& GameQuitHandler() const;
    /// The connectivity answer (online until a probe has failed); when offline, runs the action first if set.
    static bool HasInternetConnection(Action onNoInternetConnection);
    /// The regional mode: the remote "Country" is "russia", or the device's region is Russia.
    static bool CountryIsRussia();

protected:
    void Awake() override;
    void Start() override;

private:
    utilities::LabeledAssetHandler& LabeledAssets();
    std::unique_ptr<utilities::LabeledAssetHandler> labeledAssets_;

    /// A handler on the root object, looked up the first time it is needed (other start-up steps may come first).
    template <class T>
    T& Find(engine::Handle<T>& slot) const {
        if (!slot) slot = engine::Handle<T>(GetObject().GetComponent<T>());
        return slot.Get();
    }

    mutable engine::Handle<Quibbo::Modules::AudioHandler::AudioHandler> audioHandler_;
    mutable engine::Handle<Quibbo::TouchBlockHandler> touchBlockHandler_;
    mutable engine::Handle<Quibbo::PopUpDialogHandler> popUpDialogHandler_;
    mutable engine::Handle<Quibbo::ApplicationQuitHandler> applicationQuitHandler_;
    mutable engine::Handle<::GameQuitHandler> gameQuitHandler_;
    void OpenSitePage(const char* page, bool showParentalGate, bool playButtonClickSound);
    mutable engine::Handle<Quibbo::SettingsHandler> settingsHandler_;
    mutable engine::Handle<Quibbo::Modules::ParentalGate::Scripts::ParentalGateHandler> parentalGateHandler_;
    mutable engine::Handle<RateUsDialogHandler> rateUsDialogHandler_;
    // Scene switching
    mutable engine::Handle<Quibbo::SceneHandler> sceneHandler_;
};
