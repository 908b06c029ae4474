#pragma once
// Puts one string-table entry, in the current language and its font, into the Text beside it.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {
class Text;
}

namespace Quibbo::Modules::Localization {

/// Keeps the object's Text in the current language: text, font and, for right-to-left languages, mirrored alignment.
class LocalizedText : public engine::Component {
public:
    static void Describe(engine::Type<LocalizedText>& type) {
        type.Field("key", &LocalizedText::key)
            .Field("fallback", &LocalizedText::fallback)
            .Field("suffix", &LocalizedText::suffix)
            .Field("languageFont", &LocalizedText::languageFont)
            .Field("mirrorForRightToLeft", &LocalizedText::mirrorForRightToLeft)
            .Operation("SetKey", &LocalizedText::SetKey)
            .Operation("Refresh", &LocalizedText::Refresh);
    }

    void SetKey(std::string value);
    /// Writes the current language's text (and font) into the Text.
    void Refresh();

    std::string key;
    std::string fallback;
    std::string suffix;                // shown after the text and a blank (a version number, a count)
    bool languageFont = true;          // take the language's font from the font table
    bool mirrorForRightToLeft = true;  // a left-aligned text aligns right in a right-to-left language

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Capture(const engine::Text& text);

    bool captured_ = false;
    engine::Alignment designAlignment_ = engine::Alignment::MiddleCenter;
};

}  // namespace Quibbo::Modules::Localization
