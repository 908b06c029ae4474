#pragma once
// The user-consent service: whether a consent form is needed, showing it, and the answer it gave.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Post.h"

namespace platform::services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };
const char* ConsentStatusName(ConsentStatus status);

/// An error message, or none on success.
using ServiceError = std::optional<std::string>;

class Consent {
public:
    virtual ~Consent() = default;
    /// Asks for fresh consent information; `done` is posted.
    virtual void RequestInfoUpdate(bool underAgeOfConsent, std::function<void(ServiceError)> done) = 0;
    /// Shows the form when consent is required; `done` is posted once it is dismissed, or at once when not needed.
    virtual void LoadAndShowFormIfRequired(std::function<void(ServiceError)> done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
    /// Shows the form again so the choice can be changed; `done` is posted once it is dismissed.
    virtual void ShowPrivacyOptionsForm(std::function<void(ServiceError)> done) = 0;
};

/// Consent kept on the device. With the form off nothing is asked and nothing is required. With it on, the form is
/// shown until it has been answered once; the answer is stored in the settings and ads may be requested only after
/// "yes". The form itself is drawn by the app through `Presenter`.
class LocalConsent : public Consent {
public:
    static constexpr std::string_view kAnswerKey = "ConsentAnswer";  // 1 yes, 0 no
    /// Shows the form and reports the answer (yes or no), or an error.
    using Presenter = std::function<void(std::function<void(std::optional<bool> answer, ServiceError error)>)>;

    LocalConsent(bool formEnabled, Post post);
    /// The app's form; without one a needed form is an error.
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    void RequestInfoUpdate(bool underAgeOfConsent, std::function<void(ServiceError)> done) override;
    void LoadAndShowFormIfRequired(std::function<void(ServiceError)> done) override;
    bool CanRequestAds() const override;
    ConsentStatus Status() const override { return status_; }
    PrivacyOptionsRequirement PrivacyOptions() const override;
    void ShowPrivacyOptionsForm(std::function<void(ServiceError)> done) override;

private:
    void Show(std::function<void(ServiceError)> done);

    bool formEnabled_;
    Post post_;
    Presenter presenter_;
    ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace platform::services
