#pragma once
// Buttons for trying the framework's dialogs and services by hand. For development scenes only: the settings button
// here skips the grown-ups' gate, so no shipped scene may carry these.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

/// Opens each framework dialog with sample texts.
class TestingPluginHandler : public engine::Component {
public:
    static void Describe(engine::Type<TestingPluginHandler>& type) {
        type.Operation("OpenParentalGate", &TestingPluginHandler::OpenParentalGate)
            .Operation("ShowSettings", &TestingPluginHandler::ShowSettings)
            .Operation("ShowPopUpWithNoButton", &TestingPluginHandler::ShowPopUpWithNoButton)
            .Operation("ShowPopUpWithSingleButton", &TestingPluginHandler::ShowPopUpWithSingleButton)
            .Operation("ShowPopUpWithDoubleButton", &TestingPluginHandler::ShowPopUpWithDoubleButton);
    }
    void OpenParentalGate();
    void ShowSettings();
    void ShowPopUpWithNoButton();
    void ShowPopUpWithSingleButton();
    void ShowPopUpWithDoubleButton();
};

/// Asks for another app icon.
class Test : public engine::Component {
public:
    static void Describe(engine::Type<Test>& type) { type.Operation("SwitchIcon", &Test::SwitchIcon); }
    void SwitchIcon(std::string iconName);
};
