/*
 * Maps each switch to a settings key and reads or writes it there, with no copy kept in memory.
 */
#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"

#include "platform/Settings.h"

namespace Quibbo {

const char* PlayerPrefsHandler::Key(PrefsAttribute attribute) {
    return attribute == PrefsAttribute::MusicStatus ? "music" : "sounds";
}

bool PlayerPrefsHandler::GetStatus(PrefsAttribute attribute) {
    auto& settings = platform::Settings::Instance();
    // The first read also writes, so the key exists from then on.
    if (!settings.HasKey(Key(attribute))) SetPrefValue(attribute, 1);
    // Any stored value other than 1 reads as off.
    return settings.GetInt(Key(attribute), 1) == 1;
}

void PlayerPrefsHandler::SetPrefValue(PrefsAttribute attribute, int status) {
    auto& settings = platform::Settings::Instance();
    settings.SetInt(Key(attribute), status);
    settings.Save();
}

}  // namespace Quibbo
