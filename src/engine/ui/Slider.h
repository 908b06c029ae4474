#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider's rect.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    static void Describe(Type<Slider>& type) {
        type.Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("value", &Slider::value)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("interactable", &Slider::interactable)
            .Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Operation("SetValue", &Slider::SetValue);
    }

    /// Clamps (and rounds, for whole numbers); raises onValueChanged only when the value changes.
    void SetValue(float v);
    /// Where the value lies between the ends, 0..1.
    float Normalized() const;
    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    Handle<UIRect> fillRect;
    Handle<UIRect> handleRect;
    EventList<float> onValueChanged;

protected:
    void Start() override;

private:
    float Clamped(float v) const;
    void SetFromPointer(glm::vec2 screen);
    void ShowValue();
};

}  // namespace engine
