/*
 * Scrolls a view to one position and, if asked, back again, once per id. ScrollInit checks and
 * records the id, then ScrollTo runs the first leg, whose completion either starts the return leg
 * or raises the end event. Update watches for a touch, which stops the movement and disables the
 * component.
 */
#include "BexaBase/GameUtils/AutoScroll.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"

namespace BexaBase::GameUtils {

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
    // The set is a static local, so all instances share it and an id stays recorded when its
    // component is destroyed.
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
    // The id is recorded before the scroll plays, so one cut short by a touch still counts as
    // shown.
    HasExecuted().insert(UniqueID);
    ScrollTo(_forwardPosition, _startDelay, true);
}

void AutoScroll::ScrollTo(glm::vec2 to, float delay, bool forward) {
    if (!scrollRect_) return;
    engine::Handle<engine::ScrollView> view = scrollRect_;
    engine::Handle<AutoScroll> self(this);
    const glm::vec2 from = view->NormalizedPosition();
    // Speed is in normalized units per second: from (0, 0) to (1, 1) at speed 1 takes about 1.41
    // seconds. A speed of zero or less gives a duration of 0.
    const float seconds = _scrollSpeed > 0 ? glm::length(to - from) / _scrollSpeed : 0;
    // The tween is tied to the view, which is how Update can find and kill it. Only x and y of the
    // vector carry the position.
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
    // The end event belongs to the last leg: it follows the return when there is one, and the
    // forward leg otherwise.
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

}  // namespace BexaBase::GameUtils
