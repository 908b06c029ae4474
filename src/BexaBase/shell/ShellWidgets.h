#pragma once
// The shell's small screen parts: the 3D scenes' way back, titles for English devices, a swipeable carousel, the
// pre-home play button and the update check.

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

/// The 3D game scenes' banner and back button; it is also their back key.
class UIManager : public engine::Component {
public:
    static void Describe(engine::Type<UIManager>& type) { type.Operation("GoBack", &UIManager::GoBack); }
    void GoBack();

protected:
    void Awake() override;
};

/// Title objects shown only on English devices.
class GamesTitleHandler : public engine::Component {
public:
    static void Describe(engine::Type<GamesTitleHandler>& type) {
        type.Field("gameTitleObject", &GamesTitleHandler::gameTitleObject)
            .Operation("ShowOnlyForEnglishContries", &GamesTitleHandler::ShowOnlyForEnglishContries);
    }
    void ShowOnlyForEnglishContries();
    std::vector<engine::Handle<engine::Object>> gameTitleObject;

protected:
    void Start() override { ShowOnlyForEnglishContries(); }
};

/// A carousel of screens with page dots: it advances every few seconds and follows horizontal swipes on its image.
class PannelSwipeDetection : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    enum class Direction { Left = 0, Right = 1 };
    static void Describe(engine::Type<PannelSwipeDetection>& type) {
        type.Field("toggleInterval", &PannelSwipeDetection::toggleInterval)
            .Field("_gameScreens", &PannelSwipeDetection::_gameScreens)
            .Field("_dotScroll", &PannelSwipeDetection::_dotScroll);
    }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    int SwipeCount() const { return _swipeCount; }

    static constexpr float MinDurationForSwipe = 0.1f;
    static constexpr float MaxDistanceForTap = engine::PointerSystem::kDragThreshold;
    static constexpr float kPopFrom = 0.8f, kPopSeconds = 0.3f;

    float toggleInterval = 3;
    std::vector<engine::Handle<engine::Object>> _gameScreens;
    std::vector<engine::Handle<engine::Object>> _dotScroll;

protected:
    void Start() override { StartRoutine(AutoAdvance()); }

private:
    engine::Routine AutoAdvance();
    void ShowOnly(int index);
    void Swipe(Direction direction);
    glm::vec2 _fingerDownPosition{0}, _fingerUpPosition{0};
    float _fingerDownTime = 0;
    int _swipeCount = 0;
};

/// The pre-home screen's pulsing play button, leading home; with no catalogue to show it is only a greeting on the
/// way, and leads home by itself.
class MoreAppSceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<MoreAppSceneHandler>& type) {
        type.Field("playButton", &MoreAppSceneHandler::playButton)
            .Field("playBtnSpeed", &MoreAppSceneHandler::playBtnSpeed)
            .Field("emptyStaySeconds", &MoreAppSceneHandler::emptyStaySeconds);
    }
    engine::Handle<engine::Button> playButton;
    float playBtnSpeed = 0.2f;
    float emptyStaySeconds = 1.5f;  // how long the greeting shows when there is nothing to offer
    static constexpr float kPulse = 0.04f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void GoHome();
    engine::Routine GoHomeSoon();
    bool leaving_ = false;
};

/// Asks the platform's update service for an immediate update when its scene starts.
class InAppUpdateCheckerHandler : public engine::Component {
public:
    static void Describe(engine::Type<InAppUpdateCheckerHandler>&) {}

protected:
    void Start() override;

private:
    engine::Routine Check();
};
