/*
 * Fills and shows one reusable message dialog. Each ShowPopUp method calls Prepare to wipe the
 * previous use, sets up the buttons it needs with UseButton, slides the panel in and then
 * registers the popup with SystemBackHandler. A button click runs its stored action and then hides
 * the dialog. Since the texts, listeners and actions are shared between uses, a new show replaces
 * whatever the last one set.
 */
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"

#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"

namespace Quibbo {

using Modules::SystemBack::Scripts::SystemBackHandler;

void PopUpDialogHandler::Start() {
    if (positiveBtn)
        positiveLabel_ =
            engine::Handle<engine::Text>(positiveBtn->GetObject().GetComponentInChildren<engine::Text>(true));
    if (negativeBtn)
        negativeLabel_ =
            engine::Handle<engine::Text>(negativeBtn->GetObject().GetComponentInChildren<engine::Text>(true));
    // Comes after the label lookups, so the buttons' placeholder texts are cleared as well.
    Reset();
    if (popUpDailog && CommonCanvasHandler::Instance) CommonCanvasHandler::Instance->InitPanel(*popUpDailog);
    if (popUpDailog) popUpDailog->SetActive(false);
}

// Leaves both buttons and the title hidden, so later steps only switch on what they need.
void PopUpDialogHandler::Reset() {
    for (auto* label : {titleField.TryGet(), messageField.TryGet(), positiveLabel_.TryGet(), negativeLabel_.TryGet()})
        if (label) label->text.clear();
    for (auto* button : {positiveBtn.TryGet(), negativeBtn.TryGet()})
        if (button) {
            // Without this, each reuse would add one more listener and a single click would be
            // handled several times.
            button->onClick.RemoveAllListeners();
            button->GetObject().SetActive(false);
        }
    if (titleField) titleField->GetObject().SetActive(false);
    positiveAction_ = nullptr;
    negativeAction_ = nullptr;
}

void PopUpDialogHandler::Prepare(const std::string& title, const std::string& message, bool hideTitle) {
    // Must come first, since it would wipe the texts and button setup made for this show.
    Reset();
    // Texts set by code still need the font of the language they are in.
    using Modules::Localization::LocalizationManager;
    if (auto font = LocalizationManager::FontFor(LocalizationManager::CurrentLanguage()))
        for (auto* label :
             {titleField.TryGet(), messageField.TryGet(), positiveLabel_.TryGet(), negativeLabel_.TryGet()})
            if (label) label->font = font;
    if (titleField) {
        // Reset has already hidden the title, so hideTitle only has to skip this; the text is set
        // either way.
        if (!hideTitle) titleField->GetObject().SetActive(true);
        titleField->text = title;
    }
    if (messageField) messageField->text = message;
}

// The button must be positiveBtn or negativeBtn: its address alone decides which action member is
// used, and anything other than positiveBtn counts as negative.
void PopUpDialogHandler::UseButton(engine::Button& button, engine::Text* label, const std::string& text,
                                   Action action) {
    button.GetObject().SetActive(true);
    if (label) label->text = text;
    const bool positive = &button == positiveBtn.TryGet();
    (positive ? positiveAction_ : negativeAction_) = std::move(action);
    button.onClick.AddListener([this, positive] {
        PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
        // A copy, because the action may open another dialog, whose Reset clears the member while
        // the action is still running.
        Action action = positive ? positiveAction_ : negativeAction_;
        // An empty action is allowed; the button then just closes the dialog.
        if (action) action();
        HidePopUpDialog();
    });
}

void PopUpDialogHandler::Show() {
    if (popUpDailog && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Show, *popUpDailog);
}

void PopUpDialogHandler::ShowPopUpWithNoButton(const std::string& title, const std::string& message, bool hideTitle) {
    Prepare(title, message, hideTitle);
    Show();
    // With no button there is no action to hand to the back handler.
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::ClassicPopUp, nullptr);
}

void PopUpDialogHandler::ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                                   const std::string& btnLabel, Action onBtnClick, bool hideTitle) {
    Prepare(title, message, hideTitle);
    // Passes a copy of the action, as the original is still needed for the back handler below.
    if (positiveBtn) UseButton(*positiveBtn, positiveLabel_.TryGet(), btnLabel, onBtnClick);
    Show();
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::ClassicPopUp, std::move(onBtnClick));
}

void PopUpDialogHandler::ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                                   const std::string& positivebtnLabel, Action onPositiveBtnClick,
                                                   const std::string& negativebtnLabel, Action onNegativeBtnClick,
                                                   bool hideTitle) {
    Prepare(title, message, hideTitle);
    if (positiveBtn) UseButton(*positiveBtn, positiveLabel_.TryGet(), positivebtnLabel, std::move(onPositiveBtnClick));
    if (negativeBtn) UseButton(*negativeBtn, negativeLabel_.TryGet(), negativebtnLabel, onNegativeBtnClick);
    Show();
    // The back handler gets the negative action, so that one is copied into its button above while
    // the positive one can be moved.
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::ClassicPopUp, std::move(onNegativeBtnClick));
}

// Texts, listeners and actions stay as they are until the next Prepare clears them.
void PopUpDialogHandler::HidePopUpDialog() {
    if (popUpDailog && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Hide, *popUpDailog);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
}

}  // namespace Quibbo
