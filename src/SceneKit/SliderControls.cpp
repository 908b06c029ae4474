#include "SceneKit/SliderControls.h"

#include "SceneKit/SceneTag.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

void SliderControlBase::Start() {
    if (!_sliderHandler)
        if (auto* tagged = SceneKit::SceneTag::FindWithTag(*this, SliderTag()))
            _sliderHandler = tagged->GetComponent<SliderHandler>();
    if (!_sliderHandler) return;  // no slider in this scene: the object stays as it is
    _transform = GetTransform();
    Remember();
    _objectInitialized = true;
}

void SliderControlBase::OnPointerDown(engine::PointerEvent&) {
    if (!_objectInitialized || !_sliderHandler) return;
    _sliderHandler->CurrentSliderValue = RememberedValue();
    OnPressed();
    _sliderHandler->ShowSlider();
    engine::Handle<SliderControlBase> self(this);
    _sliderHandler->onSliderValueChange.AddListener([self] {
        if (self) self->OnValueChange();
    });
}

void SliderControlBase::OnValueChange() {
    RememberedValue() = _sliderHandler->CurrentSliderValue;
    Apply(RememberedValue());
}

glm::vec3 SliderControlBase::Map(const SliderHandler& slider, float value, glm::vec3 min, glm::vec3 max) {
    const float range = slider.MaxSliderValue - slider.MinSliderValue;
    // An empty range has no middle; it rests at the minimum rather than turning the pose into NaN.
    const float where = range > 0 ? (value - slider.MinSliderValue) / range : 0;
    return min + (max - min) * where;
}

void RotateWithSlider::Remember() {
    _initialRotation = _transform->LocalEuler();
    _currentRotation = _initialRotation;
}

void RotateWithSlider::OnPressed() { platform::Log("currentslidervalue{}", _currentSliderValueBasedOnObjectRotation); }

void RotateWithSlider::Apply(float value) {
    // Angles as read back, in [0, 360), so that the two poses interpolate the way the designer sees them.
    const auto angles = [](glm::vec3 e) { return engine::Transform::QuatToEuler(engine::Transform::EulerToQuat(e)); };
    _currentRotation = Map(*_sliderHandler, value, angles(_mintargetRotation), angles(_maxtargetRotation));
    tween::LocalRotate(_transform, _currentRotation, _rotateDuration).Ease(tween::OutQuad);
}

void ScaleWithSlider::Remember() {
    _initialScale = _transform->LocalScale();
    _currentScale = _initialScale;
    _currentSliderValueBasedOnObjectScale = _sliderHandler->initialSliderValue;
}

void ScaleWithSlider::Apply(float value) {
    _currentScale = Map(*_sliderHandler, value, _mintargetScale, _maxtargetScale);
    tween::Scale(_transform, _currentScale, _scaleDuration).Ease(tween::OutQuad);
}
