#pragma once
// The first screen: the splash film (then, on English devices, the intro film) before the first menu.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"

/// Where the splash leads.
enum class AppOpenType { Home = 0, MoreApps = 1, Intro = 2 };
GILVO_ENUM_NAMES(AppOpenType, "Home", "MoreApps", "Intro")

/// Plays the films and hands over once: home on the first launch, the pre-home screen on every later one.
class SplashSceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<SplashSceneHandler>& type) {
        type.Field("videoPlayer", &SplashSceneHandler::videoPlayer)
            .Field("videoName", &SplashSceneHandler::videoName)
            .Field("splashSkipButton", &SplashSceneHandler::splashSkipButton)
            .Field("onAppStart", &SplashSceneHandler::onAppStart)
            .Field("onSplashVideoEnd", &SplashSceneHandler::onSplashVideoEnd)
            .Field("showIntroVideo", &SplashSceneHandler::showIntroVideo)
            .Field("introVideoName", &SplashSceneHandler::introVideoName)
            .Field("skipButton", &SplashSceneHandler::skipButton)
            .Operation("SkipButtonClicked", &SplashSceneHandler::SkipButtonClicked)
            .Operation("SetupSplashSkipButton", &SplashSceneHandler::SetupSplashSkipButton);
    }

    static constexpr const char* kFirstLaunchKey = "FIRST_LAUNCH";
    static constexpr double kSkipShowsAfter = 4;
    static constexpr float kSkipFadeSeconds = 0.5f;

    /// The splash film ended and the intro follows.
    void EndReached1();
    /// The hand-over to the next scene; runs once, however it is reached.
    void EndReached2();
    void SkipButtonClicked();
    void SetupSplashSkipButton();

    engine::Handle<engine::VideoPlayer> videoPlayer;
    std::string videoName;
    AppOpenType appOpenType = AppOpenType::Home;
    engine::Handle<engine::Button> splashSkipButton;
    engine::EventList<> onAppStart;
    engine::EventList<> onSplashVideoEnd;
    bool showIntroVideo = true;
    std::string introVideoName;
    engine::Handle<engine::Button> skipButton;
    double cuurentTime = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Stage { Splash, Intro, HandedOver };
    /// The film's end, or its error: an unplayable film must not hold the child on the splash.
    void FilmEnded();
    void Play(const std::string& name);
    engine::Routine ShowSkipLater();
    Stage stage_ = Stage::Splash;
};
