/*
 * Enters the utility components in the engine's registry, each under a text name made of one
 * shared prefix and its class name. The names are plain strings beside the C++ types, so renaming
 * a class leaves its registered name as it was until the string is changed too.
 */
#include "BexaBase/GameTemplates/Utilities/Register.h"

#include "BexaBase/GameTemplates/Utilities/A2BTrail.h"
#include "BexaBase/GameTemplates/Utilities/ActiveEyeControl.h"
#include "BexaBase/GameTemplates/Utilities/LockCameraAtPosition.h"
#include "BexaBase/GameTemplates/Utilities/PlayArea.h"
#include "BexaBase/GameTemplates/Utilities/RestrictMovement.h"
#include "BexaBase/GameTemplates/Utilities/ScreenFit.h"
#include "BexaBase/GameTemplates/Utilities/SpriteMaskManager.h"
#include "BexaBase/GameTemplates/Utilities/WorldSpaceLayoutGroup.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Utilities {

void Register() {
    auto& r = engine::Registry::Instance();
    // Ends in a dot because the class name is joined straight on, giving for example
    // "BexaBase.GameTemplates.Utilities.PlayArea".
    const std::string space = "BexaBase.GameTemplates.Utilities.";
    r.Add<AnchorToSide>(space + "AnchorToSide");
    r.Add<AutoScale>(space + "AutoScale");
    r.Add<DestroyOutOfScreenObject>(space + "DestroyOutOfScreenObject");
    r.Add<LockCameraAtPosition>(space + "LockCameraAtPosition");
    r.Add<RestrictMovement>(space + "RestrictMovement");
    r.Add<SpriteMaskManager>(space + "SpriteMaskManager");
    r.Add<PlayArea>(space + "PlayArea");
    // The shared base of the row and the column below, whose Describe functions refer to it
    // through Base; its own constructor is protected.
    r.Add<WorldSpaceLayoutGroup>(space + "WorldSpaceLayoutGroup");
    r.Add<WorldSpaceHorizontalLayoutGroup>(space + "WorldSpaceHorizontalLayoutGroup");
    r.Add<WorldSpaceVerticalLayoutGroup>(space + "WorldSpaceVerticalLayoutGroup");
    r.Add<A2BTrail>(space + "A2BTrail");
    r.Add<ApplySprites>(space + "ApplySprites");
    r.Add<ActiveEyeControl>(space + "ActiveEyeControl");
}

}  // namespace BexaBase::GameTemplates::Utilities
