/*
 * Declares a dialog that is reused for each message: the public methods show or hide it, and the
 * private helpers clear it, fill it and wire its buttons. The scene objects are handles filled
 * from outside, while the labels and actions are found or set by the code.
 */
#pragma once
// The generic message dialog: a title, a message and no, one or two buttons.

#include <functional>
#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quibbo {

class PopUpDialogHandler : public engine::Component {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Type<PopUpDialogHandler>& type) {
        type.Field("popUpDailog", &PopUpDialogHandler::popUpDailog)
            .Field("titleField", &PopUpDialogHandler::titleField)
            .Field("messageField", &PopUpDialogHandler::messageField)
            .Field("positiveBtn", &PopUpDialogHandler::positiveBtn)
            .Field("negativeBtn", &PopUpDialogHandler::negativeBtn);
    }

    void ShowPopUpWithNoButton(const std::string& title, const std::string& message, bool hideTitle);
    // The action may be empty. It is given both to the button and to the back handler.
    void ShowPopUpWithSingleButton(const std::string& title, const std::string& message, const std::string& btnLabel,
                                   Action onBtnClick, bool hideTitle);
    // The back handler receives the negative action, so put the harmless choice there.
    void ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                   const std::string& positivebtnLabel, Action onPositiveBtnClick,
                                   const std::string& negativebtnLabel, Action onNegativeBtnClick, bool hideTitle);
    void HidePopUpDialog();

    // Registered under this exact spelling in Describe, so the member and its field name belong
    // together.
    engine::Handle<engine::Object> popUpDailog;
    engine::Handle<engine::Text> titleField;
    engine::Handle<engine::Text> messageField;
    engine::Handle<engine::Button> positiveBtn;
    engine::Handle<engine::Button> negativeBtn;

protected:
    void Start() override;

private:
    void Reset();
    void Prepare(const std::string& title, const std::string& message, bool hideTitle);
    void UseButton(engine::Button& button, engine::Text* label, const std::string& text, Action action);
    void Show();

    // Looked up once in Start from the buttons' children; null when a button or its text is
    // absent.
    engine::Handle<engine::Text> positiveLabel_, negativeLabel_;
    // Read at the moment of the click and emptied by Reset.
    Action positiveAction_, negativeAction_;
};

}  // namespace Quibbo
