#pragma once
// A playthrough: the real app in the test driver, acting only by touch; it may read state to decide.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Quibbo/Modules/ParentalGate/ParentalGateHandler.h"
#include "engine/render/Screen.h"
#include "play/Driver.h"

namespace playtest {

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        if (driver_) {
            EXPECT_EQ(0, driver_->Faults()) << Output();
        }
        driver_.reset();
    }

    /// A fresh app; with `dataDir` it starts on that data folder (a later launch of the same device), and with a
    /// longer `step` it plays as a slow device does. It plays without drawing each frame unless `draw` asks for it:
    /// a picture (`Shot`, a screen capture) is drawn when taken, so only a test that measures frames needs them all.
    void Start(glm::ivec2 size = {1280, 720}, std::filesystem::path dataDir = {}, bool draw = false,
               std::filesystem::path configFile = {}, double step = play::Driver::kStep) {
        driver_.reset();
        play::DriverOptions options;
        options.step = step;
        options.configFile = std::move(configFile);
        options.assets = GILVO_ASSETS_DIR;
        options.size = size;
        options.dataDir = std::move(dataDir);
        options.draw = draw;
        options.print = [this](const std::string& line) { lines_.push_back(line); };
        driver_ = std::make_unique<play::Driver>(options);
        ASSERT_TRUE(driver_->Start()) << Output();
    }

    play::Driver& Driver() { return *driver_; }
    /// Says yes to the leave-the-game dialog (already asked for by the back key) and waits on the selection screen.
    void ConfirmLeave() {
        ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Game Quit/Buttons/Yes")) << Output();
        ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
        Driver().Wait(1);
    }
    /// The back key, then yes: out of the game and back on the selection screen.
    void LeaveGame() {
        ASSERT_TRUE(Driver().Tap("Back")) << Output();
        Driver().Wait(0.8);
        ConfirmLeave();
    }
    /// Types a grown-up's year of birth on the open parental gate and waits for what it guards: the settings.
    void PassGate() {
        const int year = Quibbo::Modules::ParentalGate::Scripts::ParentalGateHandler::CurrentYear() - 30;
        for (char c : std::to_string(year)) {
            const int d = c - '0';
            const std::string key = "PluginManager/Common Canvas/Parental Gate/Keypad/Row" +
                                    std::string(d >= 1 && d <= 5 ? "1" : "2") + "/K" + std::string(1, c);
            ASSERT_TRUE(Driver().Tap(key)) << Output();
            Driver().Wait(0.15);
        }
        ASSERT_TRUE(Driver().Until("object", "PluginManager/Common Canvas/Settings Panel/Close")) << Output();
    }
    /// Whether a line holds the text, from line `from` on.
    bool Saw(const std::string& text, size_t from = 0) const {
        for (size_t i = from; i < lines_.size(); ++i)
            if (lines_[i].find(text) != std::string::npos) return true;
        return false;
    }
    std::string Output() const {
        std::string all;
        for (auto& l : lines_) all += l + "\n";
        return all;
    }

    std::unique_ptr<play::Driver> driver_;
    std::vector<std::string> lines_;
};

}  // namespace playtest
