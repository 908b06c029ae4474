#pragma once
// The localisation preview: every key of the string table, its text and font in every language side by side.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Quibbo/Modules/Localization/StringTable.h"
#include "engine/data/TextAsset.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace Quibbo::Modules::Localization {

/// One row a language under `content`, made from `localizedTextTemplate` (child 0 the language's name, child 1 the
/// text); the drop-down lists the table's keys and `OnValueChange` shows the chosen one in every row.
class LocalizationTest : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationTest>& type) {
        type.Field("mainTable", &LocalizationTest::mainTable)
            .Field("dropdown", &LocalizationTest::dropdown)
            .Field("localizedTextTemplate", &LocalizationTest::localizedTextTemplate)
            .Field("content", &LocalizationTest::content)
            .Field("keys", &LocalizationTest::keys)
            .Operation("OnValueChange", &LocalizationTest::OnValueChange);
    }

    /// Shows key `value` of the drop-down in every language's row, in that language's font.
    void OnValueChange(int value);

    std::shared_ptr<const engine::TextAsset> mainTable;
    engine::Handle<engine::Dropdown> dropdown;
    engine::Handle<engine::Object> localizedTextTemplate;
    engine::Handle<engine::Transform> content;
    std::vector<std::string> keys;

protected:
    void Start() override;

private:
    /// Sets the font of `language` on a row's name and text; a language the font table lacks leaves them.
    void ShowFont(engine::Transform& row, const std::string& language);
    /// Sets the text of `key` in `language` (or English) on a row; an entry with no text leaves it.
    void ShowText(engine::Transform& row, const std::string& key, const std::string& language);

    /// Once laid out, shrinks a row's text until it fits its rect: some entries are whole sentences.
    engine::Routine Fit(engine::Handle<engine::Text> text, int designSize);

    std::optional<StringTable> table_;
    std::map<uint64_t, int> designSizes_;  // each row text's size as the template gives it, by its Id
};

}  // namespace Quibbo::Modules::Localization
