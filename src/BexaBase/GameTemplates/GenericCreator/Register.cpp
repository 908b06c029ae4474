/*
 * Adds the creator's option records, parts, buttons and components to the engine's registry, each
 * under its class name behind a common dotted prefix. Records come before the parts that hold
 * them, and a base before the types that name it in their Describe.
 */
#include "BexaBase/GameTemplates/GenericCreator/Register.h"

#include "BexaBase/GameTemplates/GenericCreator/CharacterEyeFollow.h"
#include "BexaBase/GameTemplates/GenericCreator/CreatorButtons.h"
#include "BexaBase/GameTemplates/GenericCreator/GenericCreator.h"
#include "BexaBase/GameTemplates/GenericCreator/GenericParts.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::GenericCreator {

void Register() {
    auto& r = engine::Registry::Instance();
    const std::string space = "BexaBase.GameTemplates.GenericCreator.";
    r.Add<SceneObjectPartOption>(space + "SceneObjectPartOption");
    r.Add<SpritePartOption>(space + "SpritePartOption");
    r.Add<SpriteMultiplePartOption>(space + "SpriteMultiplePartOption");
    r.Add<SpriteGroup>(space + "SpriteGroup");
    r.Add<IGenericPart>(space + "IGenericPart");
    // The three part kinds derive from the template GenericCreationPartOf, which has no Describe
    // and no entry of its own; they name IGenericPart as their base directly.
    r.Add<GenericCreationPart_SceneObject>(space + "GenericCreationPart_SceneObject");
    r.Add<GenericCreationPart_Sprite>(space + "GenericCreationPart_Sprite");
    r.Add<GenericCreationPart_SpriteMultiple>(space + "GenericCreationPart_SpriteMultiple");
    r.Add<CreatorItemButton>(space + "CreatorItemButton");
    r.Add<CategoryItemGenericCreator>(space + "CategoryItemGenericCreator");
    r.Add<PartItemGenericCreator>(space + "PartItemGenericCreator");
    r.Add<GenericCreator>(space + "GenericCreator");
    r.Add<CharacterEyeFollow>(space + "CharacterEyeFollow");
}

}  // namespace BexaBase::GameTemplates::GenericCreator
