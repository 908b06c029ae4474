#pragma once
// Objects that a press hands to the shared slider, which then turns or resizes them between two poses.

#include <glm/glm.hpp>
#include <string>

#include "SceneKit/SliderHandler.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

/// The shared part: finds the slider, shows it on a press, and maps its value between a minimum and a maximum pose.
class SliderControlBase : public engine::Component, public engine::PointerDownHandler {
public:
    void OnPointerDown(engine::PointerEvent& e) override;

    /// min + (max - min) * where the value lies in the slider's range, per axis; the minimum for an empty range.
    static glm::vec3 Map(const SliderHandler& slider, float value, glm::vec3 min, glm::vec3 max);

    engine::Handle<SliderHandler> _sliderHandler;
    engine::Handle<engine::Transform> _transform;
    bool _objectInitialized = false;

protected:
    void Start() override;
    /// The tag of the object whose slider is used when none is set.
    virtual const char* SliderTag() const = 0;
    virtual void Remember() = 0;
    virtual float& RememberedValue() = 0;
    virtual void OnPressed() {}
    virtual void Apply(float value) = 0;

private:
    void OnValueChange();
};

/// Turns its object between two rotations as the slider moves.
class RotateWithSlider : public SliderControlBase {
public:
    static void Describe(engine::Type<RotateWithSlider>& type) {
        type.Field("_sliderHandler",
                   static_cast<engine::Handle<SliderHandler> RotateWithSlider::*>(&RotateWithSlider::_sliderHandler))
            .Field("_rotateDuration", &RotateWithSlider::_rotateDuration)
            .Field("_maxtargetRotation", &RotateWithSlider::_maxtargetRotation)
            .Field("_mintargetRotation", &RotateWithSlider::_mintargetRotation);
    }

    float _rotateDuration = 0.5f;
    /// Euler degrees.
    glm::vec3 _maxtargetRotation{0};
    glm::vec3 _mintargetRotation{0};
    glm::vec3 _currentRotation{0};
    glm::vec3 _initialRotation{0};
    float _currentSliderValueBasedOnObjectRotation = 0;

protected:
    const char* SliderTag() const override { return "Rotate Slider"; }
    void Remember() override;
    float& RememberedValue() override { return _currentSliderValueBasedOnObjectRotation; }
    void OnPressed() override;
    void Apply(float value) override;
};

/// Resizes its object between two scales as the slider moves.
class ScaleWithSlider : public SliderControlBase {
public:
    static void Describe(engine::Type<ScaleWithSlider>& type) {
        type.Field("_sliderHandler",
                   static_cast<engine::Handle<SliderHandler> ScaleWithSlider::*>(&ScaleWithSlider::_sliderHandler))
            .Field("_scaleDuration", &ScaleWithSlider::_scaleDuration)
            .Field("_maxtargetScale", &ScaleWithSlider::_maxtargetScale)
            .Field("_mintargetScale", &ScaleWithSlider::_mintargetScale);
    }

    float _scaleDuration = 0.5f;
    glm::vec3 _maxtargetScale{1};
    glm::vec3 _mintargetScale{1};
    glm::vec3 _currentScale{1};
    glm::vec3 _initialScale{1};
    float _currentSliderValueBasedOnObjectScale = 0;

protected:
    const char* SliderTag() const override { return "Scale Slider"; }
    void Remember() override;
    float& RememberedValue() override { return _currentSliderValueBasedOnObjectScale; }
    void Apply(float value) override;
};
