/*
 * Start reads the preview's own string table, fills the drop-down with its keys and makes one row
 * per language; OnValueChange then rewrites those rows for the chosen key. Both go through
 * ShowFont and ShowText, and ShowText starts Fit to shrink a text that is too tall. Rows are
 * matched to languages by child position, so nothing may stand ahead of them under the content or
 * change their order.
 */
#include "Quibbo/Modules/Localization/LocalizationTest.h"

#include <stdexcept>

#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"

namespace Quibbo::Modules::Localization {
namespace {

constexpr int kNameLabel = 0;
constexpr int kTextLabel = 1;
constexpr int kSmallestSize = 20;
constexpr int kSizeStep = 2;

engine::Text* Label(engine::Transform& row, int child) {
    return child < row.ChildCount() ? row.Child(child).GetObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void LocalizationTest::Start() {
    if (!mainTable || !dropdown || !localizedTextTemplate || !content)
        throw std::logic_error("the preview needs its table, drop-down, row template and content");
    std::string error;
    table_ = StringTable::Parse(mainTable->Text(), &error);
    if (!table_) {
        // A broken table leaves table_ empty, which OnValueChange checks, so the preview stays
        // without rows instead of failing.
        platform::Warning("localisation preview: table {} is broken: {}", mainTable->Name(), error);
        return;
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(table_->Keys());
    keys = dropdown->options;

    for (const Language& language : table_->Languages()) {
        engine::Object& row = Instantiate(*localizedTextTemplate, &content.Get(), false);
        row.SetName(language.code);
        row.SetActive(true);
        engine::Transform& t = row.GetTransform();
        if (engine::Text* name = Label(t, kNameLabel)) name->text = language.name + ": ";
        if (engine::Text* text = Label(t, kTextLabel); text && LocalizationManager::IsRightToLeft(language.code))
            text->alignment = engine::Alignment::MiddleRight;
        // The names and texts of other scripts need their own font from the first frame, not only once a key
        // is chosen.
        ShowFont(t, language.code);
        if (!keys.empty()) ShowText(t, keys.front(), language.code);
    }
}

void LocalizationTest::OnValueChange(int value) {
    if (!table_ || value < 0 || value >= int(keys.size()) || !content) return;
    const std::string& key = keys[size_t(value)];
    const auto& languages = table_->Languages();
    for (int i = 0; i < int(languages.size()) && i < content->ChildCount(); ++i) {
        engine::Transform& row = content->Child(i);
        ShowFont(row, languages[size_t(i)].code);
        ShowText(row, key, languages[size_t(i)].code);
    }
}

void LocalizationTest::ShowFont(engine::Transform& row, const std::string& language) {
    const FontTable* fonts = LocalizationManager::Fonts();
    // FontFor falls back to the English font, so a language without an entry of its own must stop
    // here, or it would lose the template's font.
    if (!fonts || fonts->Find(language).empty()) return;
    auto font = LocalizationManager::FontFor(language);
    if (!font) return;
    for (int child : {kNameLabel, kTextLabel})
        if (engine::Text* label = Label(row, child)) label->font = font;
}

void LocalizationTest::ShowText(engine::Transform& row, const std::string& key, const std::string& language) {
    std::string text = table_->Find(key, language);
    if (text.empty()) text = table_->Find(key, LocalizationManager::kDefaultLanguage);
    if (text.empty()) return;
    engine::Text* label = Label(row, kTextLabel);
    if (!label) return;
    label->text = std::move(text);
    // The size is noted before Fit first touches it and put back for each key; otherwise a short
    // text after a long one would keep the shrunken size.
    auto found = designSizes_.find(label->Id());
    if (found == designSizes_.end()) found = designSizes_.emplace(label->Id(), label->fontSize).first;
    label->fontSize = found->second;
    StartRoutine(Fit(engine::Handle<engine::Text>(label), found->second));
}

engine::Routine LocalizationTest::Fit(engine::Handle<engine::Text> text, int designSize) {
    co_await engine::NextFrame();
    // The row may be destroyed during the wait, so the handle is tested only now.
    if (!text) co_return;
    const auto rect = text->LocalRect();
    if (!rect) co_return;
    // From 25 the sizes tried are 25, 23 and 21; 19 is below the limit, so a text still too tall
    // stays at 21. A design size under 20 is left alone.
    for (int size = designSize; size >= kSmallestSize; size -= kSizeStep) {
        text->fontSize = size;
        const engine::gfx::Texture* rendered = text->Rendered();
        if (!rendered || float(rendered->Height()) <= rect->size.y) break;
    }
}

}  // namespace Quibbo::Modules::Localization
