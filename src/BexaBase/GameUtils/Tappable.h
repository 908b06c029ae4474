#pragma once
// Small input and progress components of the kit: a short press as a tap, a progress counter, four-way swipes,
// a one-time demonstration scroll and a backdrop stretched to the screen.

#include <set>
#include <string>
#include <vector>

#include "BexaBase/GameUtils/Entity.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EventList.h"

namespace engine {
class ScrollView;
}

namespace BexaBase::GameUtils {

/// Turns a press shorter than 0.2 s, or lifted on the frame after it began, into a tap event.
class Tappable : public Entity, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<Tappable>& type);

    static constexpr double kMaxTapSeconds = 0.2;

    void SetIsTappable(bool value) { isTappable = value; }
    void IsTappable(bool value) { isTappable = value; }
    /// Taps the object directly, whatever `isTappable` says (for derived classes and bound events).
    virtual void OnPointerClick(engine::PointerEvent&) { onTap.Raise(); }
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    engine::EventList<> onTap;
    bool isTappable = true;

private:
    double pointerDownTime_ = 0;
    long pointerDownFrame_ = 0;
};

/// An integer progress counter with a target and per-value events.
class Counter : public engine::Component {
public:
    /// One value's event.
    struct CounterValueEvent {
        static void Describe(engine::Type<CounterValueEvent>& type) {
            type.Field("value", &CounterValueEvent::value).Field("onValueReached", &CounterValueEvent::onValueReached);
        }
        int value = 0;
        engine::EventList<> onValueReached;
    };

    static void Describe(engine::Type<Counter>& type);

    /// `value` may be 0 or negative. Every call that leaves the counter at or above its target raises the target
    /// event again.
    void IncreaseValueBy(int value);

    int currValue = 0;
    int targetValue = 3;
    float targetReachedDelay = 0;
    engine::EventList<int> onValueIncreased;
    engine::EventList<int> onTargetReached;
    std::vector<CounterValueEvent> onValueReachedEvents;

private:
    engine::Routine RaiseTargetLater(float delay);
};

/// Four-way swipes of the primary pointer.
class SwipeDetection : public engine::Component {
public:
    enum class Direction { Up, Down, Left, Right };

    static void Describe(engine::Type<SwipeDetection>& type);
    /// The direction of a finger's travel: horizontal only when it is strictly the longer one.
    static Direction Classify(glm::vec2 delta);

    static constexpr float MinDistanceForSwipe = 1;     // pixels
    static constexpr double MinDurationForSwipe = 0.1;  // seconds

    engine::EventList<> upSwipeEvent, downSwipeEvent, leftSwipeEvent, rightSwipeEvent;

protected:
    void Update() override;

private:
    glm::vec2 fingerDownPosition_{0}, fingerUpPosition_{0};
    double fingerDownTime_ = 0;
    bool down_ = false;
};

/// Plays a one-time scroll of a scroll view, forward then back, to show a child that the list scrolls.
class AutoScroll : public engine::Component {
public:
    static void Describe(engine::Type<AutoScroll>& type);

    void ScrollInit();
    /// The ids already demonstrated in this process.
    static std::set<std::string>& HasExecuted();

    std::string UniqueID;
    float _scrollSpeed = 1;
    float _startDelay = 0.5f;
    glm::vec2 _forwardPosition{1, 1};
    bool _shouldReturn = true;
    float _returnDelay = 0.25f;
    glm::vec2 _backwardPosition{0, 0};
    bool _scrollOnStart = false;
    engine::EventList<> OnScrollStartEvent, OnScrollEndEvent;

protected:
    void Start() override;
    void Update() override;

private:
    void ScrollTo(glm::vec2 to, float delay, bool forward);
    engine::Handle<engine::ScrollView> scrollRect_;
};

/// Stretches a backdrop sprite to fill the screen exactly, its aspect ratio not kept.
class ScaleSpriteToScreen : public engine::Component {
public:
    static void Describe(engine::Type<ScaleSpriteToScreen>& type);

    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    float scaleFactor = 1;

protected:
    void Start() override;
};

}  // namespace BexaBase::GameUtils

GILVO_ENUM_NAMES(BexaBase::GameUtils::SwipeDetection::Direction, "Up", "Down", "Left", "Right")
