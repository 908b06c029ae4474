#include "Quibbo/Modules/Settings/HomeSettingsButton.h"

#include "Quibbo/Analytics.h"
#include "Quibbo/PluginManager.h"

namespace Quibbo {

void HomeSettingsButton::OnSettingsButtonClick() {
    PluginManager::Instance->PlaySound(CommonSound::PlayButtonClick);
    PluginManager::Instance->ShowParentalGate([] {
        if (PluginManager::Instance) PluginManager::Instance->ShowSettings();
    });
    // Logged when the gate opens, whether or not it is passed.
    Analytics::LogEvent("setting_button_clicked");
}

}  // namespace Quibbo
