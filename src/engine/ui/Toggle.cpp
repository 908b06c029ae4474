#include "engine/ui/Toggle.h"

#include "engine/scene/World.h"
#include "engine/ui/FadeGroup.h"

namespace engine {

void ToggleGroup::TurnOffOthers(const Toggle& on) {
    for (Toggle* t : World::Current().FindComponents<Toggle>())
        if (t != &on && t->group.TryGet() == this && t->isOn) t->SetIsOn(false);
}

void Toggle::Awake() { ShowGraphic(); }

void Toggle::Start() {
    // A group starts with one toggle on at most: the first one on keeps it.
    if (isOn && group) group->TurnOffOthers(*this);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Object* g = graphic.TryGet()) g->SetActive(isOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowGraphic();
    if (isOn && group) group->TurnOffOthers(*this);
    onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!interactable || !FadeGroup::Of(GetObject()).interactable) return;
    // In a group that must keep one on, tapping the one that is on leaves it on.
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

}  // namespace engine
