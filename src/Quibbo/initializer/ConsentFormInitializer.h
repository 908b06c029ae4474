#pragma once
// The consent module: asks the consent service whether a form is needed and waits while it is answered.

#include <functional>
#include <optional>
#include <string>

#include "Quibbo/initializer/ModuleInitializerSingleton.h"
#include "platform/services/Consent.h"

namespace Quibbo::Initializer {

/// Stands aside in the regional mode. The wait while a person reads the form is unbounded; an error from the form
/// ends the module as a failure, so the modules behind it still start.
class ConsentFormInitializer : public ModuleInitializerSingleton<ConsentFormInitializer> {
public:
    static constexpr const char* IS_CONSENT_SHOWN_KEY = "IS_CONSENT_SHOWN_KEY";

    static void Describe(engine::Type<ConsentFormInitializer>& type) { type.Base<ModuleInitializer>(); }

    void Initialize(Action onSuccess, Action onFailure) override;

    /// The consent service's answer, taken when the form was dismissed.
    bool CanRequestAds = false;
    bool IsConsentShown() const { return isConsentShown_; }
    void SetConsentShown(bool value);
    /// Reads the service's answer again (after the privacy options were changed).
    void RefreshCanRequestAds();

    /// Told after the privacy-options form closed and the answer was read again (the ad start-up hooks in here).
    inline static std::function<void()> onPrivacyOptionsClosed;

private:
    engine::Routine ConsentRoutine(Action onSuccess, Action onFailure);
    void OnConsentInfoUpdated(platform::services::ServiceError error);
    void OnFormDismissed(platform::services::ServiceError error);

    double startTime_ = 0;
    bool isConsentShown_ = false;
    std::optional<std::string> formError_;
};

}  // namespace Quibbo::Initializer
