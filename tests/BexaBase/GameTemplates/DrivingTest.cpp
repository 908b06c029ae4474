// The two-lane drive: the vehicle takes its lane before any tap counts and changes lane one tap at a time; held, it
// climbs and tilts, let go it sinks, levelling out at either lane; it glides to a stop at the finish or stops dead
// where it is told to; a roadside object counts once; the background pieces leapfrog ahead of the camera.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Driving/DTLManager.h"
#include "BexaBase/GameTemplates/Driving/InteractableObject.h"
#include "BexaBase/GameTemplates/Driving/Register.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/scene/World.h"

namespace kittest {
namespace drivingtest {
namespace {

using namespace BexaBase::GameTemplates::Driving;

// Tests build their scene with MakeDrive, advance simulated time with Frames and Seconds, then
// read the result back through MotorY and Tilt. The vehicle object carries the distance driven
// along x, while its child, the motor, carries the height and the tilt, so a test looks at one or
// the other depending on what it checks.
class Drive : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
    /// A vehicle at the origin whose motor, with a 1 x 1 box, stands between the lanes at y -2 and 2.
    DTLManager& MakeDrive(std::function<void(DTLManager&)> setup = {}) {
        engine::Object& vehicle = world_->CreateObject("Vehicle");
        engine::Object& motor = world_->CreateObject("Motor", &vehicle.GetTransform());
        motor.GetTransform().SetPosition({0, 0.7f, 0});
        auto& sprite = motor.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = square_;
        motor.AddComponent<engine::physics2d::BoxCollider2D>();
        auto& group = motor.AddComponent<BexaBase::GameUtils::SpriteRendererGroup>();
        group.spriteRenderers = {engine::Handle<engine::SpriteRenderer>(&sprite)};
        engine::Object& o = world_->CreateObject("Drive");
        // The object stays inactive until its fields and the test's own setup are in place, so the
        // manager first becomes active fully configured. A value set after MakeDrive returns would
        // come too late for whatever the manager reads on its first frame.
        o.SetActive(false);
        auto& drive = o.AddComponent<DTLManager>();
        drive._vehicleTransform = engine::Handle<engine::Transform>(&vehicle.GetTransform());
        drive._minY = -2;
        drive._maxY = 2;
        drive._currentSpeed = 5;
        // The finish lies far beyond what a test drives in its few seconds, so a run ends only
        // where setup moves it closer.
        drive._endPosition = {1000, 0, 0};
        if (setup) setup(drive);
        o.SetActive(true);
        Frames(1);
        return drive;
    }
    static float MotorY(const DTLManager& d) { return d.Motor()->Position().y; }
    static float Tilt(const DTLManager& d) {
        const float a = d.Motor()->LocalEuler().z;
        // Euler angles may come back as 0 to 360, so a nose tipped down by 10 degrees can read as
        // 350; that becomes -10 here, and the sign then tells climbing from sinking.
        return a > 180 ? a - 360 : a;
    }
};

TEST_F(Drive, TapsWaitForTheLaneAndChangeItOneAtATime) {
    DTLManager& drive = MakeDrive();
    // A tap before the vehicle has taken its lane would shift it from no lane and could leave it off the road.
    Seconds(0.4);
    // Had this early tap been kept and played later, the vehicle would end in the top lane. The
    // bottom lane expected below shows that it was dropped.
    drive.OnTap();
    Seconds(0.8);
    EXPECT_TRUE(drive.LaneSet());
    EXPECT_TRUE(drive.IsInBottomLane());
    // The motor starts at 0.7, nearer the top lane (1.3 away) than the bottom one (2.7 away), yet
    // the lane taken first is the bottom one.
    EXPECT_FLOAT_EQ(-2, MotorY(drive));
    drive.OnTap();
    drive.OnTap();  // during the change: ignored
    Seconds(0.7);
    // Had the second tap counted, it would have sent the vehicle back down, so standing in the top
    // lane proves that one tap was taken and not two.
    EXPECT_FALSE(drive.IsInBottomLane());
    EXPECT_NEAR(2, MotorY(drive), 1e-4);
    drive.OnTap();
    Seconds(0.7);
    EXPECT_TRUE(drive.IsInBottomLane());
    EXPECT_NEAR(-2, MotorY(drive), 1e-4);
}

TEST_F(Drive, HeldItClimbsNoseUpAndLetGoItSinksLevellingAtEachLane) {
    DTLManager& drive = MakeDrive([](DTLManager& d) {
        d._useAlternateControl = true;
        d._angleChange = 30;
        d._maxAngle = 10;
        d._ySpeedMultiplier = 1;
    });
    drive.StartVehicle();
    Seconds(1);
    EXPECT_FLOAT_EQ(0.7f, MotorY(drive)) << "untouched, it keeps its height";
    drive.OnPointerDown();
    // This early only the direction of the climb and of the tilt is checked; the two seconds that
    // follow are enough to reach the top lane.
    Seconds(0.15);
    EXPECT_GT(MotorY(drive), 0.7f);
    EXPECT_GT(Tilt(drive), 0);
    Seconds(2);
    EXPECT_FLOAT_EQ(2, MotorY(drive)) << "held at the top";
    EXPECT_NEAR(0, Tilt(drive), 1e-3) << "levelled out at the top";
    drive.OnPointerUp();
    // Half a second must be long enough to reach the tilt limit of 10 and short enough not to
    // reach the bottom lane, where the tilt goes back to 0. Changing the angle or speed settings
    // above can break either side.
    Seconds(0.5);
    EXPECT_LT(MotorY(drive), 2);
    EXPECT_NEAR(-10, Tilt(drive), 1e-3) << "the nose tips down, no further than the limit";
    Seconds(2);
    EXPECT_FLOAT_EQ(-2, MotorY(drive));
    EXPECT_NEAR(0, Tilt(drive), 1e-3) << "levelled out at the bottom";
}

TEST_F(Drive, ItGlidesToTheFinishOrStopsDeadAndEndsOnce) {
    struct Case {
        bool instantly;
        float stopsAt;
    };
    // With the finish at x 30 in both cases, the instant stop leaves the vehicle near 20, about
    // ten units short, while the glide carries it on to 30.
    for (const Case c : {Case{false, 30}, Case{true, 20}}) {
        SCOPED_TRACE(c.instantly);
        DTLManager& drive = MakeDrive([&](DTLManager& d) {
            d._endPosition = {30, 0, 0};
            d._stopInstantlyOnGameOver = c.instantly;
        });
        int over = 0;
        // The listener holds a reference to a counter local to this pass of the loop, which is
        // sound because the drive is destroyed before the pass ends.
        drive.OnGameOver.AddListener([&] { ++over; });
        drive.StartVehicle();
        Seconds(12);
        const float x = drive._vehicleTransform->Position().x;
        EXPECT_NEAR(c.stopsAt, x, 0.3f);
        EXPECT_EQ(0, drive.CurrentSpeed());
        EXPECT_EQ(1, over);
        // The height is compared exactly before and after the tap, so even the beginning of a lane
        // change would fail the test.
        const float y = MotorY(drive);
        drive.OnTap();  // after the finish: ignored
        Seconds(1);
        EXPECT_EQ(y, MotorY(drive));
        EXPECT_EQ(1, over);
        // The vehicle goes first because it is reached through the drive, whose reference is
        // unusable once its object is destroyed. Removing both keeps the first case's vehicle and
        // manager out of the second.
        world_->DestroyImmediate(drive._vehicleTransform->GetObject());
        world_->DestroyImmediate(drive.GetObject());
    }
}

TEST_F(Drive, ARoadsideObjectCountsOnceAndAHitBlinksTheVehicle) {
    // At speed 0 the vehicle does not drive off, so it stays over the objects placed on it and a
    // repeated count would have time to show.
    DTLManager& drive = MakeDrive([](DTLManager& d) { d._currentSpeed = 0; });
    int picked = 0, hit = 0;
    drive.OnPickObject.AddListener([&] { ++picked; });
    drive.OnHitObject.AddListener([&] { ++hit; });
    engine::Object& motor = drive.Motor()->GetObject();
    auto* group = motor.GetComponent<BexaBase::GameUtils::SpriteRendererGroup>();
    // Places an object right on the motor and hands it the motor's box to meet and its renderer
    // group to blink. The pickable flag decides which event is expected: OnPickObject when true,
    // OnHitObject when false.
    auto make = [&](const char* name, bool pickable) -> InteractableObject& {
        return Make<InteractableObject>(name, drive.Motor()->Position(), [&](InteractableObject& o) {
            o._selfInteractionCol = engine::Handle<engine::physics2d::BoxCollider2D>(
                o.GetObject().GetComponent<engine::physics2d::BoxCollider2D>());
            o._graphics = engine::Handle<engine::Object>(&world_->CreateObject("Graphic", &o.GetTransform()));
            o.Init(&drive, motor.GetComponent<engine::physics2d::BoxCollider2D>(), group, pickable);
        });
    };
    InteractableObject& treat = make("Treat", true);
    Seconds(0.5);  // the vehicle stays on it
    EXPECT_TRUE(treat.Processed());
    EXPECT_FALSE(treat._graphics->ActiveSelf()) << "its graphics hidden";
    EXPECT_EQ(1, picked);
    make("Puddle", false);
    Frames(2);
    EXPECT_EQ(1, hit);
    EXPECT_EQ(glm::vec4(1, 0, 0, 1), group->Color()) << "blinks red";
    Seconds(0.5);
    EXPECT_EQ(glm::vec4(1), group->Color()) << "and ends white";
    // The vehicle has now stood on both objects for half a second, so counts still at one mean
    // that neither object reports again while the overlap lasts.
    EXPECT_EQ(1, picked);
    EXPECT_EQ(1, hit);
}

TEST_F(Drive, BackgroundPiecesLeapfrogAheadOfTheCamera) {
    engine::Object& piece = world_->CreateObject("Background");
    DTLManager& drive =
        MakeDrive([&](DTLManager& d) { d._background = engine::Handle<engine::Transform>(&piece.GetTransform()); });
    const auto& pieces = drive.Backgrounds();
    // One piece was handed over; the drive made the other two itself and set them one width of
    // 25.6 to either side. The assertion stops the test before an empty handle is followed.
    ASSERT_TRUE(pieces[1] && pieces[2]);
    EXPECT_FLOAT_EQ(-25.6f, pieces[1]->Position().x);
    EXPECT_FLOAT_EQ(25.6f, pieces[2]->Position().x);
    camera_->GetTransform().SetPosition({30, 0, -10});
    Frames(1);
    // From -25.6, three widths of 25.6 lead to 51.2, just past the piece at 25.6, so the row stays
    // unbroken. With the camera at 30 the piece 55.6 behind it moves, while the one 30 behind
    // stays at 0.
    EXPECT_FLOAT_EQ(51.2f, pieces[1]->Position().x) << "the piece left behind jumps three widths";
    EXPECT_FLOAT_EQ(0, pieces[0]->Position().x);
}

}  // namespace
}  // namespace drivingtest
}  // namespace kittest
