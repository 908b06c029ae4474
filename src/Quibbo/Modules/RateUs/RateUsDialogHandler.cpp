/*
 * Drives one rate-us dialog at a time, with rateUsIndex telling which one is open. Start wires the
 * buttons and parks the dialogs; Open shows one and registers its close action with the back key,
 * and CloseRateUsDialog undoes both. A chosen rating closes the dialog first, then goes on to the
 * store or to the gated mail. The rated flag lives in the platform settings, so it is shared by
 * all instances, and once set it keeps Open from showing anything.
 */
#include "Quibbo/Modules/RateUs/RateUsDialogHandler.h"

#include <fmt/format.h>

#include "Quibbo/Analytics.h"
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/RateUs/EmailHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "platform/Settings.h"
#include "utilities/ComponentExtensions.h"

using Quibbo::CommonCanvasHandler;
using Quibbo::PanelVisibility;
using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

bool RateUsDialogHandler::IsRated() { return platform::Settings::Instance().GetInt(kRatedKey, 0) == 1; }

void RateUsDialogHandler::SetRated() {
    auto& settings = platform::Settings::Instance();
    settings.SetInt(kRatedKey, 1);
    settings.Save();
}

void RateUsDialogHandler::Start() {
    // InitPanel gets the dialog before it is switched off. Empty handles are skipped, so a scene
    // may leave dialogs unset.
    auto park = [](engine::Object* dialog) {
        if (!dialog) return;
        if (CommonCanvasHandler::Instance) CommonCanvasHandler::Instance->InitPanel(*dialog);
        dialog->SetActive(false);
    };
    park(rateUsDialog.TryGet());
    // The index is captured by value and shifted by one: button 0 reports 1 star, button 4 reports
    // 5.
    for (size_t i = 0; i < ratingButtons.size(); ++i)
        if (ratingButtons[i]) ratingButtons[i]->onClick.AddListener([this, i] { UserRatingSelected(int(i) + 1); });
    if (closeButton) closeButton->onClick.AddListener([this] { OnClick_CloseButton(); });
    if (giveFeedbackBtn)
        if (auto* button = giveFeedbackBtn->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { OnClick_GiveFeedback(); });
    for (auto& dialog : rateUsDialogs) park(dialog.TryGet());
}

// Any other negative index, kNoneOpen included, and any index past the list give null, which Open
// and CloseRateUsDialog both check.
engine::Object* RateUsDialogHandler::Dialog(int index) const {
    if (index == kClassic) return rateUsDialog.TryGet();
    if (index >= 0 && size_t(index) < rateUsDialogs.size()) return rateUsDialogs[size_t(index)].TryGet();
    return nullptr;
}

void RateUsDialogHandler::Open(int index) {
    if (IsRated() || IsOpen()) return;
    engine::Object* dialog = Dialog(index);
    if (!dialog) return;
    // Set only after the dialog was found, so a bad index leaves the handler closed and a later
    // Open can still succeed.
    rateUsIndex = index;
    if (CommonCanvasHandler::Instance) CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Show, *dialog);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::CustomRateUs, [this] { CloseRateUsDialog(); });
}

void RateUsDialogHandler::OpenRateUsDialog(int index) { Open(index); }
void RateUsDialogHandler::OpenClassicRateUsDialog() { Open(kClassic); }

void RateUsDialogHandler::CloseRateUsDialog() {
    // Without this check, a close with nothing open would clear the back-key entry of some other
    // popup.
    if (!IsOpen()) return;
    if (engine::Object* dialog = Dialog(rateUsIndex); dialog && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Hide, *dialog);
    // Reset only after the lookup above, which needs the old index to find the dialog to hide.
    rateUsIndex = kNoneOpen;
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
}

// Logs the choice before acting on it. With kGoodRating at 4, 3 stars log "3_star_clicked" and
// lead to feedback, while 4 stars lead to the store.
void RateUsDialogHandler::UserRatingSelected(int stars) {
    Quibbo::Analytics::LogEvent("custom_rateus_popup", {{"user_action", fmt::format("{}_star_clicked", stars)}});
    if (stars < kGoodRating)
        OnClick_GiveFeedback();
    else
        OnClick_RateUs();
}

void RateUsDialogHandler::OnClick_RateUs() {
    CloseRateUsDialog();
    // Stored before the store opens. It records that the player was sent there, not that a rating
    // was given.
    SetRated();
    PluginManager::Instance->OpenRateUsInStore();
}

// Does not mark the app as rated, so the dialog can be opened again later. The gate follows
// kGateDelay seconds after the close, and the mail starts with an empty message.
void RateUsDialogHandler::OnClick_GiveFeedback() {
    CloseRateUsDialog();
    utilities::ComponentExtensions::Invoke(
        *this,
        [] {
            // Checked inside the callback because it runs later, when the instance may be gone.
            if (!PluginManager::Instance) return;
            PluginManager::Instance->ShowParentalGate([] { Lumisk::FeedBack::EmailHandler::SendEmail(""); });
        },
        kGateDelay);
}

void RateUsDialogHandler::OnClick_ShowFeedbackButton() {
    if (!giveFeedbackBtn) return;
    if (engine::Object* parent = giveFeedbackBtn->Parent()) parent->SetActive(true);
}

void RateUsDialogHandler::OnClick_CloseButton() {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    CloseRateUsDialog();
}
