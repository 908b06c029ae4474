#include "BexaBase/GameUtils/Tappable.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "platform/Log.h"

namespace BexaBase::GameUtils {

void Tappable::Describe(engine::Type<Tappable>& type) {
    type.Base<Entity>()
        .Field("onTap", &Tappable::onTap)
        .Field("isTappable", &Tappable::isTappable)
        .Operation("SetIsTappable", &Tappable::SetIsTappable)
        .Operation("IsTappable", &Tappable::IsTappable);
}

void Tappable::OnPointerDown(engine::PointerEvent&) {
    pointerDownTime_ = engine::World::Current().Time().time;
    pointerDownFrame_ = engine::World::Current().Time().frame;
}

void Tappable::OnPointerUp(engine::PointerEvent&) {
    const auto& clock = engine::World::Current().Time();
    // A lift can come no sooner than the next frame, so on a slow device whose frames take a fifth of a second or
    // more, a press lifted then is still a tap.
    const bool quickest = clock.frame - pointerDownFrame_ <= 1;
    if (isTappable && (quickest || clock.time - pointerDownTime_ < kMaxTapSeconds)) onTap.Raise();
}

void Counter::Describe(engine::Type<Counter>& type) {
    type.Field("currValue", &Counter::currValue)
        .Field("targetValue", &Counter::targetValue)
        .Field("targetReachedDelay", &Counter::targetReachedDelay)
        .Field("onValueIncreased", &Counter::onValueIncreased)
        .Field("onTargetReached", &Counter::onTargetReached)
        .Field("onValueReachedEvents", &Counter::onValueReachedEvents)
        .Operation("IncreaseValueBy", &Counter::IncreaseValueBy);
}

void Counter::IncreaseValueBy(int value) {
    currValue += value;
    onValueIncreased.Raise(currValue);
    const int now = currValue;
    for (size_t i = 0; i < onValueReachedEvents.size(); ++i)
        if (onValueReachedEvents[i].value == now) onValueReachedEvents[i].onValueReached.Raise();
    if (currValue < targetValue) return;
    if (targetReachedDelay == 0)
        onTargetReached.Raise(currValue);
    else
        StartRoutine(RaiseTargetLater(targetReachedDelay));
}

engine::Routine Counter::RaiseTargetLater(float delay) {
    co_await engine::Seconds(delay);
    onTargetReached.Raise(currValue);
}

void SwipeDetection::Describe(engine::Type<SwipeDetection>& type) {
    type.Field("upSwipeEvent", &SwipeDetection::upSwipeEvent)
        .Field("downSwipeEvent", &SwipeDetection::downSwipeEvent)
        .Field("leftSwipeEvent", &SwipeDetection::leftSwipeEvent)
        .Field("rightSwipeEvent", &SwipeDetection::rightSwipeEvent);
}

SwipeDetection::Direction SwipeDetection::Classify(glm::vec2 d) {
    if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? Direction::Right : Direction::Left;
    return d.y > 0 ? Direction::Up : Direction::Down;
}

void SwipeDetection::Update() {
    const engine::Touch* primary = nullptr;
    for (const auto& t : engine::Input::Instance().Touches())
        if (!primary || t.id < primary->id) primary = &t;
    if (!primary) return;
    const double now = engine::World::Current().Time().time;
    if (primary->phase == engine::TouchPhase::Began) {
        fingerDownPosition_ = primary->position;
        fingerDownTime_ = now;
        down_ = true;
        return;
    }
    if (primary->phase != engine::TouchPhase::Ended || !down_) return;
    down_ = false;
    fingerUpPosition_ = primary->position;
    const glm::vec2 delta = fingerUpPosition_ - fingerDownPosition_;
    if (glm::length(delta) <= MinDistanceForSwipe || now - fingerDownTime_ <= MinDurationForSwipe) return;
    switch (Classify(delta)) {
        case Direction::Up:
            upSwipeEvent.Raise();
            break;
        case Direction::Down:
            downSwipeEvent.Raise();
            break;
        case Direction::Left:
            leftSwipeEvent.Raise();
            break;
        case Direction::Right:
            rightSwipeEvent.Raise();
            break;
    }
}

void AutoScroll::Describe(engine::Type<AutoScroll>& type) {
    type.Field("UniqueID", &AutoScroll::UniqueID)
        .Field("scrollSpeed", &AutoScroll::_scrollSpeed)
        .Field("startDelay", &AutoScroll::_startDelay)
        .Field("forwardPosition", &AutoScroll::_forwardPosition)
        .Field("shouldReturn", &AutoScroll::_shouldReturn)
        .Field("returnDelay", &AutoScroll::_returnDelay)
        .Field("backwardPosition", &AutoScroll::_backwardPosition)
        .Field("scrollOnStart", &AutoScroll::_scrollOnStart)
        .Field("OnScrollStartEvent", &AutoScroll::OnScrollStartEvent)
        .Field("OnScrollEndEvent", &AutoScroll::OnScrollEndEvent)
        .Operation("ScrollInit", &AutoScroll::ScrollInit);
}

std::set<std::string>& AutoScroll::HasExecuted() {
    static std::set<std::string> ids;
    return ids;
}

void AutoScroll::Start() {
    if (_scrollOnStart) ScrollInit();
}

void AutoScroll::ScrollInit() {
    if (HasExecuted().contains(UniqueID)) {
        SetEnabled(false);
        return;
    }
    scrollRect_ = engine::Handle<engine::ScrollView>(GetObject().GetComponent<engine::ScrollView>());
    HasExecuted().insert(UniqueID);
    ScrollTo(_forwardPosition, _startDelay, true);
}

void AutoScroll::ScrollTo(glm::vec2 to, float delay, bool forward) {
    if (!scrollRect_) return;
    engine::Handle<engine::ScrollView> view = scrollRect_;
    engine::Handle<AutoScroll> self(this);
    const glm::vec2 from = view->NormalizedPosition();
    const float seconds = _scrollSpeed > 0 ? glm::length(to - from) / _scrollSpeed : 0;
    auto& move = tween::To(
        view.TryGet(), [view] { return glm::vec4(view->NormalizedPosition(), 0, 0); },
        [view](const glm::vec4& v) {
            view->SetNormalizedPosition({v.x, v.y});
        },
        glm::vec4(to, 0, 0), seconds);
    move.Ease(tween::Linear).Delay(delay);
    if (forward)
        move.OnStart([self] {
            if (self) self->OnScrollStartEvent.Raise();
        });
    move.OnComplete([self, forward] {
        if (!self) return;
        if (forward && self->_shouldReturn)
            self->ScrollTo(self->_backwardPosition, self->_returnDelay, false);
        else
            self->OnScrollEndEvent.Raise();
    });
}

void AutoScroll::Update() {
    // A child's own touch ends the demonstration at once, without its end event.
    if (!engine::Input::Instance().AnyTouch()) return;
    if (scrollRect_) tween::Kill(scrollRect_.TryGet());
    SetEnabled(false);
}

void ScaleSpriteToScreen::Describe(engine::Type<ScaleSpriteToScreen>& type) {
    type.Field("spriteRenderer", &ScaleSpriteToScreen::spriteRenderer)
        .Field("scaleFactor", &ScaleSpriteToScreen::scaleFactor);
}

void ScaleSpriteToScreen::Start() {
    if (!spriteRenderer || !spriteRenderer->sprite) {
        platform::Error("ScaleSpriteToScreen: no sprite renderer is assigned ({})", GetObject().Path());
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    const float half = camera ? camera->orthographicSize : 5.76f;
    const float height = 2 * half;
    const float width = height * engine::Screen::Width() / engine::Screen::Height();
    const glm::vec2 size = spriteRenderer->sprite->Size();
    GetTransform().SetLocalScale({width / size.x, height / size.y, 1});
}

}  // namespace BexaBase::GameUtils
