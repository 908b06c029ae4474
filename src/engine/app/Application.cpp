/*
 * Settings and the quit flag live in process-wide statics. Quit only raises the flag; the loop in
 * Runtime::Run ends when it next tests it, and Runtime::Start clears it.
 */
#include "engine/app/Application.h"

namespace engine {
namespace {
bool gQuit = false;
}

int Application::targetFrameRate = 60;
bool Application::multiTouchEnabled = true;
bool Application::screenSleepAllowed = true;
bool Application::backgroundLoadingHigh = false;
std::vector<std::string> Application::buildList;

int Application::BuildIndex(const std::string& sceneName) {
    // The first match wins; an unlisted name gives -1.
    for (size_t i = 0; i < buildList.size(); ++i)
        if (buildList[i] == sceneName) return int(i);
    return -1;
}

void Application::Quit() { gQuit = true; }
bool Application::QuitRequested() { return gQuit; }
void Application::ClearQuit() { gQuit = false; }

}  // namespace engine
