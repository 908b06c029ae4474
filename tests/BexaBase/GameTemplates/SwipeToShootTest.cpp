// The swipe game: a swipe longer than 50 pixels launches the next character of the pool from where the finger
// landed, along the swipe and turned to it; a tap, even after a swipe, launches nothing; the pool's oldest flies
// again once all have flown; a character that leaves the view is hidden.

#include <gmock/gmock.h>

#include <cmath>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/SwipeToShoot/Register.h"
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeInAnyDirection.h"
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootGameHandler.h"
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Object.h"

namespace kittest {
namespace swipetoshoottest {
namespace {

using namespace BexaBase::GameTemplates::SwipeToShoot;
using engine::physics2d::Rigidbody2D;

class SwipeToShoot : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        engine::Object& face = world_->CreateObject("Face");
        face.SetActive(false);
        face.AddComponent<Rigidbody2D>().gravityScale = 0;
        auto& eyes = world_->CreateObject("Eyes", &face.GetTransform());
        face.AddComponent<SwipeToShoot_Object>().eyesTransform =
            engine::Handle<engine::Transform>(&eyes.GetTransform());
        engine::Object& o = world_->CreateObject("Shooter");
        o.SetActive(false);
        handler_ = &o.AddComponent<SwipeToShootGameHandler>();
        handler_->spawnableTemplates = {engine::Handle<engine::Object>(&face)};
        handler_->maxSpawnableObjects = 3;
        handler_->minimumMoveSpeed = handler_->maximumMoveSpeed = 8;
        handler_->onSwipedInAnyDirectionEvent.AddListener([this] {
            ++swipes_;
            handler_->SpawnTheObject();
        });
        o.SetActive(true);
        Frames(1);
    }
    /// A finger in screen pixels: down, moved by `travel` in a few frames, up.
    void Swipe(glm::vec2 from, glm::vec2 travel) {
        auto& input = engine::Input::Instance();
        input.Press(0, from);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            input.Move(0, from + travel * (float(i) / 4));
            Frames(1);
        }
        input.Release(0, from + travel);
        Frames(1);
    }
    int Flying() const {
        int n = 0;
        for (const auto& o : handler_->Pool()) n += o->ActiveSelf();
        return n;
    }

    SwipeToShootGameHandler* handler_ = nullptr;
    int swipes_ = 0;
};

TEST_F(SwipeToShoot, OnlyASwipeLongerThanFiftyPixelsLaunches) {
    const glm::vec2 centre{640, 540};
    ASSERT_EQ(3u, handler_->Pool().size());
    EXPECT_EQ(0, Flying());
    Swipe(centre, {30, 40});  // exactly 50
    EXPECT_EQ(0, swipes_);
    Swipe(centre, {0, 51});
    EXPECT_EQ(1, swipes_);
    EXPECT_EQ(1, Flying());
}

TEST_F(SwipeToShoot, ACharacterFliesFromWhereTheFingerLandedAlongTheSwipe) {
    const glm::vec2 from{400, 300};
    Swipe(from, {-300, 300});  // up and to the left
    engine::Object& face = *handler_->Pool().back();
    ASSERT_TRUE(face.ActiveSelf());
    const glm::vec3 start = camera_->ScreenToWorld(from);
    const glm::vec2 v = face.GetComponent<Rigidbody2D>()->Velocity();
    EXPECT_NEAR(8, glm::length(v), 1e-3);
    EXPECT_NEAR(135, face.GetTransform().Euler().z, 0.01);
    EXPECT_LT(v.x, 0);
    EXPECT_GT(v.y, 0);
    // It went off from the finger's first point, not from where the finger lifted.
    EXPECT_LT(glm::distance(glm::vec2(face.GetTransform().Position()), glm::vec2(start)), 8 * 6.f / 60);
    // Flying left, its eyes turn half round so the face looks the way it goes.
    EXPECT_NEAR(180, face.Find("Eyes")->GetTransform().LocalEuler().z, 0.01);
}

TEST_F(SwipeToShoot, ATapAfterASwipeLaunchesNothing) {
    Swipe({300, 500}, {400, 0});
    ASSERT_EQ(1, swipes_);
    // A press and a lift with no movement far from where the last swipe ended.
    auto& input = engine::Input::Instance();
    input.Press(0, {1200, 900});
    Frames(2);
    input.Release(0, {1200, 900});
    Frames(1);
    EXPECT_EQ(1, swipes_);
    EXPECT_EQ(handler_->StartTouchPosition, handler_->EndTouchPosition);
}

TEST_F(SwipeToShoot, ThePoolsOldestFliesAgainOnceAllHaveFlownAndOneOutOfViewIsHidden) {
    const engine::Object* first = handler_->Pool().front().TryGet();
    for (int i = 0; i < 3; ++i) Swipe({640, 540}, {0, 100});  // slowly up: all three still in view
    EXPECT_EQ(3, Flying());
    EXPECT_EQ(first, handler_->Pool().front().TryGet()) << "all have flown: the first is the next again";
    Swipe({200, 200}, {100, 0});
    EXPECT_EQ(first, handler_->Pool().back().TryGet());
    EXPECT_LT(first->GetTransform().Position().y, 0.f) << "relaunched from where the finger landed";
    Seconds(1.5);  // 8 units a second up from the middle leave the 5.76 above it
    EXPECT_EQ(1, Flying()) << "the two flying up have gone out of view and hidden";
    EXPECT_TRUE(first->ActiveSelf());
}

// The bare detector, as other games use it: the start sound on landing, the event and the way on a long swipe only.
TEST_F(SwipeToShoot, TheDetectorAloneTellsTheWayOfALongSwipe) {
    engine::Object& pad = world_->CreateObject("Pad");
    auto& detector = pad.AddComponent<SwipeInAnyDirection>();
    int started = 0, swiped = 0;
    detector.onSwipeStarted.AddListener([&] { ++started; });
    detector.onSwipedInAnyDirectionEvent.AddListener([&] { ++swiped; });
    Frames(1);
    Swipe({300, 300}, {0, -120});
    EXPECT_EQ(1, started);
    ASSERT_EQ(1, swiped);
    EXPECT_NEAR(0, detector.SwipeDirection.x, 1e-4f);
    EXPECT_NEAR(1, std::abs(detector.SwipeDirection.y), 1e-4f);
    Swipe({300, 300}, {10, 0});  // a tap that barely moves
    EXPECT_EQ(2, started);
    EXPECT_EQ(1, swiped);
}

}  // namespace
}  // namespace swipetoshoottest
}  // namespace kittest
