// The wash: the hose's jet shrinks what mud it reaches, never past nothing however long the frame, the washing is
// done in the pass after the last splat is gone and ends only once the hose is let go, a hose let go early goes home
// and is taken again, and a swipe over the top half turns the washed one the other way from one over the bottom.

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/washing/InputHandler.h"
#include "games/washing/Pipe.h"

namespace enginetest {
namespace washingtest {
namespace {

using WashingGame::Pipe;

class Washing : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::interact3d::Register();
        games::washing::Register();
        RoutePointer();
        engine::Screen::SetWindowSize({1280, 720});
        rotator_ = &world_->CreateObject("Pig").GetTransform();
        turner_ = &world_->CreateObject("Washing").AddComponent<WashingGame::InputHandler>();
        turner_->_rotator = rotator_;
        turner_->_rotationSpeed = 0.5f;
    }
    engine::physics3d::Collider& Mud(glm::vec3 at, float scale) {
        engine::Object& mud = world_->CreateObject("Mud");
        mud.GetTransform().SetPosition(at);
        mud.GetTransform().SetLocalScale(glm::vec3(scale));
        return mud.AddComponent<engine::physics3d::SphereCollider>();
    }
    /// A hose whose jet is a unit box where it stands, over `muds`.
    Pipe& Hose(std::vector<engine::physics3d::Collider*> muds) {
        engine::Object& hose = world_->CreateObject("Hose");
        hose.SetActive(false);
        hose.AddComponent<engine::physics3d::BoxCollider>();
        drag_ = &hose.AddComponent<BexaCore3d::DragDropHandler>();
        drag_->IsDraggable = true;
        auto& jet = world_->CreateObject("Jet", &hose.GetTransform()).AddComponent<engine::physics3d::BoxCollider>();
        jet.isTrigger = true;
        auto& pipe = hose.AddComponent<Pipe>();
        for (auto* m : muds) pipe._mudColliders.emplace_back(m);
        pipe._pipeHitBox = &jet;
        pipe._pipeOutPosition = {10, 0, 0};
        pipe.OnGameComplete.AddListener([this] { ++done_; });
        hose.SetActive(true);
        return pipe;
    }
    engine::Transform* rotator_ = nullptr;
    WashingGame::InputHandler* turner_ = nullptr;
    BexaCore3d::DragDropHandler* drag_ = nullptr;
    int done_ = 0;
};

TEST_F(Washing, TheJetShrinksWhatItReachesToNothingAtMostAndTheWashEndsOnlyOnceTheHoseIsLetGo) {
    auto& near = Mud({0, 0, 0}, 2);
    auto& big = Mud({0, 0.2f, 0}, 4);
    auto& far = Mud({20, 0, 0}, 2);
    Pipe& pipe = Hose({&near, &big, &far});
    drag_->PointerDownEvent.Raise();
    EXPECT_FALSE(turner_->RotateObject) << "no turning while the hose is held";
    Frames(55);  // most of a second under the jet: a twelfth of each splat is left
    EXPECT_NEAR(2.f / 12, near.GetTransform().LocalScale().x, 1e-4f);
    EXPECT_NEAR(4.f / 12, big.GetTransform().LocalScale().y, 1e-4f);
    Frames(3);  // 0.95 s and a frame
    EXPECT_LE(near.GetTransform().LocalScale().x, Pipe::kCleanScale);
    EXPECT_GT(big.GetTransform().LocalScale().x, Pipe::kCleanScale) << "a bigger splat has more left";
    EXPECT_EQ(2, far.GetTransform().LocalScale().x) << "out of the jet's reach";
    Frames(1, 2.0);  // a long frame would take the big one well past nothing
    EXPECT_EQ(glm::vec3(0), big.GetTransform().LocalScale()) << "never past nothing, so never mirrored";
    EXPECT_GT(near.GetTransform().LocalScale().x, 0) << "a clean splat is left as it is";

    // Let go with mud left: home again, and taken again once there.
    drag_->IncorrectEvent.Raise();
    EXPECT_TRUE(turner_->RotateObject);
    EXPECT_FALSE(drag_->IsDraggable);
    Frames(40);
    EXPECT_TRUE(drag_->IsDraggable);
    EXPECT_FALSE(pipe.Complete());

    // The far splat washed too: done in the next pass, over once the hose is let go and has flown off.
    far.GetTransform().SetLocalScale(glm::vec3(0.05f));
    drag_->PointerDownEvent.Raise();
    Frames(2);
    EXPECT_TRUE(pipe.Complete());
    EXPECT_EQ(0, done_);
    drag_->IncorrectEvent.Raise();
    Frames(70);
    EXPECT_EQ(1, done_);
    EXPECT_FALSE(pipe.GetObject().ActiveSelf());
}

TEST_F(Washing, ASwipeOverTheTopTurnsOneWayAndTheSameSwipeBelowTheOther) {
    auto swipe = [&](float y) {
        const float before = rotator_->Euler().y;
        engine::Input::Instance().Press(0, {600, y});
        Frames(1);
        engine::Input::Instance().Move(0, {640, y});
        Frames(1);
        engine::Input::Instance().Release(0, {640, y});
        Frames(1);
        return std::fmod(rotator_->Euler().y - before + 540.f, 360.f) - 180.f;
    };
    EXPECT_NEAR(20, swipe(900), 1e-3f);
    EXPECT_NEAR(-20, swipe(200), 1e-3f);
    turner_->RotateObject = false;
    EXPECT_NEAR(0, swipe(900), 1e-3f);
}

}  // namespace
}  // namespace washingtest
}  // namespace enginetest
