/*
 * Connects a button to the consent service's privacy form. Awake finds the button, Start hooks up
 * the click and decides whether the object is shown, and each click opens the form, whose closing
 * callback refreshes the button, the consent state and then the listener in
 * ConsentFormInitializer.
 */
#include "Quibbo/initializer/UmpPrivacyButton.h"

#include <string>

#include "Quibbo/Modules/Analytics/AnalyticsHandler.h"
#include "Quibbo/initializer/ConsentFormInitializer.h"
#include "Quibbo/initializer/Services.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace Quibbo::Initializer {

namespace ps = platform::services;

namespace {
const std::string kStars(39, '*');
const std::string kDashes(48, '-');
bool OptionsRequired() { return Services::Consent().PrivacyOptions() == ps::PrivacyOptionsRequirement::Required; }
}  // namespace

void UmpPrivacyButton::Awake() {
    // Looked up on this component's own object, replacing any earlier value; the later uses allow
    // for there being none.
    privacyButton = engine::Handle<engine::Button>(GetObject().GetComponent<engine::Button>());
}

void UmpPrivacyButton::Start() {
    platform::Log("{}", kStars);
    if (privacyButton) privacyButton->onClick.AddListener([this] { ShowPrivacyOptionsForm(); });
    // Both conditions are read once, here. For the key only its presence counts, not the value
    // stored under it.
    GetObject().SetActive(OptionsRequired() && platform::Settings::Instance().HasKey(IS_CONSENT_SHOWN_KEY));
    platform::Log("{}", kDashes);
}

void UmpPrivacyButton::UpdateInteractable() {
    if (privacyButton) privacyButton->interactable = OptionsRequired();
}

void UmpPrivacyButton::ShowPrivacyOptionsForm() {
    platform::Log("{}", kStars);
    platform::Log("Showing privacy options form using button.");
    Analytics::AnalyticsHandler::LogEvent("settings_ump");
    // The form may outlast the button, so the callback holds a handle. If the button is gone, only
    // its own update is skipped; the consent refresh and the closing hook still run, as they also
    // do after an error.
    const engine::Handle<UmpPrivacyButton> self(this);
    Services::Consent().ShowPrivacyOptionsForm([self](ps::ServiceError error) {
        if (error) platform::Error("Error showing privacy options form with error: {}", *error);
        if (self) self->UpdateInteractable();
        // The answer may have changed: read it before anything starts on it.
        if (auto consent = ConsentFormInitializer::Instance()) consent->RefreshCanRequestAds();
        if (ConsentFormInitializer::onPrivacyOptionsClosed) ConsentFormInitializer::onPrivacyOptionsClosed();
    });
}

}  // namespace Quibbo::Initializer
