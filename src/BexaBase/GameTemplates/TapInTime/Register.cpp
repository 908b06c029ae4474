/*
 * Adds the tap-in-time types to the shared engine registry, each under the common prefix followed
 * by its class name.
 */
#include "BexaBase/GameTemplates/TapInTime/Register.h"

#include "BexaBase/GameTemplates/TapInTime/TapInTimeMiniGame.h"
#include "BexaBase/GameTemplates/TapInTime/TapInTimePanel.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::TapInTime {

// The difficulty struct is listed beside the components because the game's difficulties field is a
// list of it.
void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.TapInTime.";
    r.Add<TapInTimeDifficulty>(space + "TapInTimeDifficulty");
    r.Add<TapInTimeMiniGame>(space + "TapInTimeMiniGame");
    r.Add<TapInTimePanel>(space + "TapInTimePanel");
}

}  // namespace BexaBase::GameTemplates::TapInTime
