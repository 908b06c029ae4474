#include "Quibbo/PluginManager.h"

#include "Quibbo/Log.h"
#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"
#include "Quibbo/Modules/PopUp/TouchBlockHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

engine::Handle<PluginManager> PluginManager::Instance;
std::map<std::string, int> PluginManager::SceneDictionary;
bool PluginManager::isPannelActive = true;

namespace {
constexpr int kTargetFrameRate = 300;
}

void PluginManager::Awake() {
    if (Instance) {
        // A second root object (the first scene entered again) removes itself; the first facade stays.
        engine::World::Current().Destroy(GetObject());
        return;
    }
    Instance = engine::Handle<PluginManager>(this);
    // The root object comes in inside the first scene's file; it moves to the top to be kept across scenes.
    if (GetObject().Parent()) GetTransform().SetParent(nullptr);
    engine::World::Current().KeepAcrossScenes(GetObject());
    engine::Application::backgroundLoadingHigh = true;
    engine::Application::targetFrameRate = kTargetFrameRate;
    engine::Application::multiTouchEnabled = false;
    engine::Application::screenSleepAllowed = false;
    Quibbo::Log::Print(
        "App configuration\nBackground thread priority: HIGH\nTarget frame rate: MAX\nMultitouch enabled: FALSE\nSleep "
        "mode: NEVER SLEEP");
    for (size_t i = 0; i < engine::Application::buildList.size(); ++i) {
        std::string name = engine::Application::buildList[i];
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        SceneDictionary.emplace(name, int(i));
    }
    isPannelActive = true;
}

void PluginManager::Start() {
    engine::Object& root = GetObject();
    audioHandler_ = engine::Handle<Quibbo::Modules::AudioHandler::AudioHandler>(
        root.GetComponent<Quibbo::Modules::AudioHandler::AudioHandler>());
    touchBlockHandler_ = engine::Handle<Quibbo::TouchBlockHandler>(root.GetComponent<Quibbo::TouchBlockHandler>());
    popUpDialogHandler_ = engine::Handle<Quibbo::PopUpDialogHandler>(root.GetComponent<Quibbo::PopUpDialogHandler>());
}

// Audio
// ----------------------------------------------------------------------------------------------------------------
using Prefs = Quibbo::PlayerPrefsHandler::PrefsAttribute;

void PluginManager::PlayBgSound() { Find(audioHandler_).PlayBgMusic(); }
void PluginManager::PauseBgMusic() { Find(audioHandler_).PauseBgMusic(); }
void PluginManager::PlayDefaultBgMusic() { Find(audioHandler_).PlayDefaultBgMusic(); }
void PluginManager::ChangeBgSound(Clip bgAudioClip) { Find(audioHandler_).ChangeBgMusic(std::move(bgAudioClip)); }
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
    Find(popUpDialogHandler_)
        .ShowPopUpWithDoubleButton(title, message, positivebtnLabel, std::move(onPositiveBtnClick), negativebtnLabel,
                                   std::move(onNegativeBtnClick), hideTitle);
}
void PluginManager::HidePopUpDialog() { Find(popUpDialogHandler_).HidePopUpDialog(); }
void PluginManager::BlockTouch(bool value) { Find(touchBlockHandler_).BlockTouch(value); }
bool PluginManager::IsTouchEnabled() const { return Find(touchBlockHandler_).IsTouchEnabled(); }

// Scene switching and the loading curtain
// -----------------------------------------------------------------------------------------------------
using Quibbo::Modules::SceneLoadingHandler::LoadingSceneHandler;

void PluginManager::ShowLoadingTransition(LoadingTransitionType loadingTransitionType) {
    LoadingSceneHandler::Instance()->StartLoading(loadingTransitionType);
}
void PluginManager::StopLoadingTransition(AfterReveal endCallback) {
    LoadingSceneHandler::Instance()->StopLoading(std::move(endCallback));
}
void PluginManager::SwitchScene(GameScenes scenes, Action behindLoading, AfterReveal afterReveal) {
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
void PluginManager::RevealScene() { Find(sceneHandler_).RevealScene({}); }
