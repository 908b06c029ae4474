#pragma once
// A button that names one language in that language and its own font, and chooses it when clicked.

#include <string>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Quibbo::Modules::Localization {

/// Labels its child Text with the language's own name; the chosen language's button shows in full colour.
class LanguageButton : public engine::Component {
public:
    static void Describe(engine::Type<LanguageButton>& type) {
        type.Field("language", &LanguageButton::language)
            .Field("idleTint", &LanguageButton::idleTint)
            .Operation("Choose", &LanguageButton::Choose);
    }

    void Choose();

    std::string language = "en";
    glm::vec4 idleTint{0.7f, 0.7f, 0.7f, 1};  // on the Image of a button whose language is not the current one

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Quibbo::Modules::Localization
