#pragma once
// The climbing game's cue: the hint hand taps on a platform the character can jump to while the child waits.

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

class JumpCharacter;

/// Shows the hand at once and then whenever the character has stood still for `idleSeconds`, on the highest
/// platform it may jump to, `aimOffset` above the platform's place; a jump hides it, and the end of the game too.
class JumpHint : public engine::Component {
public:
    static void Describe(engine::Type<JumpHint>& type);

    engine::Handle<GameUtils::HandTutorialHandler> hand;
    engine::Handle<JumpCharacter> character;
    /// Moved to where the hand taps.
    engine::Handle<engine::Transform> spot;
    float idleSeconds = 4;
    glm::vec3 aimOffset{0};

protected:
    void Update() override;

private:
    /// Where the hand should tap now, or false when there is no jump to show.
    bool Aim(glm::vec3& at) const;

    float waited_ = 0;
    bool shown_ = false;
    bool first_ = true;
};

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
