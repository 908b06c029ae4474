/*
 * Passes a character's taps to its listeners and its hole back to the manager, which opens and
 * closes AcceptInput as the character rises and sinks.
 */
#include "BexaBase/GameTemplates/WhackAMole/Character.h"

#include "BexaBase/GameTemplates/WhackAMole/WhackAMoleManager.h"

namespace BexaBase::GameTemplates::WhackAMole {

void Character::Describe(engine::Type<Character>& type) {
    type.Field("AcceptInput", &Character::AcceptInput)
        .Field("IsClicked", &Character::IsClicked)
        .Field("OnShow", &Character::OnShow)
        .Field("OnHide", &Character::OnHide)
        .Field("OnClick", &Character::OnClick)
        .Operation("OnTap", &Character::OnTap)
        .Operation("FreePosition", &Character::FreePosition);
}

void Character::OnTap() {
    if (!AcceptInput) return;
    IsClicked = true;
    OnClick.Raise();
}

void Character::FreePosition() {
    // A character that no manager has adopted has no hole to give back.
    if (Manager) Manager->FreePosition(PositionOccupied);
}

}  // namespace BexaBase::GameTemplates::WhackAMole
