/*
 * Adds the template table entry, the standard platform, the manager, the character and the hint to
 * the engine's type registry under dotted names.
 */
#include "BexaBase/GameTemplates/JumpOnPlatform/Register.h"

#include "BexaBase/GameTemplates/JumpOnPlatform/JumpCharacter.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpHint.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpOnPlatformManager.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/StandardJumpPlatform.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

void Register() {
    auto& r = engine::Registry::Instance();
    // The trailing dot matters because class names are appended directly: the hint becomes
    // `BexaBase.GameTemplates.JumpOnPlatform.JumpHint`.
    const std::string space = "BexaBase.GameTemplates.JumpOnPlatform.";
    r.Add<PlatformTemplate>(space + "PlatformTemplate");
    r.Add<StandardJumpPlatform>(space + "StandardJumpPlatform");
    r.Add<JumpOnPlatformManager>(space + "JumpOnPlatformManager");
    r.Add<JumpCharacter>(space + "JumpCharacter");
    r.Add<JumpHint>(space + "JumpHint");
}

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
