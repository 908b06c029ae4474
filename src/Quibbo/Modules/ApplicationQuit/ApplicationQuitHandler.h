/*
 * Declares a scene component whose panel and buttons come from content and whose three actions can
 * also be called by name.
 */
#pragma once
// The quit-the-app dialog: yes ends the app, no (or the back key) closes the dialog.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace Quibbo {

class ApplicationQuitHandler : public engine::Component {
public:
    static void Describe(engine::Type<ApplicationQuitHandler>& type) {
        // These strings are the names content refers to, so renaming one breaks the content that
        // uses it.
        type.Field("applicationQuit", &ApplicationQuitHandler::applicationQuit)
            .Field("yesButton", &ApplicationQuitHandler::yesButton)
            .Field("noButton", &ApplicationQuitHandler::noButton)
            .Operation("ShowPopup", &ApplicationQuitHandler::ShowPopup)
            .Operation("HidePopup", &ApplicationQuitHandler::HidePopup)
            .Operation("QuitApplication", &ApplicationQuitHandler::QuitApplication);
    }

    void ShowPopup();
    void HidePopup();
    void QuitApplication();

    // Any of the three handles may be left empty; the code checks each before use and skips that
    // part.
    engine::Handle<engine::Object> applicationQuit;
    engine::Handle<engine::Button> yesButton;
    engine::Handle<engine::Button> noButton;

protected:
    void Start() override;
};

}  // namespace Quibbo
