/*
 * Runs the real app inside a play::Driver and gives GoogleTest cases short calls to tap, type and
 * look. SetUp only prepares an empty folder, so a test must call Start before using anything that
 * goes through Driver(), which dereferences a pointer that is null until then. Calling Start again
 * in the same test plays a relaunch: the data folder stays, while the captured lines begin anew.
 * What the app prints collects in lines_, from which Saw, Count, Urls and Output all read.
 */
#pragma once
// The real app in the test driver for the grown-up popups: taps on UI by path, typing a year, reading the panels.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Quibbo/Modules/ParentalGate/ParentalGateHandler.h"
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRect.h"
#include "play/Driver.h"

namespace frameworkplay {

// Ends in a slash so that a panel's name can follow directly.
constexpr const char* kCanvas = "PluginManager/Common Canvas/";

class FrameworkPlay : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / fmt::format("gilvo-gate-{}-{}", ::getpid(), counter_++);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "data");
    }
    void TearDown() override {
        // The pointer is still null when a test skipped itself before starting the app.
        if (driver_) {
            EXPECT_EQ(0, driver_->Faults()) << Output();
        }
        // The app goes before the folder that holds its data.
        driver_.reset();
        std::filesystem::remove_all(folder_);
    }

    /// Starts the app on this test's data folder, with configuration lines when given.
    void Start(const std::string& config = "", glm::ivec2 size = {1280, 720}) {
        // The old app is gone before the new one is built, so two never share the data folder. The
        // lines are emptied after that, so nothing printed on the way out counts for the new run.
        driver_.reset();
        lines_.clear();
        play::DriverOptions options;
        options.assets = GILVO_ASSETS_DIR;
        options.dataDir = folder_ / "data";
        options.size = size;
        options.draw = false;  // a picture is drawn when taken; nothing here measures frames
        // With no configuration the option stays unset, so a file written by an earlier Start in
        // the same test is not used again.
        if (!config.empty()) {
            options.configFile = folder_ / "config.yaml";
            std::ofstream(options.configFile) << config;
        }
        options.print = [this](const std::string& line) { lines_.push_back(line); };
        driver_ = std::make_unique<play::Driver>(options);
        ASSERT_TRUE(driver_->Start()) << Output();
        ASSERT_TRUE(driver_->Switch("Scene1_HomeScene")) << Output();
    }

    play::Driver& Driver() { return *driver_; }
    engine::Object* Find(const std::string& path) { return Driver().World().Find(path); }

    /// Taps the middle of a UI rect as a finger would.
    bool TapUi(const std::string& path) {
        // A function with a result cannot use the ASSERT macros, so a missing object is recorded
        // as a failure and reported as false.
        engine::Object* object = Find(path);
        if (!object) {
            ADD_FAILURE() << "no active " << path;
            return false;
        }
        const glm::vec2 centre = object->GetComponent<engine::UIRect>()->Rect().Center();
        // Tap takes fractions counted from the top, while the rect counts from the bottom: a
        // centre of (640, 180) on 1280x720 becomes 0.5,0.75.
        const float fx = centre.x / engine::Screen::Width(), fy = 1 - centre.y / engine::Screen::Height();
        return Driver().Tap(fmt::format("{},{}", fx, fy));
    }
    /// Types a number on the gate's keypad.
    void Type(int number) {
        for (char c : fmt::format("{:04}", number)) {
            const int d = c - '0';
            // Keys 1 to 5 sit in Row1, 6 to 9 and 0 in Row2, so 2019 goes through rows 1, 2, 1, 2.
            const std::string key =
                fmt::format("{}Parental Gate/Keypad/Row{}/K{}", kCanvas, d >= 1 && d <= 5 ? 1 : 2, d);
            ASSERT_TRUE(TapUi(key)) << Output();
            Driver().Wait(0.1);
        }
    }
    /// Shown: active and slid into place.
    bool Shown(const std::string& panel) {
        engine::Object* object = Find(std::string(kCanvas) + panel);
        return object && std::fabs(object->GetComponent<engine::UIRect>()->anchoredPosition.y) < 1;
    }
    std::string TextOf(const std::string& path) {
        engine::Object* object = Find(path);
        // A missing object yields a marker with its path, so a comparison fails readably instead
        // of crashing on null.
        return object ? object->GetComponent<engine::Text>()->text : "<no " + path + ">";
    }
    int Adult() const { return Gate::CurrentYear() - 30; }
    int Child() const { return Gate::CurrentYear() - 6; }

    bool Saw(const std::string& text) const { return Count(text) > 0; }
    int Count(const std::string& text) const {
        int n = 0;
        // Adds one for each line holding the text, however often it occurs within that line.
        for (auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        // The 6 below is the length of "] url ", so only the address itself is kept.
        for (auto& l : lines_)
            if (auto at = l.find("] url "); at != std::string::npos) urls.push_back(l.substr(at + 6));
        return urls;
    }
    std::string Output() const {
        std::string all;
        for (auto& l : lines_) all += l + "\n";
        return all;
    }
    void Picture(const std::string& name) {
        if (const char* shots = std::getenv("GILVO_GATE_SHOTS")) {  // pictures to look at by eye
            ASSERT_TRUE(Driver().Shot(std::filesystem::path(shots) / (name + ".png"))) << Output();
        }
    }

    using Gate = Quibbo::Modules::ParentalGate::Scripts::ParentalGateHandler;
    std::filesystem::path folder_;
    std::unique_ptr<play::Driver> driver_;
    std::vector<std::string> lines_;
    static inline int counter_ = 0;
};

}  // namespace frameworkplay
