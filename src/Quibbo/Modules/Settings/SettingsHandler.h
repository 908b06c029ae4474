/*
 * Declares a component whose handles point at the panel and its controls, and whose public
 * operations open it, close it and act on its buttons. It holds no copy of the music or sound
 * state, so there is nothing to keep in step with the preferences. The handles are tested before
 * use, so a panel can do without some of its controls.
 */
#pragma once
// The settings panel: the music and sound switches, support mail and the store page.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Quibbo {

class SettingsHandler : public engine::Component {
public:
    static void Describe(engine::Type<SettingsHandler>& type) {
        // The strings are separate from the C++ names: renaming a member leaves the described name
        // as it was.
        type.Field("settings", &SettingsHandler::settings)
            .Field("musicToggleBtn", &SettingsHandler::musicToggleBtn)
            .Field("soundsToggleBtn", &SettingsHandler::soundsToggleBtn)
            .Field("closeButton", &SettingsHandler::closeButton)
            .Field("supportButton", &SettingsHandler::supportButton)
            .Field("privacyButton", &SettingsHandler::privacyButton)
            .Field("termsButton", &SettingsHandler::termsButton)
            .Field("rateUsButton", &SettingsHandler::rateUsButton)
            .Operation("ShowSettings", &SettingsHandler::ShowSettings)
            .Operation("HideSettings", &SettingsHandler::HideSettings)
            .Operation("OnSupportClicked", &SettingsHandler::OnSupportClicked)
            .Operation("OnRateUsClicked", &SettingsHandler::OnRateUsClicked)
            .Operation("OnPrivacyClicked", &SettingsHandler::OnPrivacyClicked)
            .Operation("OnTermsClicked", &SettingsHandler::OnTermsClicked);
    }

    /// The application's version, as built: the one number every screen shows.
    static const char* AppVersion();

    // Also records the panel as the current popup, so a back press closes it.
    void ShowSettings();
    void HideSettings();
    // Both read the stored preference on each call, so a change made elsewhere is seen at once.
    bool IsBgmEnabled() const;
    bool IsSfxEnabled() const;
    void OnSupportClicked();
    void OnRateUsClicked();
    /// The privacy and terms pages, behind the gate, with the click.
    void OnPrivacyClicked();
    void OnTermsClicked();

    // The object that is shown and hidden; Start switches it off.
    engine::Handle<engine::Object> settings;
    engine::Handle<engine::Toggle> musicToggleBtn;
    engine::Handle<engine::Toggle> soundsToggleBtn;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> supportButton;
    engine::Handle<engine::Button> privacyButton;
    engine::Handle<engine::Button> termsButton;
    engine::Handle<engine::Button> rateUsButton;

protected:
    void Start() override;

private:
    void RefreshToggles();
    // The toggle handlers are not described as operations: they are reached through the listeners
    // that Start adds.
    void OnMusicToggled(bool status);
    void OnSoundsToggled(bool status);
};

}  // namespace Quibbo
