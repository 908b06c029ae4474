/*
 * Serves texts and fonts for the current language from tables that are loaded on first need and
 * again when the content changes. One shared state keeps the requested language, the tables and
 * the texts to refresh. The request is stored apart from the language served: each lookup checks
 * it against the table and falls back to the default language. SetLanguage refreshes the watched
 * texts that are active and enabled.
 */
#include "Quibbo/Modules/Localization/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Quibbo/Modules/Localization/LocalizedText.h"
#include "engine/data/Content.h"
#include "engine/data/TextAsset.h"
#include "engine/scene/Handle.h"
#include "engine/ui/FontAsset.h"
#include "platform/AppConfig.h"
#include "platform/Locale.h"
#include "platform/Log.h"

namespace Quibbo::Modules::Localization {
namespace {

// Matched exactly, so a code must be in lower case and without a region.
constexpr std::array kRightToLeftLanguages{"ar", "fa", "he", "ur"};

// The tables of one content folder; loaded again when the content changes.
struct Tables {
    // Compared together with the folder, so that the same content object with another folder also
    // causes a reload.
    const engine::Content* content = nullptr;
    std::filesystem::path folder;
    std::optional<StringTable> strings;
    std::optional<FontTable> fonts;
};

struct State {
    // The system's language applies until SetLanguage is called.
    std::string requested = platform::SystemLocale().language;
    Tables tables;
    std::vector<engine::Handle<LocalizedText>> watched;
};

// A local static is built on first use, so callers do not depend on the order in which globals are
// initialised.
State& Shared() {
    static State state;
    return state;
}

// A missing table and a broken one both give nullopt, each with its own warning.
template <class T>
std::optional<T> LoadTable(engine::Content& content, std::string_view name) {
    std::string error;
    auto asset = content.Find<engine::TextAsset>(name, &error);
    if (!asset) {
        platform::Warning("localisation: no table {}: {}", name, error);
        return std::nullopt;
    }
    auto table = T::Parse(asset->Text(), &error);
    if (!table) platform::Warning("localisation: table {} is broken: {}", name, error);
    return table;
}

Tables& CurrentTables() {
    Tables& tables = Shared().tables;
    if (!engine::Content::Exists()) {
        tables = {};
        return tables;
    }
    engine::Content& content = engine::Content::Current();
    if (tables.content != &content || tables.folder != content.Folder()) {
        tables = {};
        // Recorded before loading, so a table that fails is not tried again, with a new warning,
        // at every lookup; it stays empty until the content changes.
        tables.content = &content;
        tables.folder = content.Folder();
        tables.strings = LoadTable<StringTable>(content, LocalizationManager::kMainTable);
        tables.fonts = LoadTable<FontTable>(content, LocalizationManager::kFontTable);
    }
    return tables;
}

}  // namespace

// Three steps: the current language, then the default language inside TextIn, then fallbackString.
// An empty translation counts as missing.
std::string LocalizationManager::GetLocalizedText(std::string_view key, std::string_view fallbackString) {
    std::string text = TextIn(key, CurrentLanguage());
    return text.empty() ? std::string(fallbackString) : text;
}

std::string LocalizationManager::TextIn(std::string_view key, std::string_view language) {
    const StringTable* table = Table();
    if (!table) return {};
    std::string text = table->Find(key, language);
    return text.empty() ? table->Find(key, kDefaultLanguage) : text;
}

const std::string& LocalizationManager::RequestedLanguage() { return Shared().requested; }

// If "fr" is requested but the table lacks it, the default is served while the request stays, so
// content loaded later that has "fr" serves it without another call.
std::string LocalizationManager::CurrentLanguage() {
    const StringTable* table = Table();
    const std::string& requested = Shared().requested;
    return table && table->HasLanguage(requested) ? requested : std::string(kDefaultLanguage);
}

void LocalizationManager::SetLanguage(std::string_view code) {
    State& state = Shared();
    state.requested = platform::IsLanguageCode(code) ? platform::AsciiLower(code) : std::string(kDefaultLanguage);
    // A copy: refreshing may enable or destroy other texts.
    std::erase_if(state.watched, [](const auto& text) { return !text; });
    const auto watched = state.watched;
    // Each handle is tested again on its turn, because an earlier Refresh may have destroyed or
    // disabled that text.
    for (const auto& text : watched)
        if (text && text->IsActiveAndEnabled()) text->Refresh();
}

void LocalizationManager::Configure(const platform::AppConfig& config) {
    SetLanguage(config.language.empty() ? platform::SystemLocale().language : config.language);
}

bool LocalizationManager::IsRightToLeft(std::string_view code) {
    return std::find(kRightToLeftLanguages.begin(), kRightToLeftLanguages.end(), code) != kRightToLeftLanguages.end();
}

// Tries the language's own font, then the default language's. A font that is listed but does not
// load is warned about and passed over; null means neither was found.
std::shared_ptr<const engine::FontAsset> LocalizationManager::FontFor(std::string_view language) {
    const FontTable* fonts = Fonts();
    if (!fonts) return nullptr;
    for (std::string_view code : {language, kDefaultLanguage}) {
        const std::string name = fonts->Find(code);
        if (name.empty()) continue;
        std::string error;
        if (auto font = engine::Content::Current().Find<engine::FontAsset>(name, &error)) return font;
        platform::Warning("localisation: the font {} of {} does not load: {}", name, code, error);
    }
    return nullptr;
}

// The pointer leads into the shared tables, so use it at once: a later lookup after a content
// change replaces them.
const StringTable* LocalizationManager::Table() {
    auto& strings = CurrentTables().strings;
    return strings ? &*strings : nullptr;
}

const FontTable* LocalizationManager::Fonts() {
    auto& fonts = CurrentTables().fonts;
    return fonts ? &*fonts : nullptr;
}

void LocalizationManager::Watch(LocalizedText& text) {
    auto& watched = Shared().watched;
    // Removes dead handles and any earlier entry for this text, so watching twice still refreshes
    // it once.
    std::erase_if(watched, [&](const auto& h) { return h.TryGet() == nullptr || h.TryGet() == &text; });
    watched.emplace_back(text);
}

// May be called during SetLanguage's refresh, since that loop walks a copy of the list.
void LocalizationManager::Unwatch(LocalizedText& text) {
    std::erase_if(Shared().watched, [&](const auto& h) { return h.TryGet() == nullptr || h.TryGet() == &text; });
}

}  // namespace Quibbo::Modules::Localization
