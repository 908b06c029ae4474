/*
 * Declares a slider component shared by several objects, with its resting places and timings set
 * as data and its actions exposed as operations. The public value fields are the meeting point: a
 * user writes CurrentSliderValue, calls ShowSlider, then listens to onSliderValueChange and reads
 * the value back against MinSliderValue and MaxSliderValue.
 */
#pragma once
// A slider that slides into view when an object asks for it, and reports its value to whoever showed it.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRect.h"

class SliderHandler : public engine::Component {
public:
    static void Describe(engine::Type<SliderHandler>& type) {
        type.Field("_initializeSliderAtStart", &SliderHandler::_initializeSliderAtStart)
            .Field("_uiSlider", &SliderHandler::_uiSlider)
            .Field("_sliderEnabledAnchoredPosition", &SliderHandler::_sliderEnabledAnchoredPosition)
            .Field("_sliderEnableTimeDuration", &SliderHandler::_sliderEnableTimeDuration)
            .Field("_sliderDisabledAnchoredPosition", &SliderHandler::_sliderDisabledAnchoredPosition)
            .Field("_sliderDisableTimeDuration", &SliderHandler::_sliderDisableTimeDuration)
            .Field("onSliderValueChange", &SliderHandler::onSliderValueChange)
            .Operation("InitSlider", &SliderHandler::InitSlider)
            .Operation("ShowSlider", &SliderHandler::ShowSlider)
            .Operation("HideSlider", &SliderHandler::HideSlider);
    }

    // Must run before ShowSlider or HideSlider, which use the handles it fills.
    void InitSlider();
    void ShowSlider();
    void HideSlider();

    /// Within this many units of a resting place the slider counts as there.
    static constexpr float kArrivedDistance = 5;
    // Applies to both directions: with the default 0.75 second slide, the slider arrives 0.85
    // seconds after the call.
    static constexpr float kSlideDelay = 0.1f;
    static constexpr float kValueTweenSeconds = 0.5f;
    static constexpr float kValueTolerance = 0.0005f;

    // When false, InitSlider has to be called from elsewhere, for instance as an operation.
    bool _initializeSliderAtStart = false;
    // May be left unset; InitSlider then takes the Slider on this object.
    engine::Handle<engine::Slider> _uiSlider;
    glm::vec2 _sliderEnabledAnchoredPosition{0};
    float _sliderEnableTimeDuration = 0.75f;
    glm::vec2 _sliderDisabledAnchoredPosition{0};
    float _sliderDisableTimeDuration = 0.75f;
    engine::EventList<> onSliderValueChange;

    engine::Handle<engine::Object> _uiSliderGO;
    engine::Handle<engine::UIRect> _uiSliderRectTF;
    // These marks are read through Playing, which clears one whose tween is no longer active.
    bool _sliderEnableTweenPlaying = false;
    bool _sliderDisableTweenPlaying = false;
    // Copied from the Slider by InitSlider; later changes to its limits are not seen until that
    // runs again.
    float MinSliderValue = 0;
    float MaxSliderValue = 0;
    float initialSliderValue = 0;
    float CurrentSliderValue = 0;

protected:
    void Start() override;

private:
    void Listen();
    void UpdateSliderValue();
    tween::Tween& Slide(glm::vec2 to, float duration, tween::Easing ease);
    bool Playing(bool& mark, const tween::TweenHandle& slide);

    // Kept so that a slide can be killed when the opposite one is asked for.
    tween::TweenHandle enableTween_, disableTween_;
};
