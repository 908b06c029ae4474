#pragma once
// Run-time texts: the string table in the current language, always with a fallback text from the caller.

#include <memory>
#include <string>
#include <string_view>

#include "Quibbo/Modules/Localization/StringTable.h"

namespace engine {
class FontAsset;
}
namespace platform {
struct AppConfig;
}

namespace Quibbo::Modules::Localization {

class LocalizedText;

/// The current language and the lookups in the string and font tables; tables load from the current content.
class LocalizationManager {
public:
    static constexpr std::string_view kMainTable = "localization/MainTable";
    static constexpr std::string_view kFontTable = "localization/FontTable";
    static constexpr std::string_view kDefaultLanguage = "en";

    /// The text of `key` in the current language, else in English, else `fallbackString`. Never fails: a missing
    /// key, a missing table or an empty entry all give the fallback.
    static std::string GetLocalizedText(std::string_view key, std::string_view fallbackString);
    /// The text of `key` in `language`, else in English; empty when neither has one.
    static std::string TextIn(std::string_view key, std::string_view language);

    /// The language asked for (configuration, system locale or a later choice), lower case.
    static const std::string& RequestedLanguage();
    /// The language the tables serve: the requested one when the table has it, else English.
    static std::string CurrentLanguage();
    /// Chooses the language and updates every live localised text at once.
    static void SetLanguage(std::string_view code);
    /// The language of the configuration, or of the system locale when it names none.
    static void Configure(const platform::AppConfig& config);
    static bool IsRightToLeft(std::string_view code);

    /// The font of `language` from the font table, else the English one; null when neither loads.
    static std::shared_ptr<const engine::FontAsset> FontFor(std::string_view language);
    /// The string table of the current content, or null (logged once) when it is missing or broken.
    static const StringTable* Table();
    static const FontTable* Fonts();

    /// Localised texts follow language changes while they are enabled.
    static void Watch(LocalizedText& text);
    static void Unwatch(LocalizedText& text);
};

}  // namespace Quibbo::Modules::Localization
