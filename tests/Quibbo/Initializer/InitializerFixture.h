/*
 * Lets a test run TheInitializer over modules whose outcome it dictates, in a world it steps by
 * hand at 0.1 s a frame. Scripted() builds the modules, Initializer() lists them in the order
 * given, and stepping the world starts the pass. Each Initialize call leaves a "name@frame" entry
 * in the journal, while log lines are gathered separately, so order, timing and messages can be
 * checked afterwards. Settings, configuration and services are shared by the whole process, which
 * is why they are reset both before and after each test.
 */
#pragma once
// A bare world with the initializer's frame stages, fresh settings and scripted services; unexpected faults fail.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Quibbo/initializer/InternetConnectivityInitializer.h"
#include "Quibbo/initializer/ModuleInitializer.h"
#include "Quibbo/initializer/Services.h"
#include "Quibbo/initializer/TheInitializer.h"
#include "engine/Engine.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/World.h"
#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace initializertest {

using Quibbo::Initializer::ModuleInitializer;
using Quibbo::Initializer::Services;
using Quibbo::Initializer::TheInitializer;

/// A module that does what the test says: report at once, fail at once, or wait to be told.
class ScriptedModule : public ModuleInitializer {
public:
    enum class Mode { Succeed, Fail, FailOnceThenSucceed, Wait };

    // The call is counted and journalled before it reports, because the callbacks may run inside
    // this function. A module B called in frame 2 leaves "B@2".
    void Initialize(Action onSuccess, Action onFailure) override {
        ++calls;
        journal->push_back(fmt::format("{}@{}", name, engine::World::Current().Time().frame));
        switch (mode) {
            case Mode::Succeed:
                return onSuccess();
            case Mode::Fail:
                return OnFailure(name + " failed", onFailure);
            case Mode::FailOnceThenSucceed:
                // calls was already raised above, so the first call sees 1 and fails, and later
                // ones succeed.
                return calls == 1 ? OnFailure(name + " failed", onFailure) : onSuccess();
            case Mode::Wait:
                // Nothing is reported yet; the pass stays open until the test invokes one of the
                // stored callbacks.
                success = onSuccess;
                failure = onFailure;
                return;
        }
    }

    std::string name;
    Mode mode = Mode::Succeed;
    // Points to the fixture's journal without owning it, and has to be set before the first
    // Initialize call, which writes through it unchecked.
    std::vector<std::string>* journal = nullptr;
    int calls = 0;
    // Filled only in Wait mode; in the other modes they stay empty and must not be called.
    Action success, failure;
};

class InitializerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel from sharing a settings
        // folder.
        folder_ = std::filesystem::temp_directory_path() /
                  fmt::format("gilvo-init-{}-{}", ::getpid(),
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::Settings::Open(folder_);
        platform::SetCurrentConfig(platform::AppConfig{});
        Services::Reset();
        sink_ = platform::AddLogSink([this](platform::LogKind kind, std::string_view text) {
            // Stored as the kind, a space and the text, so a search for "log C failed" checks the
            // kind as well.
            log_.push_back(std::string(platform::LogKindName(kind)) + " " + std::string(text));
        });
        world_ = std::make_unique<engine::World>();
        engine::InstallStages(*world_);
    }
    void TearDown() override {
        // Read first, since the count goes away with the world; it is checked last, after the
        // shared state has been put back.
        const int faults = world_->FaultCount();
        world_.reset();
        Services::Reset();
        // The sink captures this fixture, so it must go before the fixture does. Removing it after
        // the world still catches lines logged while the world is destroyed.
        platform::RemoveLogSink(sink_);
        // Lets go of the settings opened on the test folder before that folder is deleted.
        platform::Settings::Instance() = platform::Settings();
        platform::SetCurrentConfig(platform::AppConfig{});
        std::filesystem::remove_all(folder_);
        EXPECT_EQ(0, faults) << Log();
    }

    /// Frames of 1/10 s of game time until at least `seconds` have passed in all (steps add up a little short).
    void RunUntil(double seconds) {
        while (world_->Time().time < seconds + 1e-6) world_->Step(0.1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Step(0.1);
    }

    template <class T>
    T& AddModule(const std::string& name) {
        return world_->CreateObject(name).AddComponent<T>();
    }
    ScriptedModule& Scripted(const std::string& name, ScriptedModule::Mode mode, bool requiresInternet = false) {
        auto& module = AddModule<ScriptedModule>(name);
        module.name = name;
        module.mode = mode;
        // Modules of one test share a journal, so its entries show their order relative to each
        // other.
        module.journal = &journal_;
        module.RequiresInternet = requiresInternet;
        return module;
    }
    /// The initializer over `modules`, in that order; it starts on the next frame.
    TheInitializer& Initializer(const std::vector<ModuleInitializer*>& modules) {
        auto& initializer = world_->CreateObject("Initializer").AddComponent<TheInitializer>();
        for (auto* m : modules) initializer._moduleInitializers.emplace_back(m);
        return initializer;
    }

    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : log_) n += line.find(text) != std::string::npos;
        return n;
    }
    // Joins the captured lines for use in failure messages.
    std::string Log() const {
        std::string all;
        for (const auto& line : log_) all += line + "\n";
        return all;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::World> world_;
    std::vector<std::string> log_;
    std::vector<std::string> journal_;
    int sink_ = 0;
};

}  // namespace initializertest
