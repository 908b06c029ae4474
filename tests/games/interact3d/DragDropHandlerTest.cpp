// The 3D drag and drop: the interaction child it makes, the drag over the touch surface through the camera, and
// what a release tells: its own and then the target's right drop only when it touches the target, else a wrong one.

#include <gmock/gmock.h>

#include "../../engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/interact3d/DragDropHandler.h"

namespace enginetest {
namespace dragdrophandlertest {
namespace {

using BexaCore3d::DragDropHandler;
using engine::physics3d::BoxCollider;
using engine::physics3d::Rigidbody;
using engine::physics3d::SphereCollider;

// Each test builds pieces in a small scene, plays a touch through the camera and then checks where
// a piece ended and what its callbacks added to the shared log, events_. The log keeps call order
// across pieces, so a test can tell whether the piece or its target spoke first.
class DragDrop3D : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::interact3d::Register();
        engine::Screen::SetWindowSize({1280, 720});
        RoutePointer();
        // Looking straight down on the surface.
        engine::Object& eye = world_->CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 20, 0});
        // A quarter turn about x points the view down the y axis. With the orthographic projection
        // set below, height does not shift a point on screen, so a press aimed at y = 0 or y = 1
        // lands on the same spot.
        eye.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
        camera_ = &eye.AddComponent<engine::Camera>();
        camera_->projection = engine::Projection::Orthographic;
        camera_->orthographicSize = 6;
        camera_->eventMask = 1u;  // presses go to the pieces on "Default" only
        engine::Object& surface = world_->CreateObject("Surface");
        surface.SetLayer(engine::physics2d::Physics2D::LayerFromName("TouchInputLayer"));
        auto& plane = surface.AddComponent<BoxCollider>();
        plane.size = {30, 0.2f, 30};
        // Half the thickness down, so the top face lies at y = 0 and the surface reaches from -15
        // to 15 in x and z.
        plane.center = {0, -0.1f, 0};
    }
    DragDropHandler& Piece(const std::string& name, glm::vec3 at, bool target = false) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        if (target) {
            auto& box = o.AddComponent<BoxCollider>();
            box.size = {3, 3, 3};
            box.isTrigger = true;
        } else {
            o.AddComponent<SphereCollider>().radius = 0.6f;
            // Kinematic, so gravity leaves the piece where the test or the drag puts it.
            o.AddComponent<Rigidbody>().isKinematic = true;
        }
        auto& drag = o.AddComponent<DragDropHandler>();
        drag.IsDropTarget = target;
        drag.TouchInputLayer = {"TouchInputLayer"};
        drag.TouchOffset = {0, 1, 0};
        // The listeners outlive this call, so they capture a copy of the name rather than the
        // reference.
        const std::string tag = name;
        drag.CorrectEvent.AddListener([this, tag] { events_.push_back(tag + ".correct"); });
        drag.IncorrectEvent.AddListener([this, tag] { events_.push_back(tag + ".incorrect"); });
        drag.DragEvent.AddListener([this, tag] {
            // Repeats in a row collapse into one entry, so a drag of many frames logs a single
            // ".drag"; a later drag logs again once another event lies between.
            if (events_.empty() || events_.back() != tag + ".drag") events_.push_back(tag + ".drag");
        });
        return drag;
    }
    glm::vec2 Screen(glm::vec3 world) const { return camera_->WorldToScreen(world); }
    /// Presses at `from`, slides to `to` in a few frames and lifts there.
    void DragFromTo(glm::vec3 from, glm::vec3 to) {
        auto& input = engine::Input::Instance();
        input.Press(0, Screen(from));
        Frames(2);
        for (int i = 1; i <= 6; ++i) {
            // From x = -3 to 0 this moves half a unit a step, and the sixth step lands exactly on
            // the end point.
            input.Move(0, Screen(from + (to - from) * (float(i) / 6)));
            Frames(2);
        }
        input.Release(0, Screen(to));
        Frames(3);
    }

    engine::Camera* camera_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(DragDrop3D, MakesAnInteractionChildOfTheSameShapeAndGivesATargetOneKinematicBody) {
    DragDropHandler& piece = Piece("Piece", {0, 0.6f, 0});
    DragDropHandler& basket = Piece("Basket", {4, 0, 0}, true);
    Frames(1);
    const auto* copy = dynamic_cast<const SphereCollider*>(piece.GetInteractionCollider());
    // Fatal, because the cast gives null for any other shape and the next lines dereference it.
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(0.6f, copy->radius);
    EXPECT_EQ("Interaction Collider", copy->GetObject().Name());
    EXPECT_EQ(10, copy->GetObject().Layer());
    EXPECT_EQ(nullptr, copy->GetObject().GetComponent<Rigidbody>());
    engine::Object& child = basket.GetInteractionCollider()->GetObject();
    EXPECT_TRUE(basket.GetInteractionCollider()->isTrigger);
    // Piece has already set the flag, so this repeats the state and must not add a second body.
    basket.SetIsDropTarget(true);
    ASSERT_EQ(1u, child.GetComponents<Rigidbody>().size());
    EXPECT_TRUE(child.GetComponent<Rigidbody>()->isKinematic);
    basket.SetIsDropTarget(false);
    Frames(1);
    EXPECT_EQ(nullptr, child.GetComponent<Rigidbody>());
}

TEST_F(DragDrop3D, OnlyADraggablePieceFollowsTheFingerAndARightDropTellsThePieceThenTheTarget) {
    DragDropHandler& piece = Piece("Piece", {-3, 0.6f, 0});
    DragDropHandler& basket = Piece("Basket", {3, 0, 0}, true);
    piece.DropTarget = basket;
    Frames(1);
    DragFromTo({-3, 0.6f, 0}, {0, 0, 2});
    // Exact equality: without IsDraggable the same gesture must not move the piece at all.
    EXPECT_EQ(glm::vec3(-3, 0.6f, 0), piece.GetTransform().Position());
    EXPECT_THAT(events_, ::testing::IsEmpty());

    piece.IsDraggable = true;
    DragFromTo({-3, 0.6f, 0}, {0, 0, 2});  // onto the blanket, away from the basket
    EXPECT_NEAR(0, piece.GetTransform().Position().x, 1e-3);
    // The surface's height 0 plus the TouchOffset of 1.
    EXPECT_NEAR(1, piece.GetTransform().Position().y, 1e-3);
    EXPECT_NEAR(2, piece.GetTransform().Position().z, 1e-3);
    EXPECT_NEAR(1, piece.NormalVector.y, 1e-4);
    // Starts where the last drag left the piece. It ends at (3, 1, 0), inside the basket's box,
    // which spans 1.5 to 4.5 in x and -1.5 to 1.5 in y and z.
    DragFromTo({0, 1, 2}, {3, 0, 0});  // into the basket
    EXPECT_THAT(events_, ::testing::ElementsAre("Piece.drag", "Piece.incorrect", "Piece.drag", "Piece.correct",
                                                "Basket.correct"));

    // Beyond the surface the piece stays where the ray last met it.
    events_.clear();
    // The steps reach z = 6.7, 13.3, then 20, and the surface ends at 15, so the last step to meet
    // it is the second.
    DragFromTo({3, 1, 0}, {3, 0, 40});
    EXPECT_LT(piece.GetTransform().Position().z, 16);
    EXPECT_THAT(events_, ::testing::Contains("Piece.incorrect"));
}

TEST_F(DragDrop3D, ADropWithNoTargetOrOnAnotherTargetIsWrong) {
    DragDropHandler& piece = Piece("Piece", {-3, 0.6f, 0});
    DragDropHandler& mine = Piece("Mine", {3, 0, 0}, true);
    DragDropHandler& other = Piece("Other", {-3, 0, -4}, true);
    (void)mine;
    (void)other;
    piece.IsDraggable = true;
    Frames(1);
    // Lands inside Other, but no DropTarget is set yet, so touching a target is not enough.
    DragFromTo({-3, 0.6f, 0}, {-3, 0, -4});
    piece.DropTarget = mine;
    // Still within Other, which spans -5.5 to -2.5 in z, and far from Mine, now the piece's
    // target.
    DragFromTo({-3, 1, -4}, {-3, 0, -4.5f});
    // The exact list also shows that neither target reports anything on a wrong drop.
    EXPECT_THAT(events_, ::testing::ElementsAre("Piece.drag", "Piece.incorrect", "Piece.drag", "Piece.incorrect"));
}

}  // namespace
}  // namespace dragdrophandlertest
}  // namespace enginetest
