/*
 * Wires the two buttons to the dialog's actions at start and shows or hides the panel through the
 * shared canvas handler. Showing and hiding also tell SystemBackHandler which popup is current, so
 * the two must change together.
 */
#include "Quibbo/Modules/ApplicationQuit/ApplicationQuitHandler.h"

#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/app/Application.h"

namespace Quibbo {

using Modules::SystemBack::Scripts::SystemBackHandler;

void ApplicationQuitHandler::Start() {
    if (yesButton) yesButton->onClick.AddListener([this] { QuitApplication(); });
    if (noButton) noButton->onClick.AddListener([this] { HidePopup(); });
    // The panel is registered with the canvas first and switched off afterwards, so it starts
    // hidden even when there is no canvas handler.
    if (applicationQuit && CommonCanvasHandler::Instance) CommonCanvasHandler::Instance->InitPanel(*applicationQuit);
    if (applicationQuit) applicationQuit->SetActive(false);
}

void ApplicationQuitHandler::ShowPopup() {
    if (applicationQuit && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Show, *applicationQuit);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::ApplicationQuit, nullptr);
}

void ApplicationQuitHandler::HidePopup() {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    if (applicationQuit && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Hide, *applicationQuit);
    // Clears the entry ShowPopup made; otherwise the back handling would still take this dialog as
    // the open one.
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
}

void ApplicationQuitHandler::QuitApplication() {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    engine::Application::Quit();
}

}  // namespace Quibbo
