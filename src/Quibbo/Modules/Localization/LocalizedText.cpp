/*
 * Writes a table entry into the Text on the same object when enabled, and again whenever Refresh
 * is called. The text and alignment set in the scene are captured once, before the first write,
 * because Refresh overwrites both. LocalizationManager watches the component from OnEnable to
 * OnDisable.
 */
#include "Quibbo/Modules/Localization/LocalizedText.h"

#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace Quibbo::Modules::Localization {
namespace {

// The same row of the box, from the other side.
engine::Alignment Mirrored(engine::Alignment a) {
    using engine::Alignment;
    switch (a) {
        case Alignment::UpperLeft:
            return Alignment::UpperRight;
        case Alignment::UpperRight:
            return Alignment::UpperLeft;
        case Alignment::MiddleLeft:
            return Alignment::MiddleRight;
        case Alignment::MiddleRight:
            return Alignment::MiddleLeft;
        case Alignment::LowerLeft:
            return Alignment::LowerRight;
        case Alignment::LowerRight:
            return Alignment::LowerLeft;
        default:
            return a;
    }
}

}  // namespace

// While disabled only the key is stored, and OnEnable shows it later. The fallback does not change
// with the key.
void LocalizedText::SetKey(std::string value) {
    key = std::move(value);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
    auto* text = GetObject().GetComponent<engine::Text>();
    if (!text) throw std::runtime_error("LocalizedText needs a Text on the same object");
    Capture(*text);
    const std::string language = LocalizationManager::CurrentLanguage();
    text->text = LocalizationManager::GetLocalizedText(key, fallback.empty() ? text->text : fallback);
    if (!suffix.empty()) text->text += " " + suffix;
    if (languageFont)
        if (auto font = LocalizationManager::FontFor(language)) text->font = std::move(font);
    const bool mirror = mirrorForRightToLeft && LocalizationManager::IsRightToLeft(language);
    // Worked out from the captured alignment, not the present one: a second Refresh in a
    // right-to-left language would otherwise turn MiddleRight back into MiddleLeft.
    text->alignment = mirror ? Mirrored(designAlignment_) : designAlignment_;
}

void LocalizedText::Capture(const engine::Text& text) {
    if (captured_) return;
    captured_ = true;
    designAlignment_ = text.alignment;
    if (fallback.empty()) fallback = text.text;  // the text placed in the scene is the default
}

void LocalizedText::Awake() {
    if (auto* text = GetObject().GetComponent<engine::Text>()) Capture(*text);
}

void LocalizedText::OnEnable() {
    LocalizationManager::Watch(*this);
    // Language changes and new keys that came while disabled were not shown, so the text is
    // brought up to date here.
    Refresh();
}

void LocalizedText::OnDisable() { LocalizationManager::Unwatch(*this); }

void LocalizedText::OnDestroy() { LocalizationManager::Unwatch(*this); }

}  // namespace Quibbo::Modules::Localization
