#pragma once
// The race: its racers, the child's among them, the optional first-jump tutorial and the end of the game.

#include <vector>

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Racing {

class RacingCharacterController;

/// Before the first frame it hands itself to every racer and takes the child's (the last marked, when several are);
/// `StartRace` sets them all running. `OnGameComplete` is raised when the child's racer finishes.
class CharacterRacingManager : public engine::Component {
public:
    static void Describe(engine::Type<CharacterRacingManager>& type);

    void StartRace();

    std::vector<engine::Handle<RacingCharacterController>> _characters;
    bool ShowTutorial = false;
    engine::Handle<GameUtils::HandTutorialHandler> HandTutorial;
    engine::Handle<RacingCharacterController> PlayerCharacter;
    engine::EventList<> OnGameComplete;

protected:
    void Awake() override;
};

}  // namespace BexaBase::GameTemplates::Racing
