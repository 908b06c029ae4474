/*
 * Adds the two component types to the engine's registry under full names written as strings, so
 * renaming a C++ class does not change them.
 */
#include "Quibbo/Modules/Localization/Register.h"

#include "Quibbo/Modules/Localization/LocalizationTest.h"
#include "Quibbo/Modules/Localization/LocalizedText.h"
#include "engine/data/Type.h"

namespace Quibbo::Modules::Localization {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<LocalizedText>("Quibbo.Modules.Localization.LocalizedText");
    registry.Add<LocalizationTest>("Quibbo.Modules.Localization.LocalizationTest");
}

}  // namespace Quibbo::Modules::Localization
