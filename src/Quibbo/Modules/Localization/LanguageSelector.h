#pragma once
// Lets buttons choose the app's language: bind a click to SetLanguage with the language's code.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace Quibbo::Modules::Localization {

/// Switches the language live; every enabled LocalizedText follows at once.
class LanguageSelector : public engine::Component {
public:
    static void Describe(engine::Type<LanguageSelector>& type) {
        type.Field("onLanguageChanged", &LanguageSelector::onLanguageChanged)
            .Operation("SetLanguage", &LanguageSelector::SetLanguage);
    }

    void SetLanguage(std::string code);

    /// Raised with the language now served (an unknown code serves English).
    engine::EventList<std::string> onLanguageChanged;
};

}  // namespace Quibbo::Modules::Localization
