/*
 * Adds the manager, the box and the picture loaders to the engine's type registry under dotted
 * names.
 */
#include "BexaBase/GameTemplates/Matching/Register.h"

#include "BexaBase/GameTemplates/Matching/MatchingGameBox.h"
#include "BexaBase/GameTemplates/Matching/MatchingGameTypeLoader.h"
#include "BexaBase/GameTemplates/Matching/MatchingMiniGame.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Matching {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.Matching.";
    r.Add<MatchingMiniGame>(space + "MatchingMiniGame");
    r.Add<MatchingGameBox>(space + "MatchingGameBox");
    // Abstract, but added too: both loaders below name it as their base in `Describe` and take its
    // background sprite field from there.
    r.Add<MatchingGameTypeLoader>(space + "MatchingGameTypeLoader");
    r.Add<MatchingGameType1To1>(space + "MatchingGameType1To1");
    r.Add<MatchingGameTypeSame>(space + "MatchingGameTypeSame");
}

}  // namespace BexaBase::GameTemplates::Matching
