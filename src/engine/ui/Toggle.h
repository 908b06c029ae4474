#pragma once
// An on/off switch that shows or hides its graphic; toggles in one group are on one at a time.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
    /// Turns off every other live toggle of this group.
    void TurnOffOthers(const Toggle& on);

    bool allowSwitchOff = false;
};

class Toggle : public Component, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type) {
        type.Field("isOn", &Toggle::isOn)
            .Field("interactable", &Toggle::interactable)
            .Field("graphic", &Toggle::graphic)
            .Field("group", &Toggle::group)
            .Field("onValueChanged", &Toggle::onValueChanged)
            .Operation("SetIsOn", &Toggle::SetIsOn);
    }

    /// Raises onValueChanged only when the value changes.
    void SetIsOn(bool value);
    void OnPointerClick(PointerEvent& e) override;

    bool isOn = true;
    bool interactable = true;
    Handle<Object> graphic;
    Handle<ToggleGroup> group;
    EventList<bool> onValueChanged;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowGraphic();
};

}  // namespace engine
