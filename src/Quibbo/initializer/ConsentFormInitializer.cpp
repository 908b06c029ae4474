/*
 * Runs the consent step of start-up: it asks the consent service for its current information, lets
 * it show a form if one is required, and reports success or failure to the caller. ConsentRoutine
 * waits on state that the service callbacks change: isConsentShown_ ends the first, timed wait,
 * and the initialized flag or formError_ ends the second, untimed one. In the regional mode none
 * of this runs and success is reported at once.
 */
#include "Quibbo/initializer/ConsentFormInitializer.h"

#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/Services.h"
#include "Quibbo/initializer/UmpPrivacyButton.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace Quibbo::Initializer {

namespace ps = platform::services;

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
constexpr const char* kFailure = "Consent Info failed to initialize. Reason: ";
}  // namespace

void ConsentFormInitializer::SetConsentShown(bool value) {
    // IsConsentShown answers from this member; the settings receive a copy as 1 or 0.
    isConsentShown_ = value;
    platform::Settings::Instance().SetInt(IS_CONSENT_SHOWN_KEY, value ? 1 : 0);
    platform::Settings::Instance().Save();
}

void ConsentFormInitializer::Initialize(Action onSuccess, Action onFailure) {
    startTime_ = Now();
    if (PluginManager::CountryIsRussia()) {
        if (onSuccess) onSuccess();
        platform::Log("Consent form turned off in russia - no admob to be shown.");
        return;
    }
    // An error left from an earlier attempt would end the second wait immediately.
    formError_.reset();
    StartRoutine(ConsentRoutine(std::move(onSuccess), std::move(onFailure)));
}

engine::Routine ConsentFormInitializer::ConsentRoutine(Action onSuccess, Action onFailure) {
    const engine::Handle<ConsentFormInitializer> self(this);
    Services::Consent().RequestInfoUpdate(false, [self](ps::ServiceError error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
    // The time limit covers only the stretch up to the form request, counted from startTime_ in
    // Initialize.
    const engine::Wait shown =
        engine::Until([this] { return IsConsentShown() || Now() - startTime_ > TimeoutInSeconds; });
    co_await shown;
    // Tells which condition ended the wait; if the flag arrived in time or together with the
    // limit, the routine goes on.
    if (!IsConsentShown()) {
        OnFailure(std::string(kFailure) + "Timeout", std::move(onFailure));
        co_return;
    }
    const engine::Wait answered = engine::Until([this] { return IsInitialized() || formError_.has_value(); });
    co_await answered;
    if (!IsInitialized()) {
        // formError_ is set here: the wait ended without initialization, so the error was the
        // condition that ended it.
        OnFailure(kFailure + *formError_, std::move(onFailure));
        co_return;
    }
    OnSuccess([onSuccess] {
        if (onSuccess) onSuccess();
        platform::Log("Consent Info initialized successfully.");
    });
}

void ConsentFormInitializer::OnConsentInfoUpdated(ps::ServiceError error) {
    platform::Log("OnConsentInfoUpdated");
    // Sets no flag, so the routine learns of this error through its time limit.
    if (error) {
        platform::Error("{}", *error);
        return;
    }
    auto& consent = Services::Consent();
    const engine::Handle<ConsentFormInitializer> self(this);
    consent.LoadAndShowFormIfRequired([self](ps::ServiceError dismissError) {
        if (self) self->OnFormDismissed(std::move(dismissError));
    });
    platform::Log("OnConsentInfoUpdated 2 : {}", BoolText(consent.CanRequestAds()));
    platform::Log("Status 2 : {}", ps::ConsentStatusName(consent.Status()));
    // Ends the timed wait once the form has been requested, whether or not it has been dismissed
    // yet.
    SetConsentShown(true);
}

void ConsentFormInitializer::OnFormDismissed(ps::ServiceError error) {
    platform::Log("Load and Show ConsentForm");
    if (error) {
        platform::Error("{}", *error);
        formError_ = *error;
        return;
    }
    auto& consent = Services::Consent();
    platform::Log("OnConsentInfoUpdated 1 : {}", BoolText(consent.CanRequestAds()));
    platform::Log("Status 1 : {}", ps::ConsentStatusName(consent.Status()));
    // Stored before SetInitialized, so whoever waits for that flag finds the new answer.
    CanRequestAds = consent.CanRequestAds();
    SetInitialized(true);
    if (auto* button = FindComponent<UmpPrivacyButton>()) button->UpdateInteractable();
}

void ConsentFormInitializer::RefreshCanRequestAds() { CanRequestAds = Services::Consent().CanRequestAds(); }

}  // namespace Quibbo::Initializer
