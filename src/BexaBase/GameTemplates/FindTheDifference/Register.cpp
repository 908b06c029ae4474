/*
 * Puts the find-the-difference game into the engine's registry under its full dotted name, which
 * is the string to look it up by.
 */
#include "BexaBase/GameTemplates/FindTheDifference/Register.h"

#include "BexaBase/GameTemplates/FindTheDifference/FindTheDifference.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::FindTheDifference {

void Register() {
    engine::Registry::Instance().Add<FindTheDifference>("BexaBase.GameTemplates.FindTheDifference.FindTheDifference");
}

}  // namespace BexaBase::GameTemplates::FindTheDifference
