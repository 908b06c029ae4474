/*
 * Sets the label once at Start and checks the tint every frame, so the button follows a language
 * change from any source without listening for one.
 */
#include "Quibbo/Modules/Localization/LanguageButton.h"

#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quibbo::Modules::Localization {

void LanguageButton::Choose() { LocalizationManager::SetLanguage(language); }

void LanguageButton::Start() {
    auto* label = GetObject().GetComponentInChildren<engine::Text>();
    if (!label) return;
    // The bare code stays as the label when there is no table or it does not list this language.
    label->text = language;
    if (const StringTable* table = LocalizationManager::Table())
        for (const auto& known : table->Languages())
            if (known.code == language) label->text = known.name;
    if (auto font = LocalizationManager::FontFor(language)) label->font = std::move(font);
}

void LanguageButton::LateUpdate() {
    if (auto* image = GetObject().GetComponent<engine::Image>()) {
        const bool chosen = LocalizationManager::CurrentLanguage() == language;
        image->color = chosen ? glm::vec4(1) : idleTint;
    }
}

}  // namespace Quibbo::Modules::Localization
