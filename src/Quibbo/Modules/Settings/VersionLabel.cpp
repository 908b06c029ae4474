#include "Quibbo/Modules/Settings/VersionLabel.h"

#include "Quibbo/Modules/Localization/LocalizedText.h"
#include "Quibbo/Modules/Settings/SettingsHandler.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace Quibbo {

void VersionLabel::Awake() {
    // A localised label keeps the version after its text through language changes.
    if (auto* localized = GetObject().GetComponent<Modules::Localization::LocalizedText>()) {
        localized->suffix = SettingsHandler::AppVersion();
        localized->Refresh();
    } else if (auto* text = GetObject().GetComponent<engine::Text>()) {
        text->text = SettingsHandler::AppVersion();
    }
}

}  // namespace Quibbo
