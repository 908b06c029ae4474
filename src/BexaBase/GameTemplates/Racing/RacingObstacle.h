#pragma once
// An obstacle on the race track, for the racers whose lane it stands in.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Racing {

class RacingCharacterController;

/// The ranges are offsets along x from the obstacle: where a racer's jump window opens (`JumpRange`, negative is
/// before it), where a racer that has not jumped is stopped (`HitRange`) and where a jump lands (`EndRange`).
class RacingObstacle : public engine::Component {
public:
    static void Describe(engine::Type<RacingObstacle>& type) {
        type.Field("CharacterList", &RacingObstacle::CharacterList)
            .Field("JumpRange", &RacingObstacle::JumpRange)
            .Field("HitRange", &RacingObstacle::HitRange)
            .Field("EndRange", &RacingObstacle::EndRange);
    }

    std::vector<engine::Handle<RacingCharacterController>> CharacterList;
    float JumpRange = -2, HitRange = -0.5f, EndRange = 2;
};

}  // namespace BexaBase::GameTemplates::Racing
