#include "SceneKit/TestHooks.h"

#include "Quibbo/PluginManager.h"
#include "SceneKit/AppIconService.h"
#include "SceneKit/FrameworkHooks.h"
#include "platform/Log.h"

namespace {
/// The hook, or an error saying it was never wired.
template <class F>
const F& Hook(const F& hook, const char* name) {
    if (!hook) throw std::logic_error(std::string("the framework's ") + name + " is not wired");
    return hook;
}
}  // namespace

void TestingPluginHandler::OpenParentalGate() {
    Hook(SceneKit::FrameworkHooks::ShowParentalGate, "ShowParentalGate")([] { platform::Log("After access"); });
}

void TestingPluginHandler::ShowSettings() { Hook(SceneKit::FrameworkHooks::ShowSettings, "ShowSettings")(); }

void TestingPluginHandler::ShowPopUpWithNoButton() {
    PluginManager::Instance->ShowPopUpWithNoButton("Please wait..", "Processing your request", false);
}

void TestingPluginHandler::ShowPopUpWithSingleButton() {
    PluginManager::Instance->ShowPopUpWithSingleButton(
        "Success", "Your request has been completed.", "Continue", [] { platform::Log("Button clicked!!!"); }, false);
}

void TestingPluginHandler::ShowPopUpWithDoubleButton() {
    PluginManager::Instance->ShowPopUpWithDoubleButton(
        "Notice", "New update available", "Download", [] { platform::Log("Download Clicked"); }, "Cancel",
        [] { platform::Log("Cancel Clicked"); }, false);
}

void Test::SwitchIcon(std::string iconName) { SceneKit::AppIconService::Instance().SwitchIcon(iconName); }
