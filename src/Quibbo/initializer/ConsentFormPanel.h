#pragma once
// The local consent form: a popup that asks a grown-up once whether the app may show ads.

#include <functional>
#include <optional>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "platform/services/Consent.h"

namespace Quibbo::Initializer {

/// Draws the device's own consent form for the local consent service; the back key answers "no".
class ConsentFormPanel : public engine::Component {
public:
    static void Describe(engine::Type<ConsentFormPanel>& type) {
        type.Field("consentForm", &ConsentFormPanel::consentForm)
            .Field("yesButton", &ConsentFormPanel::yesButton)
            .Field("noButton", &ConsentFormPanel::noButton)
            .Operation("Agree", &ConsentFormPanel::Agree)
            .Operation("Decline", &ConsentFormPanel::Decline);
    }

    using Answer = std::function<void(std::optional<bool>, platform::services::ServiceError)>;

    /// Shows the form; `answer` is told yes or no once a button (or the back key) answers.
    void Present(Answer answer);
    void Agree() { Close(true); }
    void Decline() { Close(false); }
    bool IsOpen() const { return bool(answer_); }

    engine::Handle<engine::Object> consentForm;
    engine::Handle<engine::Button> yesButton;
    engine::Handle<engine::Button> noButton;

protected:
    void Start() override;

private:
    void Close(bool agreed);

    Answer answer_;
};

}  // namespace Quibbo::Initializer
