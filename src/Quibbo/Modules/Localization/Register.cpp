#include "Quibbo/Modules/Localization/Register.h"

#include "Quibbo/Modules/Localization/LanguageButton.h"
#include "Quibbo/Modules/Localization/LanguageSelector.h"
#include "Quibbo/Modules/Localization/LocalizedText.h"
#include "engine/data/Type.h"

namespace Quibbo::Modules::Localization {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<LocalizedText>("Quibbo.Modules.Localization.LocalizedText");
    registry.Add<LanguageButton>("Quibbo.Modules.Localization.LanguageButton");
    registry.Add<LanguageSelector>("Quibbo.Modules.Localization.LanguageSelector");
}

}  // namespace Quibbo::Modules::Localization
