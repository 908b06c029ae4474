#include "Quibbo/PluginManager.h"

#include "Quibbo/Log.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"

engine::Handle<PluginManager> PluginManager::Instance;
std::map<std::string, int> PluginManager::SceneDictionary;
bool PluginManager::isPannelActive = true;

namespace {
constexpr int kTargetFrameRate = 300;
}

void PluginManager::Awake() {
    if (Instance) {
        // A second root object (the first scene entered again) removes itself; the first facade stays.
        engine::World::Current().Destroy(GetObject());
        return;
    }
    Instance = engine::Handle<PluginManager>(this);
    if (!GetObject().Parent()) engine::World::Current().KeepAcrossScenes(GetObject());
    engine::Application::backgroundLoadingHigh = true;
    engine::Application::targetFrameRate = kTargetFrameRate;
    engine::Application::multiTouchEnabled = false;
    engine::Application::screenSleepAllowed = false;
    Quibbo::Log::Print(
        "App configuration\nBackground thread priority: HIGH\nTarget frame rate: MAX\nMultitouch enabled: FALSE\nSleep "
        "mode: NEVER SLEEP");
    for (size_t i = 0; i < engine::Application::buildList.size(); ++i) {
        std::string name = engine::Application::buildList[i];
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        SceneDictionary.emplace(name, int(i));
    }
    isPannelActive = true;
}

void PluginManager::Start() {}
