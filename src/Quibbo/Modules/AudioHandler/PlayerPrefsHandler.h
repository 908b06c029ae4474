#pragma once
// The music and sound switches in the stored settings ("music", "sounds": 1 is on; written as 1 when missing).

namespace Quibbo {

struct PlayerPrefsHandler {
    enum class PrefsAttribute { MusicStatus, SoundsStatus };

    static bool GetStatus(PrefsAttribute attribute);
    /// Stores and saves at once.
    static void SetPrefValue(PrefsAttribute attribute, int status);
    static const char* Key(PrefsAttribute attribute);
};

}  // namespace Quibbo
