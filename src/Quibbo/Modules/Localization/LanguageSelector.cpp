/*
 * Hands the code to LocalizationManager, then reports the language actually in use, which may
 * differ from the request.
 */
#include "Quibbo/Modules/Localization/LanguageSelector.h"

#include "Quibbo/Modules/Localization/LocalizationManager.h"

namespace Quibbo::Modules::Localization {

void LanguageSelector::SetLanguage(std::string code) {
    LocalizationManager::SetLanguage(code);
    onLanguageChanged.Raise(LocalizationManager::CurrentLanguage());
}

}  // namespace Quibbo::Modules::Localization
