/*
 * Exposes the jump range and landing offset as described fields; occupancy, cell and position stay
 * out as run-time state.
 */
#include "BexaBase/GameTemplates/JumpOnPlatform/StandardJumpPlatform.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

void StandardJumpPlatform::Describe(engine::Type<StandardJumpPlatform>& type) {
    type.Field("_validJumpRange", &StandardJumpPlatform::_validJumpRange)
        .Field("_platformOffset", &StandardJumpPlatform::_platformOffset);
}

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
