/*
 * Keeps a UI slider's value and its place on screen in step with the object using it. InitSlider
 * fills the handles and limits; ShowSlider then drops the previous user's listeners, moves the
 * slider to CurrentSliderValue and slides it into view, and HideSlider slides it back out. Listen
 * passes the slider's changes on through onSliderValueChange.
 */
#include "SceneKit/SliderHandler.h"

#include <glm/geometric.hpp>

#include "platform/Log.h"

void SliderHandler::Start() {
    if (_initializeSliderAtStart) InitSlider();
}

void SliderHandler::InitSlider() {
    _uiSliderGO = GetObject();
    if (!_uiSlider) _uiSlider = GetObject().GetComponent<engine::Slider>();
    _uiSliderRectTF = GetObject().GetComponent<engine::UIRect>();
    MinSliderValue = _uiSlider->minValue;
    MaxSliderValue = _uiSlider->maxValue;
    initialSliderValue = MaxSliderValue * 0.5f;
    // On a first call Listen has not run yet, so this starting value is not copied to
    // CurrentSliderValue or reported.
    _uiSlider->SetValue(initialSliderValue);
    if (MinSliderValue >= MaxSliderValue) {
        platform::Error("Minimum Slider Value Cannot Be Equal To or Greater than Max Slider Value");
        return;
    }
    Listen();
}

void SliderHandler::Listen() {
    _uiSlider->onValueChanged.AddListener([this](float value) {
        // Stored before the event is raised, because listeners take no argument and read the value
        // from here.
        CurrentSliderValue = value;
        onSliderValueChange.Raise();
    });
}

void SliderHandler::UpdateSliderValue() {
    // Listening resumes only once the slider stands at the wanted value, so the tween's own steps
    // are not reported as changes. A gap of 0.0004 is within the tolerance and listens at once; a
    // gap of 2 is tweened first.
    if (std::abs(_uiSlider->value - CurrentSliderValue) > kValueTolerance) {
        engine::Handle<engine::Slider> slider = _uiSlider;
        tween::To(
            &*slider, [slider] { return slider->value; }, [slider](float v) { slider->SetValue(v); },
            CurrentSliderValue, kValueTweenSeconds)
            .Ease(tween::OutQuad)
            .OnComplete([this] { Listen(); });
    } else {
        Listen();
    }
}

bool SliderHandler::Playing(bool& mark, const tween::TweenHandle& slide) {
    // A slide that was killed or died with its target never reaches its end: its mark must not outlive it.
    if (mark && !(slide && slide->IsActive())) mark = false;
    return mark;
}

tween::Tween& SliderHandler::Slide(glm::vec2 to, float duration, tween::Easing ease) {
    engine::Handle<engine::UIRect> rect = _uiSliderRectTF;
    return tween::To(
               &*rect, [rect] { return glm::vec4(rect->anchoredPosition, 0, 0); },
               [rect](const glm::vec4& p) {
                   // The position travels in x and y of a four-part value; the other two stay
                   // zero.
                   rect->anchoredPosition = {p.x, p.y};
               },
               glm::vec4(to, 0, 0), duration)
        .Ease(ease)
        .Delay(kSlideDelay);
}

void SliderHandler::ShowSlider() {
    // Both lists are emptied, so the slider serves one user at a time. A caller sets
    // CurrentSliderValue before ShowSlider and adds its listener after it, or that listener would
    // be lost here.
    _uiSlider->onValueChanged.RemoveAllListeners();
    onSliderValueChange.RemoveAllListeners();
    UpdateSliderValue();
    if (_uiSliderGO->ActiveSelf() &&
        glm::distance(_uiSliderRectTF->anchoredPosition, _sliderEnabledAnchoredPosition) <= kArrivedDistance) {
        platform::Log("Slider Already Displayed");
        return;
    }
    if (Playing(_sliderEnableTweenPlaying, enableTween_)) return;
    if (Playing(_sliderDisableTweenPlaying, disableTween_)) {
        // Both slides write the same anchored position, so the opposite one is stopped before a
        // new one starts.
        disableTween_->Kill();
        _sliderDisableTweenPlaying = false;
    }
    _sliderEnableTweenPlaying = true;
    _uiSliderGO->SetActive(true);
    enableTween_ = Slide(_sliderEnabledAnchoredPosition, _sliderEnableTimeDuration, tween::OutBack).OnComplete([this] {
        _sliderEnableTweenPlaying = false;
    });
}

void SliderHandler::HideSlider() {
    // Hiding leaves the object active: hidden means resting near the disabled position, so the
    // distance is tested as well as the active state.
    if (_uiSliderGO->ActiveSelf() &&
        glm::distance(_uiSliderRectTF->anchoredPosition, _sliderDisabledAnchoredPosition) > kArrivedDistance) {
        if (Playing(_sliderDisableTweenPlaying, disableTween_)) return;
        if (Playing(_sliderEnableTweenPlaying, enableTween_)) {
            enableTween_->Kill();
            _sliderEnableTweenPlaying = false;
        }
        _sliderDisableTweenPlaying = true;
        disableTween_ =
            Slide(_sliderDisabledAnchoredPosition, _sliderDisableTimeDuration, tween::InBack).OnComplete([this] {
                _sliderDisableTweenPlaying = false;
            });
    } else {
        platform::Log("Slider Already Hidden");
    }
}
