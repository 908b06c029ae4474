/*
 * Runs the opening films as a small state machine: stage_ goes from Splash, through Intro when
 * that film is wanted, to HandedOver. Both films share one player and one pair of listeners, so
 * FilmEnded reads stage_ to tell which film has just finished. Film ends, errors and skip buttons
 * all lead to EndReached2, which switches the scene and stores the launch flag that Awake reads
 * next time.
 */
#include "BexaBase/shell/SplashSceneHandler.h"

#include "BexaBase/shell/ShellText.h"
#include "Quibbo/PluginManager.h"
#include "engine/data/Content.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "engine/video/Film.h"
#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/Settings.h"

void SplashSceneHandler::Awake() {
    // A missing key reads as 0 and gives Home. EndReached2 stores 1, so the next launch gives
    // MoreApps. Reading it here fixes the route before that write.
    appOpenType =
        platform::Settings::Instance().GetInt(kFirstLaunchKey, 0) != 0 ? AppOpenType::MoreApps : AppOpenType::Home;
}

void SplashSceneHandler::Start() {
    onAppStart.Raise();
    platform::Log("System language: {}", platform::CurrentConfig().language);
    if (!BexaBase::IsEnglishDevice()) showIntroVideo = false;
    SetupSplashSkipButton();
    if (skipButton) skipButton->GetObject().SetActive(false);
    // The listeners go on before the first Play, so an early error still moves the screen on.
    if (videoPlayer) {
        engine::Handle<SplashSceneHandler> self(this);
        videoPlayer->ended.AddListener([self] {
            if (self) self->FilmEnded();
        });
        videoPlayer->error.AddListener([self](std::string why) {
            platform::Warning("The film could not be played ({}); going on without it", why);
            if (self) self->FilmEnded();
        });
    }
    Play(videoName);
}

void SplashSceneHandler::Play(const std::string& name) {
    if (!videoPlayer) {
        FilmEnded();
        return;
    }
    std::string why;
    videoPlayer->Stop();  // the next film opens afresh
    videoPlayer->loop = false;
    videoPlayer->film = engine::Content::Exists() ? engine::Content::Current().Find<engine::Film>(name, &why) : nullptr;
    videoPlayer->Play();
}

// With showIntroVideo set, the first call starts the intro and the second hands over. With it
// cleared, the first call hands over.
void SplashSceneHandler::FilmEnded() {
    if (stage_ == Stage::Splash && showIntroVideo)
        EndReached1();
    else
        EndReached2();
}

void SplashSceneHandler::SetupSplashSkipButton() {
    if (!splashSkipButton) return;
    // The key is absent until a hand-over has been saved, so the first launch offers no skip
    // during the splash film.
    if (!platform::Settings::Instance().HasKey(kFirstLaunchKey)) {
        splashSkipButton->GetObject().SetActive(false);
        return;
    }
    engine::Handle<SplashSceneHandler> self(this);
    splashSkipButton->onClick.AddListener([self] {
        if (!self) return;
        if (self->splashSkipButton) self->splashSkipButton->onClick.RemoveAllListeners();
        // Mutes the film for the switch; EndReached2 sets the volume back to 1.
        if (self->videoPlayer) self->videoPlayer->SetVolume(0);
        self->EndReached2();
    });
}

void SplashSceneHandler::EndReached1() {
    if (stage_ != Stage::Splash) return;
    // The stage must change before Play: without a player, Play calls FilmEnded at once, which
    // would otherwise enter this method again instead of handing over.
    stage_ = Stage::Intro;
    if (videoPlayer) videoPlayer->SetVolume(1);
    if (splashSkipButton) splashSkipButton->GetObject().SetActive(false);
    Play(introVideoName);
    StartRoutine(ShowSkipLater());
}

engine::Routine SplashSceneHandler::ShowSkipLater() {
    // A child who has seen the intro before may skip it at once; the first time it plays a while first.
    if (appOpenType != AppOpenType::MoreApps) co_await engine::Seconds(kSkipShowsAfter);
    // The intro may have ended during the wait, and a button shown then would belong to no film.
    if (!skipButton || stage_ != Stage::Intro) co_return;
    skipButton->GetObject().SetActive(true);
    // It answers from the moment it shows, while it is still fading in.
    engine::Handle<SplashSceneHandler> self(this);
    skipButton->onClick.AddListener([self] {
        if (self) self->SkipButtonClicked();
    });
    auto* fade = skipButton->GetObject().GetComponent<engine::FadeGroup>();
    if (!fade) co_return;
    fade->alpha = 0;
    // The tween runs on after this routine returns, so its callbacks go through a handle and do
    // nothing once the group is gone.
    engine::Handle<engine::FadeGroup> f(fade);
    tween::To(
        fade, [f] { return f ? f->alpha : 0.f; },
        [f](float a) {
            if (f) f->alpha = a;
        },
        1.f, kSkipFadeSeconds);
}

void SplashSceneHandler::SkipButtonClicked() {
    if (skipButton) skipButton->onClick.RemoveAllListeners();
    EndReached2();
}

void SplashSceneHandler::EndReached2() {
    // The end event, the skip buttons and an error can each arrive: the hand-over happens once.
    if (stage_ == Stage::HandedOver) return;
    // Set before the player stops and the scene switches, so a call arriving from either returns
    // at the check above.
    stage_ = Stage::HandedOver;
    if (videoPlayer) {
        videoPlayer->SetVolume(1);
        videoPlayer->Stop();
    }
    if (PluginManager::Instance) {
        switch (appOpenType) {
            case AppOpenType::Home:
                PluginManager::Instance->SwitchScene(GameScenes::HomeScene, nullptr, {});
                break;
            case AppOpenType::MoreApps:
                PluginManager::Instance->SwitchScene(GameScenes::MoreAppsScene, nullptr, {});
                break;
            case AppOpenType::Intro:
                break;
        }
        PluginManager::Instance->PlayDefaultBgMusic();
    }
    onSplashVideoEnd.Raise();
    platform::Settings::Instance().SetInt(kFirstLaunchKey, 1);
    platform::Settings::Instance().Save();
}

void SplashSceneHandler::OnApplicationPause(bool paused) {
    // After the hand-over a resume must not restart the stopped film.
    if (!videoPlayer || stage_ == Stage::HandedOver) return;
    if (paused) {
        cuurentTime = videoPlayer->Time();
        videoPlayer->Pause();
    } else {
        videoPlayer->Play();
    }
}
