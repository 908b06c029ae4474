// The road game's slots: a stroke's ground hits go into the road by distance from the last one put in, up to one
// past the budget; a tap or a stroke off the ground frees the slot at release; one road is drawn at a time, and with
// every slot in use a touch starts nothing.

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "games/Families.h"
#include "games/road_drawing/InputHandler.h"
#include "games/road_drawing/LineGenerator.h"

namespace enginetest {
namespace roaddrawingtest {
namespace {

using PathFollower3D::InputHandler;
using PathFollower3D::LineGenerator;

class RoadSlots : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::road_drawing::Register();
        RoutePointer();
        engine::Screen::SetWindowSize({1280, 720});
        File("Slot.yaml", R"(name: Slot
components:
  PathFollower3D.LineGenerator: {_spline: Spline, _distanceThreshold: 1, _maxLength: 40, _lineSegmentParent: Pieces, _objectToMove: Car}
children:
  - {name: Spline, components: {Engine.Path: {kind: Linear}}}
  - name: Pieces
  - {name: Car, active: false}
)");
        File("Roads.scene.yaml", R"(name: Roads
children:
  - name: Camera
    position: [0, 20, 0]
    rotation: [90, 0, 0]
    components: {Camera: {projection: Perspective}}
  - name: Ground
    components: {BoxCollider: {size: [40, 0.2, 40], center: [0, -0.1, 0]}}
  - name: Crate
    position: [-6, 0, 0]
    components: {BoxCollider: {size: [2, 2, 2], center: [0, 1, 0]}}
  - name: Pantry
    active: false
    children: [{use: Slot}]
  - name: Handler
    components: {PathFollower3D.InputHandler: {_maxLines: 2, _lineGeneratorTemplate: Pantry/Slot, _groundCollider: Ground}}
)");
        Content();
        ASSERT_TRUE(world_->LoadSceneNow("Roads", engine::LoadMode::Single));
        Frames(1);
    }
    // No finger stays down for the tests that come after.
    void TearDown() override {
        engine::Input::Instance().Reset();
        EngineFixture::TearDown();
    }
    static glm::vec2 At(glm::vec3 world) { return engine::Camera::Main3D()->WorldToScreen(world); }
    InputHandler& Handler() { return *world_->Find("Roads/Handler")->GetComponent<InputHandler>(); }
    LineGenerator& Slot(int i) { return *Handler().Slots()[size_t(i)]; }
    /// A finger down at x = 0 on the ground, then moved along x in steps, each on a frame of its own.
    void Draw(int finger, float step, int steps, float z = 0) {
        engine::Input::Instance().Press(finger, At({0, 0, z}));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::Instance().Move(finger, At({step * float(i), 0, z}));
            Frames(1);
        }
    }
    void Lift(int finger) {
        engine::Input::Instance().Release(finger, {0, 0});
        Frames(2);
    }
    static std::vector<float> Xs(const LineGenerator& slot) {
        std::vector<float> xs;
        for (const auto& p : slot._spline->points) xs.push_back(std::round(p.x * 10) / 10);
        return xs;
    }
};

TEST_F(RoadSlots, HitsGoInByDistanceFromTheLastPointPutInUpToOnePastTheBudget) {
    ASSERT_EQ(2u, Handler().Slots().size());
    // Hits 0.4 apart with a threshold of 1: every third goes in, 1.2 apart; the touch-down adds none.
    Draw(0, 0.4f, 10);
    EXPECT_EQ((std::vector<float>{0.4f, 1.6f, 2.8f, 4.0f}), Xs(Slot(0)));
    EXPECT_EQ(10u, Slot(0).LineInfo().size()) << "skipped hits stay listed";
    Lift(0);
    EXPECT_TRUE(Slot(0).IsActive());
    EXPECT_TRUE(Slot(0)._objectToMove->ActiveInHierarchy()) << "the car is out";

    // A budget of two: the check comes before a frame's hits go in, so the road stops at three points.
    Slot(1)._maxLength = 2;
    Draw(1, 1.5f, 6, 5);
    EXPECT_EQ(3, Slot(1)._spline->PointCount());
}

TEST_F(RoadSlots, ATapOrAStrokeOffTheGroundFreesTheSlotAndBusySlotsStartNothing) {
    const struct {
        glm::vec3 from, to;
    } misses[] = {
        {{2, 0, 0}, {2, 0, 0}},          // a tap
        {{-6, 2, 0}, {-5.6f, 2, 0.4f}},  // over the crate
        {{30, 0, 0}, {34, 0, 0}},        // off the ground
    };
    for (const auto& miss : misses) {
        engine::Input::Instance().Press(0, At(miss.from));
        Frames(1);
        EXPECT_TRUE(Slot(0).GeneratingLine());
        engine::Input::Instance().Move(0, At(miss.to));
        Frames(1);
        Lift(0);
        EXPECT_FALSE(Slot(0).IsActive());
        EXPECT_FALSE(Slot(0).GetObject().ActiveInHierarchy());
        EXPECT_EQ(0, Slot(0)._spline->PointCount());
    }

    // A second finger while the first draws starts no second road.
    Draw(0, 1, 3);
    engine::Input::Instance().Press(1, At({0, 0, 4}));
    Frames(1);
    EXPECT_FALSE(Slot(1).IsActive());
    engine::Input::Instance().Release(1, {0, 0});
    Lift(0);
    // Both slots busy with a car each: a new touch starts nothing.
    Draw(2, 1, 3, -4);
    Lift(2);
    ASSERT_TRUE(Slot(0).IsActive() && Slot(1).IsActive());
    engine::Input::Instance().Press(3, At({0, 0, 6}));
    Frames(1);
    EXPECT_FALSE(Slot(0).GeneratingLine() || Slot(1).GeneratingLine());
}

}  // namespace
}  // namespace roaddrawingtest
}  // namespace enginetest
