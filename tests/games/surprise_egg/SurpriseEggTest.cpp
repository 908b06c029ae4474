// The surprise eggs and the object dropping: two taps open an egg and a third does nothing, a shared tap collider
// opens only the later egg, a tap through the game's camera reaches its egg, a single piece bursts only for its
// chosen collider, and dropped copies land in turn with the completion on its own clock.

#include <gtest/gtest.h>

#include <map>

#include "../../engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/surprise_egg/EggPiece.h"
#include "games/surprise_egg/InputHandler.h"
#include "games/surprise_egg/ObjectDroppingManager.h"
#include "games/surprise_egg/SurpriseEggManager.h"

namespace enginetest {
namespace surpriseeggtest {
namespace {

using engine::physics3d::BoxCollider;
using engine::physics3d::Collider;
using engine::physics3d::Rigidbody;
using engine::physics3d::SphereCollider;
using SurpriseEgg::EggPieceGroup;
using SurpriseEgg::SurpriseEggManager;

// The egg tests step by a sixtieth of a second; the dropping tests further down pass their own
// 0.05.
constexpr double kStep = 1.0 / 60;

// Builds eggs from loose bodies in a bare world. Pieces, points and tap colliders come first, Egg
// ties them into a group, and Manager goes last because it also runs the first frame.
class Eggs : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::surprise_egg::Register();
    }

    // Gravity is off, so any speed a test reads on a piece comes from the throw. Nothing here
    // makes the piece kinematic or a trigger, so a later Held check shows the manager's work.
    Rigidbody& Piece(const std::string& name, glm::vec3 at) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<BoxCollider>().size = glm::vec3(0.5f);
        auto& body = o.AddComponent<Rigidbody>();
        body.useGravity = false;
        return body;
    }
    engine::Transform& Point(const std::string& name, glm::vec3 at) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o.GetTransform();
    }
    // The radius of 2 encloses the whole egg: the farthest corner of an upper piece, at (0.75,
    // 1.25, 0.25) from the middle, is about 1.5 away.
    Collider& Tap(const std::string& name, glm::vec3 at) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& sphere = o.AddComponent<SphereCollider>();
        sphere.radius = 2;
        sphere.isTrigger = true;
        return sphere;
    }
    /// An egg at `at`: two upper pieces above its middle and one lower piece below, thrown away from the middle.
    EggPieceGroup Egg(const std::string& name, glm::vec3 at, Collider& trigger) {
        EggPieceGroup egg;
        egg.Trigger = engine::Handle<Collider>(trigger);
        // Both halves are thrown from the same point. The left upper piece lies at (-0.5, 1) from
        // it, so it must go left and up, and the bottom one at (0, -1) straight down.
        egg.UpperGroupForceDirection = egg.LowerGroupForceDirection =
            engine::Handle<engine::Transform>(Point(name + " middle", at));
        egg.UpperGroupForce = egg.LowerGroupForce = 3;
        egg.Torque = {0, 0, 2};
        egg.UpperGroup = {engine::Handle<Rigidbody>(Piece(name + " left", at + glm::vec3(-0.5f, 1, 0))),
                          engine::Handle<Rigidbody>(Piece(name + " right", at + glm::vec3(0.5f, 1, 0)))};
        egg.LowerGroup = {engine::Handle<Rigidbody>(Piece(name + " bottom", at + glm::vec3(0, -1, 0)))};
        return egg;
    }
    // The groups are set before the frame runs, so the pieces are already held in their eggs when
    // a test gets the manager back.
    SurpriseEggManager& Manager(std::vector<EggPieceGroup> groups) {
        auto& manager = world_->CreateObject("Eggs").AddComponent<SurpriseEggManager>();
        manager._eggPieceGroups = std::move(groups);
        manager.PointerClickEvent.AddListener([this] { ++clicks_; });
        Frames(1, kStep);
        return manager;
    }
    // A resting piece must meet all three conditions, and its collider has to sit on the same
    // object as its body.
    static bool Held(const Rigidbody& piece) {
        return piece.isKinematic && piece.IsSleeping() && piece.GetObject().GetComponent<Collider>()->isTrigger;
    }
    // Counts PointerClickEvent, which is expected only for taps that open part of an egg; ignored
    // taps leave it as it was.
    int clicks_ = 0;
};

TEST_F(Eggs, TheFirstTapThrowsTheUpperPiecesTheSecondTheLowerAndAThirdNothing) {
    Collider& tap = Tap("Tap", {0, 0, 0});
    auto& manager = Manager({Egg("egg", {0, 0, 0}, tap)});
    // A reference into the manager's own list, not a copy, so Count below shows each tap as it
    // happens.
    const auto& egg = manager.Groups()[0];
    for (const auto& piece : egg.UpperGroup) EXPECT_TRUE(Held(*piece)) << "pieces rest in their egg";
    EXPECT_TRUE(Held(*egg.LowerGroup[0]));

    manager.OnClick(tap);
    Frames(2, kStep);
    EXPECT_EQ(1, clicks_);
    EXPECT_EQ(1, egg.Count);
    const Rigidbody& left = *egg.UpperGroup[0];
    EXPECT_FALSE(left.isKinematic);
    EXPECT_FALSE(left.GetObject().GetComponent<Collider>()->isTrigger);
    EXPECT_LT(left.Velocity().x, -0.5f) << "away from the middle";
    EXPECT_GT(left.Velocity().y, 0.5f);
    EXPECT_GT(glm::length(left.AngularVelocity()), 1.f) << "spinning";
    EXPECT_TRUE(Held(*egg.LowerGroup[0])) << "the lower shell stays for the second tap";

    manager.OnClick(tap);
    Frames(2, kStep);
    EXPECT_EQ(2, egg.Count);
    EXPECT_LT(egg.LowerGroup[0]->Velocity().y, -0.5f);
    EXPECT_FALSE(tap.Enabled()) << "an open egg takes no more taps";

    // OnClick is called directly here, so no pointer hit test stands in between: the manager
    // itself has to turn the third tap down, without raising the event.
    manager.OnClick(tap);
    EXPECT_EQ(2, egg.Count);
    EXPECT_EQ(2, clicks_);
}

TEST_F(Eggs, ASharedTapOpensOnlyTheLaterEggAndAPieceAtTheMiddleOnlySpins) {
    Collider& tap = Tap("Tap", {0, 0, 0});
    EggPieceGroup later = Egg("later", {0, 0, 0}, tap);
    // This piece sits exactly on the point it would be thrown from, so its direction has zero
    // length. Normalising that would give NaN, and the speed check below would fail, since no
    // comparison with NaN holds.
    later.UpperGroup.push_back(engine::Handle<Rigidbody>(Piece("at the middle", {0, 0, 0})));
    // The order in the list matters: both groups name the same collider and the last one gets the
    // tap. The earlier egg stands 5 to the side, which keeps its pieces apart from the later
    // one's.
    auto& manager = Manager({Egg("earlier", {5, 0, 0}, tap), later});
    manager.OnClick(tap);
    Frames(2, kStep);
    EXPECT_EQ(0, manager.Groups()[0].Count);
    EXPECT_TRUE(Held(*manager.Groups()[0].UpperGroup[0]));
    EXPECT_EQ(1, manager.Groups()[1].Count);
    // Index 2 is the extra piece, after the left and right ones that Egg puts in.
    const Rigidbody& centred = *manager.Groups()[1].UpperGroup[2];
    EXPECT_LT(glm::length(centred.Velocity()), 1e-3f) << "no way to push it";
    EXPECT_GT(glm::length(centred.AngularVelocity()), 1.f) << "but the torque still turns it";

    Collider& other = Tap("Other", {9, 0, 0});
    manager.OnClick(other);
    EXPECT_EQ(1, clicks_) << "a collider of no egg";
}

TEST_F(Eggs, AFingerLandingOnTheEggThroughTheGamesCameraTapsIt) {
    // The window size is set before any WorldToScreen call, as screen points depend on it.
    engine::Screen::SetWindowSize({1280, 720});
    RoutePointer();
    engine::Object& eye = world_->CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.projection = engine::Projection::Perspective;
    Collider& tap = Tap("Tap", {0, 0, 0});
    auto& manager = Manager({Egg("egg", {0, 0, 0}, tap)});
    auto& input = manager.GetObject().AddComponent<SurpriseEgg::InputHandler>();
    input._surpriseEggManager = engine::Handle<SurpriseEggManager>(manager);
    // The handler was added after the manager's first frame, so it gets one of its own, with its
    // manager already set, before any touch.
    Frames(1, kStep);

    // The ray from the camera at z -10 through (6, 0, 0) passes about 5.1 from the egg's middle,
    // well outside the tap sphere of radius 2.
    engine::Input::Instance().Press(0, camera.WorldToScreen({6, 0, 0}));  // beside the egg
    Frames(1, kStep);
    engine::Input::Instance().Release(0, camera.WorldToScreen({6, 0, 0}));
    Frames(2, kStep);
    EXPECT_EQ(0, clicks_);
    engine::Input::Instance().Press(0, camera.WorldToScreen({0, 0, 0}));
    Frames(3, kStep);  // held down: one tap, not one a frame
    engine::Input::Instance().Release(0, camera.WorldToScreen({0, 0, 0}));
    Frames(2, kStep);
    EXPECT_EQ(1, clicks_);
    EXPECT_EQ(1, manager.Groups()[0].Count);
}

TEST_F(Eggs, APieceBurstsOffOnlyForItsChosenCollider) {
    Rigidbody& piece = Piece("Piece", {1, 0, 0});
    piece.GetObject().GetComponent<Collider>()->isTrigger = true;
    auto& burst = piece.GetObject().AddComponent<SurpriseEgg::EggPiece>();
    burst._eggCenter = engine::Handle<engine::Transform>(Point("Centre", {0, 0, 0}));
    burst._force = 4;
    // Makes a solid sphere on a kinematic body, parked 4 away from the piece, so nothing overlaps
    // until the test moves it. Being kinematic, it stays where it is put.
    auto mover = [&](const std::string& name) -> Collider& {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition({5, 0, 0});
        o.AddComponent<SphereCollider>().radius = 0.3f;
        o.AddComponent<Rigidbody>().isKinematic = true;
        return *o.GetComponent<Collider>();
    };
    Collider& stranger = mover("Stranger");
    Collider& tool = mover("Tool");
    burst._inputCollider = engine::Handle<Collider>(tool);
    Frames(1, kStep);
    EXPECT_TRUE(piece.isKinematic);

    stranger.GetTransform().SetPosition({1, 0, 0});
    Frames(3, kStep);
    EXPECT_TRUE(piece.isKinematic) << "another collider passes through";
    // The stranger leaves before the tool arrives, so the burst can be put down to the tool alone.
    stranger.GetTransform().SetPosition({5, 5, 0});
    tool.GetTransform().SetPosition({1, 0, 0});
    Frames(3, kStep);
    EXPECT_FALSE(piece.isKinematic);
    EXPECT_FALSE(piece.GetObject().GetComponent<Collider>()->isTrigger);
    // The piece is at x 1 and the centre at 0, so away means +x. The tool was placed right on the
    // piece and gives no direction of its own.
    EXPECT_GT(piece.Velocity().x, 1.f) << "away from the egg's middle";
}

// Times drops on a clock that only Run advances. Frames called directly, such as the one before
// each first Drop, are not counted, so clock_ is still 0 when that drop begins.
class Dropping : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::surprise_egg::Register();
        manager_ = &world_->CreateObject("Drops").AddComponent<ObjectDropping::ObjectDroppingManager>();
        manager_->_dropDuration = 1;
        // The event arrives during a step, before Run has added that step to clock_, so the 0.05
        // makes the noted time the end of the step.
        manager_->OnComplete.AddListener([this] { completions_.push_back(clock_ + 0.05); });
        template_ = &world_->CreateObject("Daisy");
        template_->SetActive(false);
    }
    void Entry(glm::vec3 place, int count) {
        // The place is a child of the manager, as the copies are, so it takes up a child index
        // ahead of them.
        engine::Object& at = world_->CreateObject("Place", &manager_->GetTransform());
        at.GetTransform().SetLocalPosition(place);
        manager_->_gameData.push_back({engine::Handle<engine::Transform>(at.GetTransform()),
                                       engine::Handle<engine::Object>(*template_), nullptr, count, false});
    }
    /// Steps of 0.05 s until `seconds` after the drop, noting when each copy first stands on its place.
    std::map<int, double> Run(double seconds) {
        std::map<int, double> landed;
        // `seconds` is a reading of clock_, which is not reset between drops, so a second run has
        // to pass clock_ plus a length. The 1e-9 absorbs rounding in the repeated additions of
        // 0.05, which could otherwise cause one step too many.
        for (; clock_ < seconds - 1e-9; clock_ += 0.05) {
            Frames(1, 0.05);
            int i = 0;
            for (int c = 0; c < manager_->GetTransform().ChildCount(); ++c) {
                const engine::Transform& child = manager_->GetTransform().Child(c);
                // Skipping the places keeps i the number of the copy in child order, whatever else
                // hangs under the manager.
                if (child.GetObject().Name() != "Daisy(Clone)") continue;
                // Landed means a local height of about 0, so this works only for entries placed at
                // y 0. Only the first such step is kept for each copy.
                if (child.LocalPosition().y < 1e-4f && !landed.count(i)) landed[i] = clock_ + 0.05;
                ++i;
            }
        }
        return landed;
    }
    ObjectDropping::ObjectDroppingManager* manager_ = nullptr;
    engine::Object* template_ = nullptr;
    std::vector<double> completions_;
    double clock_ = 0;
};

TEST_F(Dropping, CopiesFallStraightDownInTurnAndTheEndComesBeforeTheLastLands) {
    Entry({2, 0, 1}, 3);
    Frames(1, 0.05);
    manager_->Drop();
    const auto landed = Run(2.5);
    ASSERT_EQ(3u, landed.size());
    // The first copy takes the drop duration of 1 and each next one lands half a second later. The
    // margin of 0.06 allows for one step of 0.05.
    EXPECT_NEAR(1.0, landed.at(0), 0.06);
    EXPECT_NEAR(1.5, landed.at(1), 0.06);
    EXPECT_NEAR(2.0, landed.at(2), 0.06);
    ASSERT_EQ(1u, completions_.size());
    // Three copies give a wait of 3 x 0.5 = 1.5, while the last lands at 1 + 2 x 0.5 = 2.
    EXPECT_NEAR(1.5, completions_[0], 0.06);
    // Child 0 is the place, so the first copy is child 1.
    const engine::Transform& first = manager_->GetTransform().Child(1);
    EXPECT_NEAR(2, first.Position().x, 1e-4f);
    EXPECT_NEAR(1, first.Position().z, 1e-4f);
}

TEST_F(Dropping, TheWaitFollowsTheLongestEntryAndNeverShrinks) {
    Entry({0, 0, 0}, 3);
    Entry({3, 0, 0}, 5);
    Frames(1, 0.05);
    manager_->Drop();
    Run(3.5);
    ASSERT_EQ(1u, completions_.size());
    // The entry of five decides: 5 x 0.5 = 2.5, not the 1.5 of the entry of three.
    EXPECT_NEAR(2.5, completions_[0], 0.06);

    // Both counts go down to 1, so neither entry would now need more than 0.5; a wait of 2.5 can
    // only be kept from the first drop.
    manager_->_gameData[1].Count = 1;
    manager_->_gameData[0].Count = 1;
    const double start = clock_;
    manager_->Drop();
    Run(clock_ + 3);
    ASSERT_EQ(2u, completions_.size());
    EXPECT_NEAR(2.5, completions_[1] - start, 0.06) << "as long as the largest drop before";
}

}  // namespace
}  // namespace surpriseeggtest
}  // namespace enginetest
