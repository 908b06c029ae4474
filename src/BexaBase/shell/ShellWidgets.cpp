/*
 * Runs the shell's small independent components, which share no state with each other. Two of them
 * register with SystemBackHandler on waking, so the back key follows the scene in front. The
 * carousel has one current index, moved both by its timer routine and by the pointer, and shows it
 * through ShowOnly. The pre-home screen is left by a tap or by a timer through the same guarded
 * call, and the update check is a routine that waits on two requests in turn.
 */
#include "BexaBase/shell/ShellWidgets.h"

#include <cmath>

#include "BexaBase/Core/KitAnalytics.h"
#include "BexaBase/shell/ShellText.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/InternetConnectivityInitializer.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "platform/AppConfig.h"
#include "platform/AppUpdate.h"
#include "platform/Log.h"

using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

void UIManager::Awake() {
    if (Quibbo::AdsHandler::Instance) {
        Quibbo::AdsHandler::Instance->ShowBannerAd();
        platform::Log("Banner Ad from UIManager");
    }
    // The back key in a 3D scene must reach this scene's way back, not a menu that is gone.
    engine::Handle<UIManager> self(this);
    SystemBackHandler::SetCurrentScene(
        SystemBackHandler::Scenes::Game,
        [self] {
            if (self) self->GoBack();
        },
        engine::Handle<engine::Component>(this));
}

void UIManager::GoBack() {
    BexaBase::KitAnalytics::LogEvent("back_button", {{"from_screen", "3D_screen"}});
    // Offline, or when the country check is true, the scene is left at once without the quit
    // popup.
    if (!Quibbo::Initializer::InternetConnectivityInitializer::HasInternet || PluginManager::CountryIsRussia())
        Quibbo::ReturnToMenu();
    else if (GameQuitHandler::Instance)
        GameQuitHandler::Instance->ShowPopup();
    platform::Log("Back_Button_Pressed");
}

void GamesTitleHandler::ShowOnlyForEnglishContries() {
    const bool english = BexaBase::IsEnglishDevice();
    for (auto& title : gameTitleObject)
        if (title) title->SetActive(english);
}

// Hides everything before showing one entry, so an index outside a list leaves that list hidden.
// Screens and dots are checked separately, so their counts may differ.
void PannelSwipeDetection::ShowOnly(int index) {
    for (auto& s : _gameScreens)
        if (s) s->SetActive(false);
    for (auto& d : _dotScroll)
        if (d) d->SetActive(false);
    if (index >= 0 && index < int(_gameScreens.size()) && _gameScreens[size_t(index)])
        _gameScreens[size_t(index)]->SetActive(true);
    if (index >= 0 && index < int(_dotScroll.size()) && _dotScroll[size_t(index)])
        _dotScroll[size_t(index)]->SetActive(true);
}

engine::Routine PannelSwipeDetection::AutoAdvance() {
    while (!_gameScreens.empty()) {
        // Wraps through -1: with 3 screens, index 2 becomes -1 and the increment makes it 0. Swipe
        // moves the same index, so the timer carries on from the swiped screen; it does not
        // restart the wait, and the next change may come sooner than toggleInterval.
        if (_swipeCount + 1 == int(_gameScreens.size())) _swipeCount = -1;
        ++_swipeCount;
        ShowOnly(_swipeCount);
        co_await engine::Seconds(toggleInterval);
        platform::Log("timer  : {}", _swipeCount);
    }
}

void PannelSwipeDetection::OnPointerDown(engine::PointerEvent& e) {
    _fingerDownPosition = e.position;
    _fingerDownTime = float(Time().time);
}

void PannelSwipeDetection::OnPointerUp(engine::PointerEvent& e) {
    auto* under = engine::PointerSystem::Instance().Pick(e.position);
    // A release counts only over this object or one of its descendants; a finger that slides off
    // cancels the gesture.
    if (!under || !(under == &GetObject() || under->GetTransform().IsChildOf(GetTransform()))) return;
    _fingerUpPosition = e.position;
    const glm::vec2 d = _fingerUpPosition - _fingerDownPosition;
    const float held = float(Time().time) - _fingerDownTime;
    // A tap answers too: it brings the next treats, as a swipe to the left does.
    if (glm::length(d) < MaxDistanceForTap) {
        Swipe(Direction::Left);
        return;
    }
    // Taps were handled above, so this minimum applies to drags alone: a drag of 0.05 s is
    // dropped, while a tap of 0.05 s still counts.
    if (held <= MinDurationForSwipe) return;
    // Mostly vertical moves, and exact diagonals, are ignored: (30, 40) does nothing, (-50, 20)
    // brings the next screen.
    if (std::abs(d.x) <= std::abs(d.y)) return;
    Swipe(d.x > 0 ? Direction::Right : Direction::Left);
}

void PannelSwipeDetection::Swipe(Direction direction) {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    const int n = int(_gameScreens.size());
    if (n == 0) return;
    if (direction == Direction::Right) {
        // Right goes back one. From index 0 of 3 screens the index is set to 3 and then lowered to
        // 2, the last one.
        if (_swipeCount == 0) _swipeCount = n;
        --_swipeCount;
        platform::Log("swiperight : {}", _swipeCount);
    } else {
        if (_swipeCount + 1 == n) _swipeCount = -1;
        ++_swipeCount;
        platform::Log("swipeleft : {}", _swipeCount);
    }
    ShowOnly(_swipeCount);
    // The treats that come in pop up into place.
    if (_swipeCount >= 0 && _swipeCount < n && _gameScreens[size_t(_swipeCount)]) {
        engine::Handle<engine::Transform> shown(&_gameScreens[size_t(_swipeCount)]->GetTransform());
        // A quick second swipe can find the earlier pop still running. It is stopped before the
        // scale is reset, or two tweens would drive the same transform.
        tween::Kill(shown);
        shown->SetLocalScale(glm::vec3(kPopFrom, kPopFrom, 1));
        tween::Scale(shown, glm::vec3(1), kPopSeconds).Ease(tween::OutBack);
    }
}

void MoreAppSceneHandler::Awake() {
    SystemBackHandler::SetCurrentScene(SystemBackHandler::Scenes::MoreApps, nullptr);
    engine::Handle<MoreAppSceneHandler> self(this);
    if (playButton)
        playButton->onClick.AddListener([self] {
            if (self) self->GoHome();
        });
}

void MoreAppSceneHandler::Start() {
    // Without a catalogue there are no other apps to show: a tap to get past the screen would be wasted.
    if (!platform::CurrentConfig().catalogueUrl) StartRoutine(GoHomeSoon());
}

// The play button stays live during the wait. If it is tapped first, leaving_ turns the later
// GoHome into a no-op.
engine::Routine MoreAppSceneHandler::GoHomeSoon() {
    co_await engine::Seconds(emptyStaySeconds);
    GoHome();
}

void MoreAppSceneHandler::GoHome() {
    // leaving_ is set only once a switch can be made, so a call without a PluginManager does not
    // block a later one.
    if (leaving_ || !PluginManager::Instance) return;
    leaving_ = true;
    PluginManager::Instance->SwitchScene(int(GameScenes::HomeScene), nullptr, {});
}

void MoreAppSceneHandler::Update() {
    if (!playButton) return;
    // Ping-pong of (clock x speed) over the pulse's size.
    const float t = float(Time().time) * playBtnSpeed;
    // Rises for kPulse and falls for the next kPulse. At 0.3 s and speed 0.2, t is 0.06, past
    // 0.04, so s = 1 + 0.08 - 0.06 = 1.02. The scale stays between 1 and 1.04, and a full cycle
    // takes 0.08 / 0.2 = 0.4 s.
    const float phase = std::fmod(t, 2 * kPulse);
    const float s = 1 + (phase <= kPulse ? phase : 2 * kPulse - phase);
    playButton->GetTransform().SetLocalScale({s, s, 1});
}

void InAppUpdateCheckerHandler::Start() {
    platform::Log("App Upadte Checker Initialize");
    StartRoutine(Check());
}

engine::Routine InAppUpdateCheckerHandler::Check() {
    auto request = platform::AppUpdate::RequestInfo();
    // The request's ok and info are read only after done is set. The wait's lambda captures
    // request by copy, so it does not refer back to the local variable.
    const engine::Wait answered = engine::Until([request] { return request->done; });
    co_await answered;
    // A failed request ends the check quietly and the scene goes on as it is.
    if (!request->ok) co_return;
    auto update = platform::AppUpdate::StartImmediateUpdate(request->info);
    const engine::Wait finished = engine::Until([update] { return update->done; });
    co_await finished;
}
