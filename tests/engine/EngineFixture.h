#pragma once
// A fresh world, content folder and type registry for each engine test; unexpected faults fail the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Background.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace enginetest {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        folder_ =
            std::filesystem::temp_directory_path() / ("gilvo-engine-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        sink_ = platform::AddLogSink([this](platform::LogKind kind, std::string_view text) {
            log_ += std::string(platform::LogKindName(kind)) + " " + std::string(text) + "\n";
        });
        world_ = std::make_unique<engine::World>();
        engine::InstallStages(*world_);
    }
    void TearDown() override {
        world_.reset();
        content_.reset();
        tween::Runner::Instance().Clear();
        platform::RemoveLogSink(sink_);
        std::filesystem::remove_all(folder_);
        EXPECT_EQ(expectedFaults_, faults_) << log_;
    }

    /// Writes a content file; call before Content().
    void File(const std::string& name, const std::string& text) {
        auto path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    engine::Content& Content() {
        if (!content_) {
            content_ = std::make_unique<engine::Content>(folder_);
            world_->SetSceneSource(
                [this](std::string_view name, std::string* error) -> std::unique_ptr<engine::Object> {
                    try {
                        return content_->BuildScene(name);
                    } catch (const engine::ContentError& e) {
                        *error = e.what();
                        return nullptr;
                    }
                });
        }
        return *content_;
    }
    void Frames(int n, double seconds = 1.0 / 60) {
        // As the app's frame does: what the worker was handed is answered on the next frame, however fast it is.
        for (int i = 0; i < n; ++i) {
            engine::Background::Wait();
            world_->Step(seconds);
        }
        faults_ = world_->FaultCount();
    }
    void ExpectFaults(int n) { expectedFaults_ = n; }
    /// Feeds touches through the real input and pointer routing at the start of every frame, from a clean state.
    void RoutePointer() {
        engine::Input::Instance().Reset();
        engine::PointerSystem::Instance().Reset();
        world_->AddStage(engine::Stage::Input, [] {
            engine::Input::Instance().BeginFrame();
            engine::PointerSystem::Instance().Process();
        });
    }
    int Faults() {
        faults_ = world_->FaultCount();
        return faults_;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Content> content_;
    std::string log_;
    int sink_ = 0;
    int faults_ = 0;
    int expectedFaults_ = 0;
};

}  // namespace enginetest
