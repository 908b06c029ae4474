/*
 * Enters this module's four component classes in the engine's registry under fixed names, the snow
 * ones under their own namespace.
 */
#include "Quibbo/Modules/TouchFeedback/Register.h"

#include "Quibbo/Modules/TouchFeedback/ChristmasSnow.h"
#include "Quibbo/Modules/TouchFeedback/ScreenParticles.h"
#include "Quibbo/Modules/TouchFeedback/TouchFeedbackHandler.h"

namespace Quibbo::Modules::TouchFeedback {

void Register() {
    auto& registry = engine::Registry::Instance();
    // The names are written out by hand, so renaming or moving a class leaves its registered name
    // unchanged.
    registry.Add<Scripts::ScreenParticles>("Quibbo.Modules.TouchFeedback.Scripts.ScreenParticles");
    registry.Add<Scripts::TouchFeedbackHandler>("Quibbo.Modules.TouchFeedback.Scripts.TouchFeedbackHandler");
    registry.Add<ChristmasSnowHandler::ChristmasSnowHandler>(
        "Quibbo.Modules.ChristmasSnowHandler.ChristmasSnowHandler");
    registry.Add<ChristmasSnowHandler::ChristmasSnowObject>("Quibbo.Modules.ChristmasSnowHandler.ChristmasSnowObject");
}

}  // namespace Quibbo::Modules::TouchFeedback
