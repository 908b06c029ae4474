/*
 * Ties the racers of one race together and starts them at once. Awake gives each racer a handle
 * back to this manager, through which the racers read the tutorial settings, compare their jumps
 * with the child's and raise the end event.
 */
#include "BexaBase/GameTemplates/Racing/CharacterRacingManager.h"

#include "BexaBase/GameTemplates/Racing/RacingCharacterController.h"

namespace BexaBase::GameTemplates::Racing {

void CharacterRacingManager::Describe(engine::Type<CharacterRacingManager>& type) {
    type.Field("_characters", &CharacterRacingManager::_characters)
        .Field("ShowTutorial", &CharacterRacingManager::ShowTutorial)
        .Field("HandTutorial", &CharacterRacingManager::HandTutorial)
        .Field("OnGameComplete", &CharacterRacingManager::OnGameComplete)
        .Operation("StartRace", &CharacterRacingManager::StartRace);
}

void CharacterRacingManager::Awake() {
    for (const auto& character : _characters) {
        // Empty entries are passed over, here and in StartRace.
        if (!character) continue;
        character->SetCharacterManager(engine::Handle<CharacterRacingManager>(this));
        if (character->IsPlayer) PlayerCharacter = character;
    }
}

void CharacterRacingManager::StartRace() {
    for (const auto& character : _characters)
        if (character) character->StartRace();
}

}  // namespace BexaBase::GameTemplates::Racing
