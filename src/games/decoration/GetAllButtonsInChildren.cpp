/*
 * Start hooks a listener to each button below this object, inactive ones included; a press shows
 * the finishing object and plays the tap sound.
 */
#include "games/decoration/GetAllButtonsInChildren.h"

#include "SceneKit/EffectSound.h"
#include "engine/ui/Button.h"

void GetAllButtonsInChildren::Start() {
    engine::Handle<GetAllButtonsInChildren> self(this);
    for (auto* button : GetObject().GetComponentsInChildren<engine::Button>(true))
        button->onClick.AddListener([self] {
            // The button may outlive this component, so the handle is tested at each press.
            if (!self) return;
            if (self->gameComplete) self->gameComplete->SetActive(true);
            SceneKit::PlayEffectSound(self->tapSound);
        });
}
