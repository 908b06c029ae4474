/*
 * Forwards app-wide calls for sound, popups, dialogs, settings and scene switches to handler
 * components on the root object, and makes a few small decisions itself, such as the region test
 * and the address of a web page. Awake claims the single Instance, keeps the root across scenes
 * and applies the application settings; Start then looks up the first handlers and installs the
 * hooks through which the back key and the leave-game code call in. Calls to root handlers go
 * through Find, which fills an empty slot on demand, so they do not depend on Start having run.
 * The loading curtain is reached through its own singleton instead.
 */
#include "Quibbo/PluginManager.h"

#include <cctype>

#include "Quibbo/Log.h"
#include "Quibbo/Modules/Analytics/RemoteConfigValues.h"
#include "Quibbo/Modules/ApplicationQuit/ApplicationQuitHandler.h"
#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/Modules/ParentalGate/ParentalGateHandler.h"
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"
#include "Quibbo/Modules/PopUp/TouchBlockHandler.h"
#include "Quibbo/Modules/RateUs/NativeRateUsHandler.h"
#include "Quibbo/Modules/RateUs/RateUsDialogHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/Modules/Settings/SettingsHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/initializer/InternetConnectivityInitializer.h"
#include "engine/app/Application.h"
#include "engine/data/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/Url.h"
#include "utilities/AssetLocations.h"

engine::Handle<PluginManager> PluginManager::Instance;
std::map<std::string, int> PluginManager::SceneDictionary;
bool PluginManager::isPannelActive = true;

namespace {
// Awake logs this rate as MAX in a fixed text, which does not follow a change made here.
constexpr int kTargetFrameRate = 300;
}

void PluginManager::Awake() {
    // Must be filled before the first LabeledAssets call, because the loader is built from this
    // table.
    assetLabelsAndTypes = {{"Audios", typeid(engine::AudioClip)},
                           {"Sprites", typeid(engine::Sprite)},
                           {"SpriteAtlas", typeid(utilities::SpriteAtlasKind)},
                           {"Json", typeid(engine::TextAsset)},
                           {"GamePrefabs", typeid(engine::Object)}};
    if (Instance) {
        // A second root object (the first scene entered again) removes itself; the first facade stays.
        Destroy(GetObject());
        // Without this return the duplicate would go on to overwrite Instance and be kept across
        // scenes as well.
        return;
    }
    Instance = engine::Handle<PluginManager>(this);
    // The root object comes in inside the first scene's file; it moves to the top to be kept across scenes.
    if (GetObject().Parent()) GetTransform().SetParent(nullptr);
    KeepAcrossScenes(GetObject());
    engine::Application::backgroundLoadingHigh = true;
    engine::Application::targetFrameRate = kTargetFrameRate;
    engine::Application::multiTouchEnabled = false;
    engine::Application::screenSleepAllowed = false;
    // The text is constant and not read back from the settings above, so a changed setting needs
    // its words changed here too.
    Quibbo::Log::Print(
        "App configuration\nBackground thread priority: HIGH\nTarget frame rate: MAX\nMultitouch enabled: FALSE\nSleep "
        "mode: NEVER SLEEP");
    // The index in the build list becomes the map value. An entry "Scenes/Home.unity" at index 2
    // is cut after its last slash and stored as "Home.unity" -> 2; the extension stays, and an
    // entry without a slash is used whole.
    for (size_t i = 0; i < engine::Application::buildList.size(); ++i) {
        std::string name = engine::Application::buildList[i];
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        // emplace does not overwrite: if two folders hold scenes of the same file name, the one
        // with the lower index keeps the entry. It also makes a repeated fill harmless.
        SceneDictionary.emplace(name, int(i));
    }
    isPannelActive = true;
}

// Builds the loader on the first call and returns the same one afterwards. Awake must have filled
// the label table by then; an asset request made before Start simply creates the loader earlier.
utilities::LabeledAssetHandler& PluginManager::LabeledAssets() {
    if (!labeledAssets_) labeledAssets_ = std::make_unique<utilities::LabeledAssetHandler>(assetLabelsAndTypes);
    return *labeledAssets_;
}

void PluginManager::ShowNoInternetPopUp() {
    using Quibbo::Modules::Localization::LocalizationManager;
    // The button gets no action of its own, and the title stays visible because hideTitle is
    // false.
    ShowPopUpWithSingleButton(
        LocalizationManager::GetLocalizedText("error", "Error"),
        LocalizationManager::GetLocalizedText("no-internet-connection", "No internet connection. Please try again."),
        LocalizationManager::GetLocalizedText("ok", "OK"), nullptr, false);
}

// Fills three handler slots ahead of use; the remaining ones are filled by Find at their first
// call. The closures installed below are held outside this component.
void PluginManager::Start() {
    engine::Object& root = GetObject();
    audioHandler_ = engine::Handle<Quibbo::Modules::AudioHandler::AudioHandler>(
        root.GetComponent<Quibbo::Modules::AudioHandler::AudioHandler>());
    touchBlockHandler_ = engine::Handle<Quibbo::TouchBlockHandler>(root.GetComponent<Quibbo::TouchBlockHandler>());
    popUpDialogHandler_ = engine::Handle<Quibbo::PopUpDialogHandler>(root.GetComponent<Quibbo::PopUpDialogHandler>());
    // The game-quit handler as its own text, then the name, whatever the log switch says.
    platform::Log("{} (GameQuitHandler)GameQuitHandler", GetObject().Name());
    // Called only for its side effect: the loader exists from here on, and the returned reference
    // is not needed.
    LabeledAssets();

    // The back key closes the popups of this root object by their kind.
    using Back = Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;
    // The closures capture this handle instead of the bare pointer, so each can test whether the
    // facade still exists and do nothing if it is gone.
    engine::Handle<PluginManager> self(this);
    Back::SetPopUpCloser(Back::PopUps::Settings, [self] {
        if (self) self->HideSettings();
    });
    // Goes straight to the handler because the facade has no method of its own for hiding the
    // gate; the rate-us closer below does the same.
    Back::SetPopUpCloser(Back::PopUps::ParentalGate, [self] {
        if (self) self->Find(self->parentalGateHandler_).HideParentalGate();
    });
    Back::SetPopUpCloser(Back::PopUps::CustomRateUs, [self] {
        if (self) self->Find(self->rateUsDialogHandler_).CloseRateUsDialog();
    });
    // The scene arrives as a plain int and is cast to GameScenes only to fit the facade's
    // signature; SwitchSceneAndWait turns it back into the same number. A null afterReveal becomes
    // an empty list, otherwise the caller's list is copied.
    Quibbo::LeaveGameHooks::switchSceneAndWait = [self](int scene, bool showLoading, Action behindLoading,
                                                        engine::EventList<>* afterReveal) {
        if (self)
            self->SwitchSceneAndWait(GameScenes(scene), showLoading, std::move(behindLoading),
                                     afterReveal ? *afterReveal : engine::EventList<>{});
    };
    Quibbo::LeaveGameHooks::showRateUsDialog = [self] {
        if (self) self->ShowRateUsDialog();
    };
}

// Audio
// ----------------------------------------------------------------------------------------------------------------
using Prefs = Quibbo::PlayerPrefsHandler::PrefsAttribute;

void PluginManager::PlayBgSound() { Find(audioHandler_).PlayBgMusic(); }
void PluginManager::PauseBgMusic() { Find(audioHandler_).PauseBgMusic(); }
void PluginManager::PlayDefaultBgMusic() { Find(audioHandler_).PlayDefaultBgMusic(); }
void PluginManager::ChangeBgSound(Clip bgAudioClip) { Find(audioHandler_).ChangeBgMusic(std::move(bgAudioClip)); }
// The audio handler first turns the enum value into a clip, which then takes the same path as the
// clip overload below.
void PluginManager::PlaySound(CommonSound soundName) {
    Find(audioHandler_).PlaySound(Find(audioHandler_).GetCommonAudioClip(soundName));
}
void PluginManager::PlaySound(Clip soundAudioClip) { Find(audioHandler_).PlaySound(std::move(soundAudioClip)); }
void PluginManager::PlaySound(Clip soundAudioClip, float fadeInDuration) {
    Find(audioHandler_).PlaySound(std::move(soundAudioClip), fadeInDuration);
}
void PluginManager::PlaySoundWithVariation(Clip clip) { Find(audioHandler_).PlaySoundWithVariation(std::move(clip)); }
void PluginManager::StopSound() { Find(audioHandler_).StopSound(); }
void PluginManager::StopSound(float fadeDuration) { Find(audioHandler_).StopSound(fadeDuration); }
void PluginManager::SetBgAudioVolume(float volume) { Find(audioHandler_).SetBgAudioVolume(volume); }
// This and the next method read the player's preference and not the audio handler, so they tell
// whether the kind of sound is switched on, not whether something is playing.
bool PluginManager::IsBgmEnabled() const { return Quibbo::PlayerPrefsHandler::GetStatus(Prefs::MusicStatus); }
bool PluginManager::IsSfxEnabled() const { return Quibbo::PlayerPrefsHandler::GetStatus(Prefs::SoundsStatus); }

// Popups and touch
// -----------------------------------------------------------------------------------------------------
void PluginManager::ShowPopUpWithNoButton(const std::string& title, const std::string& message, bool hideTitle) {
    Find(popUpDialogHandler_).ShowPopUpWithNoButton(title, message, hideTitle);
}
void PluginManager::ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                              const std::string& btnLabel, Action onBtnClick, bool hideTitle) {
    Find(popUpDialogHandler_).ShowPopUpWithSingleButton(title, message, btnLabel, std::move(onBtnClick), hideTitle);
}
void PluginManager::ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                              const std::string& positivebtnLabel, Action onPositiveBtnClick,
                                              const std::string& negativebtnLabel, Action onNegativeBtnClick,
                                              bool hideTitle) {
    // Each label travels with its own action, positive pair first; swapping the pairs would still
    // compile, since both have the same types.
    Find(popUpDialogHandler_)
        .ShowPopUpWithDoubleButton(title, message, positivebtnLabel, std::move(onPositiveBtnClick), negativebtnLabel,
                                   std::move(onNegativeBtnClick), hideTitle);
}
void PluginManager::HidePopUpDialog() { Find(popUpDialogHandler_).HidePopUpDialog(); }
void PluginManager::BlockTouch(bool value) { Find(touchBlockHandler_).BlockTouch(value); }
// A const method can still fill an empty slot, because the handles are mutable and Find is const.
bool PluginManager::IsTouchEnabled() const { return Find(touchBlockHandler_).IsTouchEnabled(); }

// Back key and quit dialogs
// ----------------------------------------------------------------------------------------------
void PluginManager::ShowApplicationQuitPopup() { Find(applicationQuitHandler_).ShowPopup(); }
void PluginManager::HideApplicationQuitPopup() { Find(applicationQuitHandler_).HidePopup(); }
::GameQuitHandler& PluginManager::GameQuitHandler() const { return Find(gameQuitHandler_); }
// Sends no probe; it reports the flag as last set. An empty action is allowed, and a given one
// runs before this method returns.
bool PluginManager::HasInternetConnection(Action onNoInternetConnection) {
    // Read once into a local, so the result matches the decision about the action even if the
    // action itself changes the flag.
    const bool online = Quibbo::Initializer::InternetConnectivityInitializer::HasInternet;
    if (!online && onNoInternetConnection) onNoInternetConnection();
    return online;
}
// Either source is enough, and the remote value is asked first. ConsentFormInitializer also relies
// on this answer to skip the consent form, so a change here reaches beyond the facade.
bool PluginManager::CountryIsRussia() {
    // The comparison is exact and case-sensitive: "Russia" does not match and falls through to the
    // device region.
    if (Quibbo::Analytics::RemoteConfigValues::GetString("Country") == "russia") return true;
    std::string region = platform::CurrentConfig().region;
    // Works on a copy, so "ru" and "Ru" both compare as "RU". The cast to unsigned char is needed
    // because toupper is undefined for negative char values.
    for (char& c : region) c = char(std::toupper(static_cast<unsigned char>(c)));
    return region == "RU";
}

// Parental gate, settings panel, rate-us dialogs and web pages
// ---------------------------------------------------------------------------------------
void PluginManager::ShowSettings() { Find(settingsHandler_).ShowSettings(); }
void PluginManager::HideSettings() { Find(settingsHandler_).HideSettings(); }

// Empty entries in the list are skipped. The action is only handed on to the gate; nothing here
// runs it, so callers should put all work that depends on access inside it.
void PluginManager::ShowParentalGate(Action onAccessGranted) {
    for (auto& object : parentalgateAnimation)
        if (object) object->SetActive(true);
    Find(parentalGateHandler_).ShowParentalGate(std::move(onAccessGranted));
}

// The market scheme is resolved by a store app on Android. The std::string wrapper is required, as
// two C strings cannot be joined with +.
void PluginManager::OpenRateUsInStore() { platform::OpenUrl(std::string("market://details?id=") + kApplicationId); }

// Chooses anew on each call: the native prompt when IsRated is true, otherwise the custom dialog
// at index 0. The leave-game hook set in Start ends up here too.
void PluginManager::ShowRateUsDialog() {
    // These two lines are written whatever the log switch says.
    if (RateUsDialogHandler::IsRated()) {
        platform::Log("Native Rateus Called");
        ShowNativeRateUs();
    } else {
        platform::Log("Custom Rateus Called");
        OpenRateUsDialog(0);
    }
}

// Static and independent of the root object, unlike OpenRateUsDialog, which needs its handler
// there.
void PluginManager::ShowNativeRateUs() { Quibbo::Modules::RateUs::NativeRateUsHandler::ShowNativeRateUs(); }
void PluginManager::OpenRateUsDialog(int index) { Find(rateUsDialogHandler_).OpenRateUsDialog(index); }

// Joins the configured site address and a page name, then opens the result directly or behind the
// parental gate. The click sound comes first, so the button is heard even when no page can be
// opened.
void PluginManager::OpenSitePage(const char* page, bool showParentalGate, bool playButtonClickSound) {
    if (playButtonClickSound) PlaySound(CommonSound::ButtonClick);
    const auto& site = platform::CurrentConfig().siteUrl;
    // An unset and an empty address are treated alike. The check also guards url.back() below,
    // which is undefined on an empty string.
    if (!site || site->empty()) {
        Quibbo::Log::Print(std::string("No site address is configured: ") + page + " is not opened");
        return;
    }
    std::string url = *site;
    // Adds the separator only if it is absent: "base" and "base/" both lead to
    // "base/privacypolicy.php".
    if (url.back() != '/') url += '/';
    url += page;
    if (!showParentalGate) {
        platform::OpenUrl(url);
        return;
    }
    // The address is captured by value because the gate may answer after this method has returned
    // and its local is gone.
    ShowParentalGate([url] { platform::OpenUrl(url); });
}

void PluginManager::OpenPrivacyPolicy(bool showParentalGate, bool playButtonClickSound) {
    OpenSitePage(kPrivacyPolicyPage, showParentalGate, playButtonClickSound);
}
void PluginManager::OpenTermsOfService(bool showParentalGate, bool playButtonClickSound) {
    OpenSitePage(kTermsOfServicePage, showParentalGate, playButtonClickSound);
}
// Scene switching and the loading curtain
// -----------------------------------------------------------------------------------------------------
using Quibbo::Modules::SceneLoadingHandler::LoadingSceneHandler;

// The curtain has its own singleton, so this call and the next bypass Find and the root object's
// slots.
void PluginManager::ShowLoadingTransition(LoadingTransitionType loadingTransitionType) {
    LoadingSceneHandler::Instance()->StartLoading(loadingTransitionType);
}
void PluginManager::StopLoadingTransition(AfterReveal endCallback) {
    LoadingSceneHandler::Instance()->StopLoading(std::move(endCallback));
}
void PluginManager::SwitchScene(GameScenes scenes, Action behindLoading, AfterReveal afterReveal) {
    // The enum value is used directly as the build index, so GameScenes must keep the order of the
    // build list.
    SwitchScene(int(scenes), std::move(behindLoading), std::move(afterReveal));
}
void PluginManager::SwitchScene(int buildIndex, Action behindLoading, AfterReveal afterReveal) {
    Find(sceneHandler_).SwitchScene(buildIndex, std::move(behindLoading), std::move(afterReveal));
}
void PluginManager::SwitchSceneAndWait(GameScenes scenes, bool showLoading, Action behindLoading,
                                       AfterReveal afterReveal) {
    Find(sceneHandler_).SwitchSceneAndWait(int(scenes), showLoading, std::move(behindLoading), std::move(afterReveal));
}
void PluginManager::SwitchSceneAndLoadGameScene(const std::string& sceneName, engine::LoadMode mode,
                                                Action behindLoading, AfterReveal afterReveal, bool showLoading,
                                                bool autoReveal) {
    // The name goes to the scene handler as given; SceneDictionary is not consulted here. The
    // overload below differs only in taking an index.
    Find(sceneHandler_)
        .SwitchSceneAndLoadGameScene(sceneName, mode, std::move(behindLoading), std::move(afterReveal), showLoading,
                                     autoReveal);
}
void PluginManager::SwitchSceneAndLoadGameScene(int sceneIndex, engine::LoadMode mode, Action behindLoading,
                                                AfterReveal afterReveal, bool showLoading, bool autoReveal) {
    Find(sceneHandler_)
        .SwitchSceneAndLoadGameScene(sceneIndex, mode, std::move(behindLoading), std::move(afterReveal), showLoading,
                                     autoReveal);
}
// Passes an empty argument, so nothing extra runs after the reveal; such work belongs in the
// afterReveal argument of the switch calls.
void PluginManager::RevealScene() { Find(sceneHandler_).RevealScene({}); }
