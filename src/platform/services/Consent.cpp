/*
 * Holds the consent status and decides when the app's form appears. RequestInfoUpdate has to come
 * first: until then the status is Unknown, so LoadAndShowFormIfRequired skips the form. Both ways
 * to the form meet in Show, which stores the answer.
 */
#include "platform/services/Consent.h"

#include "platform/Settings.h"

namespace platform::services {

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

LocalConsent::LocalConsent(bool formEnabled, Post post) : formEnabled_(formEnabled), post_(std::move(post)) {}

void LocalConsent::RequestInfoUpdate(bool, std::function<void(ServiceError)> done) {
    // The key's presence decides, not its value: a stored 0 ("no") also counts as Obtained, so the
    // form is not forced on the user again.
    if (!formEnabled_)
        status_ = ConsentStatus::NotRequired;
    else
        status_ = Settings::Instance().HasKey(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    if (done) post_([done] { done(std::nullopt); });
}

void LocalConsent::LoadAndShowFormIfRequired(std::function<void(ServiceError)> done) {
    if (status_ == ConsentStatus::Required) {
        Show(std::move(done));
        return;
    }
    if (done) post_([done] { done(std::nullopt); });
}

bool LocalConsent::CanRequestAds() const {
    if (status_ == ConsentStatus::NotRequired) return true;
    // Obtained covers both answers, so the stored value has to be 1 as well.
    return status_ == ConsentStatus::Obtained && Settings::Instance().GetInt(kAnswerKey, 0) == 1;
}

PrivacyOptionsRequirement LocalConsent::PrivacyOptions() const {
    if (status_ == ConsentStatus::Unknown) return PrivacyOptionsRequirement::Unknown;
    // Stays Required after an answer, so the user can still reach the form to change it.
    return formEnabled_ ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
}

void LocalConsent::ShowPrivacyOptionsForm(std::function<void(ServiceError)> done) {
    if (!formEnabled_) {
        if (done) post_([done] { done(std::string("privacy options are not available")); });
        return;
    }
    Show(std::move(done));
}

void LocalConsent::Show(std::function<void(ServiceError)> done) {
    if (!presenter_) {
        if (done) post_([done] { done(std::string("no consent form to show")); });
        return;
    }
    // The callback uses this, so the object must outlive an open form.
    presenter_([this, done, post = post_](std::optional<bool> answer, ServiceError error) {
        if (answer) {
            Settings::Instance().SetInt(kAnswerKey, *answer ? 1 : 0);
            Settings::Instance().Save();
            status_ = ConsentStatus::Obtained;
        }
        // Closing without an answer leaves status_ alone; if it was Required, the next
        // LoadAndShowFormIfRequired shows the form again.
        if (!answer && !error) error = "the form closed without an answer";
        if (done) post([done, error] { done(error); });
    });
}

}  // namespace platform::services
