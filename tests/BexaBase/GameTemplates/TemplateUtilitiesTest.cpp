// The template utilities: anchoring and scaling to the view, the movement limits, the world-space rows and the
// clearing away of what left the view.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Utilities/A2BTrail.h"
#include "BexaBase/GameTemplates/Utilities/LockCameraAtPosition.h"
#include "BexaBase/GameTemplates/Utilities/Register.h"
#include "BexaBase/GameTemplates/Utilities/RestrictMovement.h"
#include "BexaBase/GameTemplates/Utilities/ScreenFit.h"
#include "BexaBase/GameTemplates/Utilities/SpriteMaskManager.h"
#include "BexaBase/GameTemplates/Utilities/WorldSpaceLayoutGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace kittest {
namespace templateutilitiestest {
namespace {

using namespace BexaBase::GameTemplates::Utilities;

// The fixture adds only the registration of the utility types to the kit; each test builds its own
// small scene. Some tests let frames run the components, others call their methods directly where
// the calculation or the time step matters.
class TemplateUtilities : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
};

TEST_F(TemplateUtilities, AnchoringPutsABoxsEdgesOnTheViewsAndScalingAnchorsOnceAfterIt) {
    // Half the view each way. The expected positions take the camera to be centred on the origin,
    // so the view's edges lie at plus and minus w and h.
    const float w = camera_->HalfWidth(), h = camera_->orthographicSize;
    engine::Object& sign = world_->CreateObject("Sign");
    // Kept inactive until its fields are filled, because the anchor acts on activation: the
    // positions are checked right after SetActive(true), with no frame between.
    sign.SetActive(false);
    auto& box = sign.AddComponent<engine::physics2d::BoxCollider2D>();
    box.size = {2, 1};
    auto& anchor = sign.AddComponent<AnchorToSide>();
    anchor._anchorX = AnchorToSide::AnchorX::Right;
    anchor._anchorY = AnchorToSide::AnchorY::Top;
    anchor._useBoxColliderForOffset = true;
    anchor._boxCollider = engine::Handle<engine::physics2d::BoxCollider2D>(&box);
    sign.SetActive(true);
    // The 2 x 1 box reaches 1 sideways and 0.5 upwards from its centre, so the centre stops that
    // far inside the right and top edges.
    EXPECT_NEAR(w - 1, sign.GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(h - 0.5f, sign.GetTransform().Position().y, 1e-4f);
    // The offset is added to the edge's position: the left edge at -w gives 0.5 - w, the bottom at
    // -h gives 0.25 - h.
    anchor.Anchor(AnchorToSide::AnchorX::Left, AnchorToSide::AnchorY::Bottom, {0.5f, 0.25f});
    EXPECT_NEAR(0.5f - w, sign.GetTransform().Position().x, 1e-4f) << "without the box its centre goes to the edge";
    EXPECT_NEAR(0.25f - h, sign.GetTransform().Position().y, 1e-4f);

    // With a scaler beside it, the anchor waits for the scale: 100 ms later it anchors with the scaled box.
    engine::Object& banner = world_->CreateObject("Banner");
    banner.SetActive(false);
    auto& bannerBox = banner.AddComponent<engine::physics2d::BoxCollider2D>();
    bannerBox.size = {4, 2};
    auto& scale = banner.AddComponent<AutoScale>();
    // The view is 2w wide and this size 4w, so the width's ratio is 0.5; times the 0.5 percent it
    // gives the 0.25 checked below. The height's ratio would be 1, so a result of 0.5 would mean
    // the wrong side was used.
    scale._size = {4 * w, 2 * h};  // half the view each way at scale 1
    scale._scalePercent = 0.5f;
    auto& bannerAnchor = banner.AddComponent<AnchorToSide>();
    bannerAnchor._anchorX = AnchorToSide::AnchorX::Right;
    bannerAnchor._useBoxColliderForOffset = true;
    bannerAnchor._boxCollider = engine::Handle<engine::physics2d::BoxCollider2D>(&bannerBox);
    banner.SetActive(true);
    EXPECT_EQ(glm::vec3(0), banner.GetTransform().Position()) << "not anchored at creation";
    EXPECT_FLOAT_EQ(0.25f, scale.GetScaleValue());
    // Three frames end before the delay is over and the six after them carry the clock past it, so
    // the two checks stand on either side of the anchoring.
    Frames(3);
    EXPECT_EQ(0.f, banner.GetTransform().Position().x) << "not before 100 ms";
    Frames(6);
    // Half of the scaled width of 1 is 0.5. Anchoring before the scale was set would have used the
    // full width of 4 and stopped at w - 2.
    EXPECT_NEAR(w - 0.5f, banner.GetTransform().Position().x, 1e-3f) << "the box as scaled, 4 x 0.25 wide";
}

TEST_F(TemplateUtilities, TheScaleBlendsWidthAndHeightClampedAndNeedsItsPercent) {
    // Needs no object or world: Fit() works from the fields and the view size it is given.
    AutoScale s;
    s._size = {10, 5};
    s._scalePercent = 1;
    // The width alone decides at first: 20 / 10 = 2.
    EXPECT_FLOAT_EQ(2, s.Fit(20, 20));
    s._matchWidthOrHeight = 2;  // as 1
    // A match of 2 is clamped to 1, which leaves the height alone: 20 / 5 = 4. Unclamped, the
    // blend would run on past it to 6.
    EXPECT_FLOAT_EQ(4, s.Fit(20, 20));
    s._matchWidthOrHeight = 0.5f;
    // Half way between the width's 2 and the height's 4.
    EXPECT_FLOAT_EQ(3, s.Fit(20, 20));
    s._scalePercent = 0;
    EXPECT_FLOAT_EQ(0, s.Fit(20, 20)) << "left unset it gives nothing, so the least scale";
}

TEST_F(TemplateUtilities, MovementIsHeldInItsLimitsAfterTheFramesOtherWritesAndAMinimumAboveTheMaximumWins) {
    engine::Object& o = world_->CreateObject("Spoon");
    auto& limit = o.AddComponent<RestrictMovement>();
    // The limits are crossed on purpose. An x of 5 held to the maximum becomes 1, and the minimum
    // then lifts it to 2, so the minimum has the last word. The y of -3 rises to -1, and z has no
    // limit and keeps its 7.
    limit.MinimumX = 2;
    limit.MaximumX = 1;
    limit.MinimumY = -1;
    limit.MaximumY = 1;
    o.GetTransform().SetPosition({5, -3, 7});
    Frames(1);
    EXPECT_EQ(glm::vec3(2, -1, 7), o.GetTransform().Position());
    limit.MaximumX = 10;
    limit.UseLocalPosition = true;
    engine::Object& parent = world_->CreateObject("Tray");
    parent.GetTransform().SetPosition({100, 0, 0});
    // The parent stands at 100, so limits of 2 to 10 on the world position would leave a local x
    // of -90 or less. A local x of 2 can only come from limiting the local position.
    o.GetTransform().SetParent(&parent.GetTransform());
    Frames(1);
    EXPECT_FLOAT_EQ(2, o.GetTransform().LocalPosition().x) << "the local position is held";
}

TEST_F(TemplateUtilities, ALockedFollowCameraFollowsOnlyOnItsFreeAxes) {
    engine::Object& runner = world_->CreateObject("Runner");
    engine::Object& rig = world_->CreateObject("Follow Camera");
    auto& framing = rig.AddComponent<engine::camera::VirtualCamera>();
    framing.follow = engine::Handle<engine::Transform>(&runner.GetTransform());
    framing.followOffset = {0, 1, -10};
    framing.damping = {0.5f, 0.5f, 0};
    auto& lock = rig.AddComponent<LockCameraAtPosition>();
    lock.LockY = true;
    // Only LockY is set, so of this position just the y of 3 counts; the sevens would show up in x
    // or z if a free axis were locked too.
    lock.CameraPosition = {7, 3, 7};
    // The pose is stepped by hand rather than by frames, so the test picks the time step that the
    // damping sees.
    framing.UpdatePose(0.02f);
    EXPECT_EQ(glm::vec3(0, 3, -10), rig.GetTransform().Position());
    runner.GetTransform().SetPosition({4, 9, 0});
    // A hundred steps of 0.05 make five seconds, ten times the damping of 0.5, enough for x to
    // settle within the tolerance.
    for (int i = 0; i < 100; ++i) framing.UpdatePose(0.05f);
    EXPECT_NEAR(4, rig.GetTransform().Position().x, 1e-3f) << "x follows, damped";
    EXPECT_EQ(3.f, rig.GetTransform().Position().y);
    lock.SetEnabled(false);
    // The free y heads for the runner's 9 plus the offset's 1, which is 10; one step of ten
    // seconds all but finishes the damped move.
    framing.UpdatePose(10);
    EXPECT_NEAR(10, rig.GetTransform().Position().y, 1e-3f) << "unlocked, it follows again";
}

TEST_F(TemplateUtilities, AManagedMaskActsOnExactlyItsTargetsOrderAsTheTargetMoves) {
    engine::Object& window = world_->CreateObject("Window");
    auto& mask = window.AddComponent<engine::SpriteMask>();
    auto& manager = window.AddComponent<SpriteMaskManager>();
    engine::Object& cake = world_->CreateObject("Cake");
    auto& picture = cake.AddComponent<engine::SpriteRenderer>();
    picture.layer = engine::DrawLayer::Foreground;
    picture.order = 7;
    // One frame without a target: the manager already switches the custom range on, but has no
    // order to set it to.
    Frames(1);
    EXPECT_TRUE(mask.isCustomRangeActive);
    EXPECT_FALSE(mask.Affects(engine::DrawLayer::Foreground, 7)) << "no target yet: the range is left as it was";
    manager.SetMaskTarget(engine::Handle<engine::SpriteRenderer>(&picture));
    Frames(1);
    // The orders on both sides are checked as well, since a range one step too wide would still
    // pass for 7.
    EXPECT_TRUE(mask.Affects(engine::DrawLayer::Foreground, 7));
    EXPECT_FALSE(mask.Affects(engine::DrawLayer::Foreground, 6));
    EXPECT_FALSE(mask.Affects(engine::DrawLayer::Foreground, 8));
    // SetMaskTarget() is not called again, so the manager has to read the target's order afresh as
    // frames pass.
    picture.order = 3;
    Frames(1);
    EXPECT_TRUE(mask.Affects(engine::DrawLayer::Foreground, 3));
    EXPECT_FALSE(mask.Affects(engine::DrawLayer::Foreground, 7));
}

TEST_F(TemplateUtilities, ARowLaysOutAgainWhenItsChildrenChangeEvenAtTheSameCountAndOnlyThen) {
    engine::Object& row = world_->CreateObject("Order");
    // Child i of n goes to (i - (n - 1) / 2) times the item size: for three children of size 2
    // that is -2, 0 and 2, centred on the row.
    row.AddComponent<WorldSpaceHorizontalLayoutGroup>()._itemSize = 2;
    for (int i = 0; i < 3; ++i) world_->CreateObject("Icon", &row.GetTransform());
    Frames(1);
    // Reads by the index at the time of the call, so the same lambda sees the new icons once the
    // old ones are gone.
    auto x = [&](int i) { return row.GetTransform().Child(i).LocalPosition().x; };
    EXPECT_EQ(std::vector<float>({-2, 0, 2}), std::vector<float>({x(0), x(1), x(2)}));

    // The y of 3 is a marker: laying the row out again would put the child back on the line and
    // wipe it.
    row.GetTransform().Child(1).SetLocalPosition({0, 3, 0});
    Frames(2);
    EXPECT_EQ(3.f, row.GetTransform().Child(1).LocalPosition().y) << "moved by other code, same children: left be";

    // A new order of the same size: the old icons go at the end of the frame, the new ones come at the origin.
    for (int i = 0; i < 3; ++i) world_->Destroy(*row.GetTransform().ChildObjects()[size_t(i)]);
    // Until the frame ends the row holds six children, three of them on their way out. Afterwards
    // the count is three as before, so a layout that compared counts alone could miss the change.
    for (int i = 0; i < 3; ++i) world_->CreateObject("New Icon", &row.GetTransform());
    Frames(2);
    ASSERT_EQ(3, row.GetTransform().ChildCount());
    EXPECT_EQ(std::vector<float>({-2, 0, 2}), std::vector<float>({x(0), x(1), x(2)}));

    engine::Object& column = world_->CreateObject("Stack");
    column.AddComponent<WorldSpaceVerticalLayoutGroup>()._itemSize = 1;
    for (int i = 0; i < 2; ++i) world_->CreateObject("Plate", &column.GetTransform());
    Frames(1);
    EXPECT_EQ(-0.5f, column.GetTransform().Child(0).LocalPosition().y) << "the column grows upwards from child 0";
    EXPECT_EQ(0.5f, column.GetTransform().Child(1).LocalPosition().y);
}

TEST_F(TemplateUtilities, WhatLeftTheViewIsClearedAtTheNextLookUnlessItCameBack) {
    engine::Object& balloon = world_->CreateObject("Balloon");
    balloon.AddComponent<DestroyOutOfScreenObject>();
    engine::Object& kite = world_->CreateObject("Kite");
    kite.AddComponent<DestroyOutOfScreenObject>();
    // Handles turn false once their object is destroyed, so they can still be asked when the
    // references above no longer may be used.
    engine::Handle<engine::Object> balloonAlive(&balloon), kiteAlive(&kite);
    Frames(1);
    balloon.GetTransform().SetPosition({0, 20, 0});
    // Both are now outside the view, one above and one to the side; only the kite comes back
    // before the look.
    kite.GetTransform().SetPosition({40, 0, 0});
    Frames(60 * 5, 1.0 / 60);
    kite.GetTransform().SetPosition({1, 1, 0});  // back within the ten seconds
    // Nine seconds have gone by in all, one short of the look; the two more below take the clock
    // to eleven.
    Frames(60 * 4, 1.0 / 60);
    EXPECT_TRUE(balloonAlive) << "the first look is ten seconds after the start";
    Frames(60 * 2, 1.0 / 60);
    EXPECT_FALSE(balloonAlive);
    EXPECT_TRUE(kiteAlive);
}

TEST_F(TemplateUtilities, ATrailFliesFromItsStartOnAnArcAndLandsOnTheTarget) {
    engine::Object& board = world_->CreateObject("Board");
    engine::Object& start = world_->CreateObject("Start", &board.GetTransform());
    // A second child makes the sibling index tell something: Start is 0, Other is 1, and the spark
    // must come after both as 2.
    world_->CreateObject("Other", &board.GetTransform());
    start.GetTransform().SetPosition({1, 0, 0});
    engine::Object& target = world_->CreateObject("Target");
    target.GetTransform().SetPosition({0, 3, 0});
    engine::Object& spark = world_->CreateObject("Spark");
    // Far from the start, so that the position checked after MoveTo() shows the jump to the start
    // and not a place it already had.
    spark.GetTransform().SetPosition({9, 9, 0});
    auto& trail = spark.AddComponent<A2BTrail>();
    trail._fromTransform = engine::Handle<engine::Transform>(&start.GetTransform());

    trail.MoveTo(engine::Handle<engine::Transform>(&target.GetTransform()));
    EXPECT_EQ(&board.GetTransform(), spark.GetTransform().Parent());
    EXPECT_EQ(2, spark.GetTransform().SiblingIndex());  // last under the start's parent
    EXPECT_EQ(glm::vec3(1, 0, 0), spark.GetTransform().Position());
    Frames(30);  // half way: the direction has turned half the right angle, the length is half way from 1 to 3
    const glm::vec3 half = spark.GetTransform().Position();
    // The arc's middle is near (1.41, 1.41), of length 2. A straight flight would pass (0.5, 1.5),
    // of length 1.58, and fail both this check and the next.
    EXPECT_NEAR(2, glm::length(half), 0.1f);
    EXPECT_NEAR(half.x, half.y, 0.15f);
    // Ten frames more than the second half needs, so this also shows that the spark stays on the
    // target after landing.
    Frames(40);
    EXPECT_NEAR(0, glm::distance(glm::vec3(0, 3, 0), spark.GetTransform().Position()), 1e-4f);
}

TEST_F(TemplateUtilities, OnePictureGoesOnEveryPieceOfASimpleJigsaw) {
    auto picture = std::make_shared<engine::Sprite>();
    picture->name = "pizza";
    auto& apply = world_->CreateObject("Puzzle").AddComponent<ApplySprites>();
    for (const char* name : {"Piece 1", "Piece 2"})
        apply.puzzlePieces.emplace_back(&world_->CreateObject(name).AddComponent<engine::SpriteRenderer>());
    apply.puzzleSprite = picture;
    apply.AddSpritesOnObjects();
    // Compares pointers: the pieces share the one picture, not copies of it.
    for (auto& piece : apply.puzzlePieces) EXPECT_EQ(picture, piece->sprite);
}

}  // namespace
}  // namespace templateutilitiestest
}  // namespace kittest
