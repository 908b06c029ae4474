#pragma once
// The settings button that reopens the privacy choices.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Quibbo::Initializer {

/// Shown only when privacy options are offered and the consent form was shown once. After the form closes, the
/// consent is read again before anything that depends on it starts.
class UmpPrivacyButton : public engine::Component {
public:
    static constexpr const char* IS_CONSENT_SHOWN_KEY = "IS_CONSENT_SHOWN_KEY";

    static void Describe(engine::Type<UmpPrivacyButton>& type) {
        type.Operation("ShowPrivacyOptionsForm", &UmpPrivacyButton::ShowPrivacyOptionsForm);
    }

    void ShowPrivacyOptionsForm();
    /// Interactable exactly when the consent service offers privacy options.
    void UpdateInteractable();

    engine::Handle<engine::Button> privacyButton;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Quibbo::Initializer
