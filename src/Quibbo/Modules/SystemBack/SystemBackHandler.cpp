#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"

namespace Quibbo::Modules::SystemBack::Scripts {

engine::Handle<SystemBackHandler> SystemBackHandler::Instance;
SystemBackHandler::PopUps SystemBackHandler::currentPopUp_ = SystemBackHandler::PopUps::None;
SystemBackHandler::Scenes SystemBackHandler::currentScene_ = SystemBackHandler::Scenes::None;
SystemBackHandler::Action SystemBackHandler::OnPopUpBack;
SystemBackHandler::Action SystemBackHandler::OnSceneBack;

}  // namespace Quibbo::Modules::SystemBack::Scripts
