/*
 * Forwards each test button to PluginManager or AppIconService with fixed sample texts. The dialog
 * callbacks only write a log line, which tells which answer was given. PluginManager::Instance is
 * used without a check, so it must be set before a button is pressed.
 */
#include "SceneKit/TestHooks.h"

#include "Quibbo/PluginManager.h"
#include "SceneKit/AppIconService.h"
#include "platform/Log.h"

void TestingPluginHandler::OpenParentalGate() {
    PluginManager::Instance->ShowParentalGate([] { platform::Log("After access"); });
}

void TestingPluginHandler::ShowSettings() { PluginManager::Instance->ShowSettings(); }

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

// The name goes on as given; nothing here checks that such an icon exists.
void Test::SwitchIcon(std::string iconName) { SceneKit::AppIconService::Instance().SwitchIcon(iconName); }
