/*
 * Draws the consent form for the local consent service and returns the person's choice to it.
 * Start registers the panel as presenter, Present keeps the callback in answer_ while the form is
 * open, and Close takes it out and calls it once.
 */
#include "Quibbo/initializer/ConsentFormPanel.h"

#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/Services.h"

namespace Quibbo::Initializer {

using Modules::SystemBack::Scripts::SystemBackHandler;

void ConsentFormPanel::Start() {
    if (yesButton) yesButton->onClick.AddListener([this] { Agree(); });
    if (noButton) noButton->onClick.AddListener([this] { Decline(); });
    if (consentForm && CommonCanvasHandler::Instance) CommonCanvasHandler::Instance->InitPanel(*consentForm);
    if (consentForm) consentForm->SetActive(false);
    // Only LocalConsent takes a presenter; with another service the cast gives null and this panel
    // stays hidden.
    if (auto* local = dynamic_cast<platform::services::LocalConsent*>(&Services::Consent())) {
        const engine::Handle<ConsentFormPanel> self(this);
        local->SetPresenter([self](Answer answer) {
            if (!self) {
                // Replies with an error and no decision, so the service is not left without an
                // answer.
                if (answer) answer(std::nullopt, std::string("the consent form is gone"));
                return;
            }
            self->Present(std::move(answer));
        });
    }
}

void ConsentFormPanel::Present(Answer answer) {
    if (!consentForm || !CommonCanvasHandler::Instance) {
        if (answer) answer(std::nullopt, std::string("the consent form cannot be drawn"));
        return;
    }
    answer_ = std::move(answer);
    CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Show, *consentForm);
    const engine::Handle<engine::Component> owner(this);
    // The back key counts as declining.
    SystemBackHandler::SetCurrentPopUp(
        SystemBackHandler::PopUps::ClassicPopUp, [this] { Decline(); }, owner);
}

void ConsentFormPanel::Close(bool agreed) {
    // No pending answer means the form is already closed, so a second press does nothing.
    if (!answer_) return;
    Answer answer = std::move(answer_);
    // Cleared before the call below, so a new Present started from the callback keeps its own
    // answer.
    answer_ = nullptr;
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    if (consentForm && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Hide, *consentForm);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
    answer(agreed, std::nullopt);
}

}  // namespace Quibbo::Initializer
