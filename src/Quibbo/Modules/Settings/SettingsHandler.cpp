/*
 * Joins the panel's controls to the stored preferences, sound playback and outside pages. Start
 * adds the listeners and hides the panel; ShowSettings and HideSettings then open and close it and
 * keep the back key's record in step. The music and sound states live in PlayerPrefsHandler, not
 * in this component: a toggle writes its value there, and the switches are set again from what is
 * stored. The click handlers need PluginManager::Instance to be set.
 */
#include "Quibbo/Modules/Settings/SettingsHandler.h"

#include "Quibbo/Analytics.h"
#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/Modules/Localization/LocalizedText.h"
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/RateUs/EmailHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"

#ifndef GILVO_APP_VERSION
#error "the build passes the application's version in GILVO_APP_VERSION"
#endif

namespace Quibbo {
namespace {

using Modules::SystemBack::Scripts::SystemBackHandler;
using Prefs = PlayerPrefsHandler::PrefsAttribute;

const char* OnOff(bool status) { return status ? "on" : "off"; }

}  // namespace

const char* SettingsHandler::AppVersion() { return GILVO_APP_VERSION; }

void SettingsHandler::Start() {
    // A control may be left out of a scene: an empty handle simply gets no listener.
    if (musicToggleBtn) musicToggleBtn->onValueChanged.AddListener([this](bool on) { OnMusicToggled(on); });
    if (soundsToggleBtn) soundsToggleBtn->onValueChanged.AddListener([this](bool on) { OnSoundsToggled(on); });
    if (closeButton) closeButton->onClick.AddListener([this] { HideSettings(); });
    if (supportButton) supportButton->onClick.AddListener([this] { OnSupportClicked(); });
    if (privacyButton) privacyButton->onClick.AddListener([this] { OnPrivacyClicked(); });
    if (termsButton) termsButton->onClick.AddListener([this] { OnTermsClicked(); });
    if (rateUsButton) rateUsButton->onClick.AddListener([this] { OnRateUsClicked(); });
    // The canvas sets the panel up before it is switched off; without a canvas the panel is still
    // hidden.
    if (settings && CommonCanvasHandler::Instance) CommonCanvasHandler::Instance->InitPanel(*settings);
    if (settings) settings->SetActive(false);
}

bool SettingsHandler::IsBgmEnabled() const { return PlayerPrefsHandler::GetStatus(Prefs::MusicStatus); }
bool SettingsHandler::IsSfxEnabled() const { return PlayerPrefsHandler::GetStatus(Prefs::SoundsStatus); }

void SettingsHandler::RefreshToggles() {
    if (musicToggleBtn) musicToggleBtn->SetIsOn(IsBgmEnabled());
    if (soundsToggleBtn) soundsToggleBtn->SetIsOn(IsSfxEnabled());
}

void SettingsHandler::ShowSettings() {
    // Done before the panel appears, so it opens with its switches at the stored values.
    RefreshToggles();
    if (settings && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Show, *settings);
    // A back press now runs HideSettings, the same path as the close button, instead of the
    // scene's back action.
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::Settings, [this] { HideSettings(); });
}

void SettingsHandler::HideSettings() {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    if (settings && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Hide, *settings);
    // Clears the record, so the next back press goes to the scene and not to a panel already
    // closed.
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
}

void SettingsHandler::OnMusicToggled(bool status) {
    // Stored before RefreshToggles, which reads it back: switching off writes 0, and the switch is
    // then set from that 0. In the other order it would be set to the old value.
    PlayerPrefsHandler::SetPrefValue(Prefs::MusicStatus, status ? 1 : 0);
    if (status)
        PluginManager::Instance->PlayBgSound();
    else
        PluginManager::Instance->PauseBgMusic();
    RefreshToggles();
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    Analytics::LogEvent("music_turn_on_off", {{"status", OnOff(status)}});
}

void SettingsHandler::OnSoundsToggled(bool status) {
    // Written first, because both the refresh and the click below depend on the new setting.
    PlayerPrefsHandler::SetPrefValue(Prefs::SoundsStatus, status ? 1 : 0);
    RefreshToggles();
    // Heard when sounds were just turned on, silent when they were just turned off.
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    Analytics::LogEvent("SFX_Turn_on_off", {{"status", OnOff(status)}});
}

void SettingsHandler::OnSupportClicked() {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    Lumisk::FeedBack::EmailHandler::SendEmail("");
}

void SettingsHandler::OnRateUsClicked() {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    PluginManager::Instance->OpenRateUsInStore();
    // Logs the tap itself, not whether the store page opened.
    Analytics::LogEvent("Rate_button_tap", {{"Rate_button_tap", "Rate_button_tap"}});
}

}  // namespace Quibbo

namespace Quibbo {

// No ButtonClick is played here, unlike for support and rate-us; the whole action is left to
// PluginManager.
void SettingsHandler::OnPrivacyClicked() { PluginManager::Instance->OpenPrivacyPolicy(true, true); }
void SettingsHandler::OnTermsClicked() { PluginManager::Instance->OpenTermsOfService(true, true); }

}  // namespace Quibbo
