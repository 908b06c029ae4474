// The screen transition: one at a time, waiting its delay, covering the whole screen for its hold, then gone.

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "SceneKit/ScreenTransition.h"
#include "engine/scene/World.h"

namespace scenekittest {
namespace screentransitiontest {
namespace {

class ScreenTransitionTest : public enginetest::EngineFixture {};

TEST_F(ScreenTransitionTest, OneRunsAtATimeCoversAfterItsDelayAndLeavesNothingBehind) {
    auto settings = std::make_shared<SceneKit::TransitionSettings>();
    settings->coverSeconds = 0.5f;
    settings->holdSeconds = 0.5f;
    settings->revealSeconds = 0.5f;
    const engine::Transform& caller = world_->CreateObject("Caller").GetTransform();
    EXPECT_FALSE(SceneKit::ScreenTransition::Start(caller, nullptr, 0));  // no settings: nothing
    EXPECT_FALSE(SceneKit::ScreenTransition::Running());

    ASSERT_TRUE(SceneKit::ScreenTransition::Start(caller, settings, 1.5f));
    EXPECT_FALSE(SceneKit::ScreenTransition::Start(caller, settings, 0));  // one is running
    engine::Object* overlay = world_->Find("Screen Transition");
    ASSERT_TRUE(overlay);
    Frames(80);  // 1.33 s: still waiting, the picture not yet grown
    EXPECT_EQ(overlay->GetTransform().Child(0).LocalScale(), glm::vec3(0));
    Frames(45);  // just past 2 s: covering
    EXPECT_TRUE(SceneKit::ScreenTransition::Covering());
    const float cover = overlay->GetTransform().Child(0).LocalScale().x;
    EXPECT_GT(cover * SceneKit::ScreenTransition::kPictureSize, 1920.0f);  // past the corners of a 16:9 screen
    Frames(85);
    EXPECT_FALSE(SceneKit::ScreenTransition::Running());
    Frames(1);
    EXPECT_EQ(world_->Find("Screen Transition"), nullptr);
    EXPECT_TRUE(SceneKit::ScreenTransition::Start(caller, settings, 0));  // free for the next
}

}  // namespace
}  // namespace screentransitiontest
}  // namespace scenekittest
