// The pop-it toy: bubbles press in by their blend shape over the pop, the toy turns once every bubble in front is
// popped, the last side reports at every pop that ends after it is done, and a reset brings the bubbles and the toy
// back, stopping a pop still pressing in and leaving tweens that are not the toy's alone.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "games/Families.h"
#include "games/popit/PopableObjectManager.h"
#include "games/popit/Poppable.h"
#include "games/popit/RayCaster.h"

namespace enginetest {
namespace popittest {
namespace {

using Popit3D::PopableObjectManager;
using Popit3D::Poppable;

/// A flat square whose one blend shape lifts it by a unit.
std::shared_ptr<engine::render3d::Mesh> Bubble() {
    auto mesh = std::make_shared<engine::render3d::Mesh>();
    mesh->positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    mesh->submeshes = {{0, 2, 1, 0, 3, 2}};
    mesh->blendShapes.push_back({"pressed", std::vector<glm::vec3>(4, {0, 1, 0}), {}});
    mesh->Changed();
    return mesh;
}

class PopIt : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::popit::Register();
        RoutePointer();
        engine::Screen::SetWindowSize({1280, 720});
        engine::Object& camera = world_->CreateObject("Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        auto& c = camera.AddComponent<engine::Camera>();
        c.projection = engine::Projection::Perspective;
        world_->CreateObject("Finger").AddComponent<Popit3D::RayCaster>();
    }
    /// A toy of `sides` sides of `perSide` bubbles in a row each, a unit apart, facing the camera; each side's turn
    /// is a quarter turn about y.
    PopableObjectManager& MakeToy(int sides, int perSide) {
        engine::Object& toy = world_->CreateObject("Toy");
        toy.SetActive(false);
        auto& manager = toy.AddComponent<PopableObjectManager>();
        manager._mainObject = engine::Handle<engine::Transform>(toy.GetTransform());
        auto& turn = toy.AddComponent<engine::TweenAnimation>();
        turn.kind = engine::TweenAnimation::Kind::LocalRotate;
        turn.to = {0, 90, 0};
        turn.relative = true;
        turn.autoPlay = false;
        turn.duration = 0.5f;
        for (int s = 0; s < sides; ++s) {
            engine::Object& side = world_->CreateObject("Side", &toy.GetTransform());
            for (int i = 0; i < perSide; ++i) {
                engine::Object& b = world_->CreateObject("Bubble", &side.GetTransform());
                b.GetTransform().SetLocalPosition({float(i) * 2 - float(perSide - 1), float(s) * 2, 0});
                b.AddComponent<engine::render3d::MeshRenderer3D>().mesh = Bubble();
                b.AddComponent<engine::physics3d::SphereCollider>().radius = 0.5f;
                b.AddComponent<Poppable>()._duration = 1;
                bubbles_.push_back(&b);
            }
            Popit3D::Sides record;
            record.PoppablesParent = engine::Handle<engine::Transform>(side.GetTransform());
            record.TweenAnimation = engine::Handle<engine::TweenAnimation>(turn);
            manager._sidesSetup.push_back(record);
        }
        manager.OnAllPoppablePopped.AddListener([this] { ++done_; });
        toy.SetActive(true);
        return manager;
    }
    static Poppable& Of(engine::Object* bubble) { return *bubble->GetComponent<Poppable>(); }
    static float Weight(engine::Object* bubble) { return Of(bubble).Weight(); }
    /// A finger going down on a bubble and up again.
    void Tap(engine::Object* bubble) {
        const glm::vec2 at = engine::Camera::Main3D()->WorldToScreen(bubble->GetTransform().Position());
        engine::Input::Instance().Press(0, at);
        Frames(1);
        engine::Input::Instance().Release(0, at);
        Frames(1);
    }
    float TurnY(PopableObjectManager& toy) const { return toy.GetTransform().LocalEuler().y; }

    std::vector<engine::Object*> bubbles_;
    int done_ = 0;
};

TEST_F(PopIt, ATapPressesABubbleInOverItsPopAndTheToyTurnsWhenThePopThatFinishesTheSideEnds) {
    auto& toy = MakeToy(2, 2);
    Tap(bubbles_[0]);
    EXPECT_TRUE(Of(bubbles_[0]).Popped());
    Frames(28);
    const float halfway = Weight(bubbles_[0]);
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    Tap(bubbles_[0]);  // its collider is off, and it is popped already
    Tap(bubbles_[1]);  // the side's last
    Frames(30);
    EXPECT_EQ(100, Weight(bubbles_[0]));
    EXPECT_EQ(1, toy.CurrentSide()) << "the first pop to end after the last tap turns the toy";
    Frames(40);
    EXPECT_NEAR(90, TurnY(toy), 1e-3f);
    Frames(30);
    EXPECT_EQ(100, Weight(bubbles_[1]));
    EXPECT_EQ(1, toy.CurrentSide()) << "the other pop's end finds the next side unpopped";
    EXPECT_EQ(0, done_);

    // The last side: every pop that ends once its bubbles are all tapped reports it.
    Of(bubbles_[2]).PopIt();
    Of(bubbles_[3]).PopIt();
    Frames(70);
    EXPECT_EQ(2, done_);
    EXPECT_NEAR(90, TurnY(toy), 1e-3f) << "no turn after the last side";
}

TEST_F(PopIt, TwoFingersPopNothingAndAFingerHeldDownPopsOnlyAsItLands) {
    MakeToy(1, 2);
    const glm::vec2 a = engine::Camera::Main3D()->WorldToScreen(bubbles_[0]->GetTransform().Position());
    const glm::vec2 b = engine::Camera::Main3D()->WorldToScreen(bubbles_[1]->GetTransform().Position());
    engine::Input::Instance().Press(0, a);
    engine::Input::Instance().Press(1, b);
    Frames(2);
    engine::Input::Instance().Release(0, a);
    engine::Input::Instance().Release(1, b);
    Frames(2);
    EXPECT_FALSE(Of(bubbles_[0]).Popped());
    EXPECT_FALSE(Of(bubbles_[1]).Popped());
    // Held on the first and slid onto the second, it pops the first only.
    engine::Input::Instance().Press(0, a);
    Frames(1);
    engine::Input::Instance().Move(0, b);
    Frames(3);
    engine::Input::Instance().Release(0, b);
    Frames(1);
    EXPECT_TRUE(Of(bubbles_[0]).Popped());
    EXPECT_FALSE(Of(bubbles_[1]).Popped());
}

TEST_F(PopIt, AResetStopsAPopUnderWayTurnsTheToyBackAndLeavesOtherTweensRunning) {
    auto& toy = MakeToy(2, 1);
    engine::Object& popup = world_->CreateObject("Popup");
    bool popupShown = false;
    tween::Scale(tween::TransformRef(popup.GetTransform()), 2.f, 3).OnComplete([&] { popupShown = true; });
    Tap(bubbles_[0]);
    Frames(70);
    ASSERT_EQ(1, toy.CurrentSide());
    Frames(10);  // the toy is turning
    Tap(bubbles_[1]);
    Frames(20);  // pressing in
    toy.Reset(0);
    Frames(1);
    EXPECT_EQ(0, toy.CurrentSide());
    EXPECT_NEAR(0, TurnY(toy), 1e-3f) << "turned straight back, its turn stopped";
    for (auto* b : bubbles_) {
        EXPECT_FALSE(Of(b).Popped());
        EXPECT_EQ(0, Weight(b));
    }
    Frames(90);
    EXPECT_EQ(0, Weight(bubbles_[1])) << "the pop under way is over: the ready bubble stays out";
    EXPECT_NEAR(0, TurnY(toy), 1e-3f);
    EXPECT_EQ(0, done_);
    EXPECT_TRUE(popupShown) << "a tween that is not the toy's runs to its end";
    EXPECT_EQ(glm::vec3(2), popup.GetTransform().LocalScale());

    // Poppable again from the first side.
    Tap(bubbles_[0]);
    Frames(70);
    EXPECT_EQ(1, toy.CurrentSide());
}

TEST_F(PopIt, SwitchedOffBubblesTakeNoTapAndASingleSideFinishesWithoutATurn) {
    auto& toy = MakeToy(1, 2);
    toy.DisableAllPoppings();
    Tap(bubbles_[0]);
    EXPECT_FALSE(Of(bubbles_[0]).Popped());
    toy.EnableAllPoppings();
    Tap(bubbles_[0]);
    Tap(bubbles_[1]);
    Frames(70);
    EXPECT_EQ(2, done_);
    EXPECT_NEAR(0, TurnY(toy), 1e-3f);
}

}  // namespace
}  // namespace popittest
}  // namespace enginetest
