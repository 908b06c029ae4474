#pragma once
// What the app asks of the device: frame rate, multitouch, screen sleep, quitting, and the build list.

#include <string>
#include <vector>

namespace engine {

struct Application {
    /// Frames a second the loop aims for; the display's refresh caps it where there is one.
    static int targetFrameRate;
    /// Off: only the first finger is reported.
    static bool multiTouchEnabled;
    /// Off: the screen does not dim or sleep while the app runs.
    static bool screenSleepAllowed;
    static bool backgroundLoadingHigh;
    /// The scenes in build order; a scene's index here is its build index.
    static std::vector<std::string> buildList;
    static int BuildIndex(const std::string& sceneName);

    /// Asks the loop to end after this frame.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
};

}  // namespace engine
