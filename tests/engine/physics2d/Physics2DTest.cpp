// The 2D physics rules that components rely on: bodies settle, colliders follow transform writes, triggers report
// every step, queries order their results, and odd shapes and hooks never crash the world.

#include <gmock/gmock.h>

#include "../EngineFixture.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Decompose.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/physics2d/WheelJoint2D.h"

namespace enginetest {
namespace physics2dtest {
namespace {

using namespace engine::physics2d;
using engine::Object;

// Fifty steps make one second, so the step counts in the tests below turn into seconds by halving
// and dropping two places: Steps(150) is 3 s.
constexpr double kStep = 0.02;
// The surplus is a ten-thousandth of a step per frame. Over the longest run here, 200 frames, it
// adds up to 0.02 of a step, so n frames give n steps and not n + 1.
constexpr double kStepMargin = 1.0001;

/// Records trigger and collision hooks as "Kind:OtherName".
class Listener : public engine::Component, public ContactHandler2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Noted before anything else in the hook: the entry needs the other object's name, which
        // must be read before the object is destroyed, and it has to be in the log even when the
        // hook throws.
        Note("CollisionEnter", *c.collider);
        if (destroyOther) world->DestroyImmediate(c.collider->GetObject());
        if (throwInHook) throw std::runtime_error("hook failed");
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", *c.collider); }

    // Matches whole entries, kind and name together, so "TriggerStay:Crate" does not count an
    // enter by the same object.
    int Count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }

    // One entry per call in the order the calls came, with no merging, so a test can compare the
    // full sequence or count the steps that reported.
    std::vector<std::string> log;
    bool destroyOther = false;
    bool throwInHook = false;
    // Has to be set before destroyOther is switched on, since the hook uses it to destroy the
    // other object.
    engine::World* world = nullptr;

private:
    void Note(const char* kind, Collider2D& other) {
        log.push_back(std::string(kind) + ":" + other.GetObject().Name());
    }
};

// Builds scenes out of plain objects at given places. A collider made by Box has no body and
// stands still until a test adds a Rigidbody2D to its object or writes its transform.
class Physics : public EngineFixture {
protected:
    // The position is written before the caller adds components, so a body added later starts from
    // its intended place and not from the origin.
    Object& Make(const std::string& name, glm::vec3 at) {
        Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o;
    }
    BoxCollider2D& Box(const std::string& name, glm::vec3 at, glm::vec2 size = glm::vec2(1)) {
        auto& box = Make(name, at).AddComponent<BoxCollider2D>();
        // The size is set after the component has joined the object, so these tests also rely on
        // colliders taking up field changes made after they were added.
        box.size = size;
        return box;
    }
    // A hair over a step a frame, so float rounding in the clock never skips one.
    void Steps(int n) { Frames(n, kStep * kStepMargin); }
};

TEST_F(Physics, DynamicBoxFallsOntoStaticGroundAndRests) {
    Box("Ground", {0, 0, 0}, {10, 1});
    auto& crate = Box("Crate", {0, 3, 0});
    auto& body = crate.GetObject().AddComponent<Rigidbody2D>();
    auto& listener = crate.GetObject().AddComponent<Listener>();

    // Four seconds leave time to fall the 2 units from y 3 to y 1, settle and drop off to sleep.
    Steps(200);
    EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.02f);  // resting on the ground's top at 0.5
    EXPECT_NEAR(body.Velocity().y, 0.0f, 0.01f);
    EXPECT_TRUE(body.IsSleeping());
    // One enter and no exit mean that the contact held from the landing on; a crate that jittered
    // on the ground would log further pairs.
    EXPECT_EQ(1, listener.Count("CollisionEnter:Ground"));
    EXPECT_EQ(0, listener.Count("CollisionExit:Ground"));
    // Asleep, it still hears that it touches, every step.
    const int stays = listener.Count("CollisionStay:Ground");
    Steps(5);
    // The difference is exact because Steps runs one step a frame: five steps, five more stays.
    EXPECT_EQ(stays + 5, listener.Count("CollisionStay:Ground"));
}

TEST_F(Physics, TriggerMovedByTransformReportsEveryStepEvenAgainstASleepingBody) {
    Box("Ground", {0, 0, 0}, {10, 1});
    auto& crate = Box("Crate", {0, 1.0f, 0});
    auto& body = crate.GetObject().AddComponent<Rigidbody2D>();
    // Parked well away from the crate, so that nothing is logged while the crate falls asleep.
    auto& zone = Box("Zone", {5, 5, 0});
    zone.isTrigger = true;
    auto& zoneEars = zone.GetObject().AddComponent<Listener>();
    auto& crateEars = crate.GetObject().AddComponent<Listener>();
    Steps(120);
    ASSERT_TRUE(body.IsSleeping());

    // The zone now spans y 0.7 to 1.7 and the crate 0.5 to 1.5, so they overlap. The ground's top
    // at 0.5 stays below the zone, which keeps the ground out of the zone's log.
    zone.GetTransform().SetPosition({0, 1.2f, 0});
    Steps(4);
    EXPECT_TRUE(body.IsSleeping());  // a trigger moving in does not wake it
    // Four steps give one enter and then three stays: the step that reports the enter does not
    // report a stay as well.
    EXPECT_THAT(zoneEars.log, testing::ElementsAre("TriggerEnter:Crate", "TriggerStay:Crate", "TriggerStay:Crate",
                                                   "TriggerStay:Crate"));
    EXPECT_EQ(1, crateEars.Count("TriggerEnter:Zone"));
    EXPECT_EQ(3, crateEars.Count("TriggerStay:Zone"));

    zone.GetTransform().SetPosition({5, 5, 0});
    Steps(2);
    EXPECT_EQ(1, zoneEars.Count("TriggerExit:Crate"));
    // Still the three from before the move: the step that finds the zone gone reports an exit and
    // no last stay.
    EXPECT_EQ(3, zoneEars.Count("TriggerStay:Crate"));
}

TEST_F(Physics, StaticTriggersMovedByTransformSeeEachOtherAndKinematicBodies) {
    auto& a = Box("A", {0, 0, 0});
    a.isTrigger = true;
    auto& ears = a.GetObject().AddComponent<Listener>();
    auto& b = Box("B", {3, 0, 0});
    auto& k = Box("K", {-3, 0, 0});
    auto& kinematic = k.GetObject().AddComponent<Rigidbody2D>();
    kinematic.bodyType = BodyType2D::Kinematic;

    // B moves from x 3 to span 0 to 1, over the right half of A, which spans -0.5 to 0.5. Neither
    // has a body, so the overlap has to be found without one.
    b.GetTransform().SetPosition({0.5f, 0, 0});
    // K is sent to span -1 to 0, over A's left half. The move is carried out by the step, and that
    // same step must already report the contact.
    kinematic.MovePosition({-0.5f, 0});
    Steps(1);
    EXPECT_THAT(ears.log, testing::ElementsAre("TriggerEnter:B", "TriggerEnter:K"));
}

TEST_F(Physics, DeactivatingAnObjectEndsItsTriggerContactsOnceAndForAll) {
    auto& zone = Box("Zone", {0, 0, 0}, {4, 4});
    zone.isTrigger = true;
    auto& ears = zone.GetObject().AddComponent<Listener>();
    auto& coin = Box("Coin", {0, 0, 0});
    Steps(2);
    // Two steps follow, but the log gains a single exit: the contact ends once and is then
    // forgotten.
    coin.GetObject().SetActive(false);
    Steps(2);
    EXPECT_THAT(ears.log, testing::ElementsAre("TriggerEnter:Coin", "TriggerStay:Coin", "TriggerExit:Coin"));
    // The coin still stands at this point, yet an inactive object's collider is left out of
    // queries.
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), testing::ElementsAre(&zone));
    coin.GetObject().SetActive(true);
    Steps(1);
    // Coming back counts as a new contact, so it starts with an enter again and not with a stay.
    EXPECT_EQ("TriggerEnter:Coin", ears.log.back());
}

TEST_F(Physics, ColliderWithoutBodyFollowsATransformWriteInTheNextQuery) {
    auto& box = Box("Box", {0, 0, 0});
    EXPECT_EQ(&box, Physics2D::OverlapPoint({0, 0}));
    // No step runs in this test, so the queries themselves have to bring the collider up to date
    // with its transform.
    box.GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({0, 0}));
    EXPECT_EQ(&box, Physics2D::OverlapPoint({10, 0}));
    box.GetTransform().SetLocalScale({4, 1, 1});
    // The scale multiplies the size of 1 to a width of 4, so the box around x 10 reaches to 12 and
    // holds 11.9.
    EXPECT_EQ(&box, Physics2D::OverlapPoint({11.9f, 0}));
    EXPECT_NEAR(box.Bounds().extents.x, 2.0f, 1e-3f);
}

TEST_F(Physics, RaycastSkipsTheStartColliderAndDisabledOnesAndListsNearestFirst) {
    Box("Start", {0, 0, 0});
    Box("Far", {6, 0, 0});
    auto& off = Box("Off", {2, 0, 0});
    off.SetEnabled(false);
    // Made after Far although it is closer, so the list below can only come out right if it is
    // sorted by distance and not by age.
    auto& near = Box("Near", {4, 0, 0});
    near.isTrigger = true;

    // The ray starts inside Start, which is therefore left out. Off would be met at 1.5 but is
    // disabled. Near's face is at 4 - 0.5 = 3.5 and Far's at 5.5.
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 20);
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ("Near", hits[0].collider->GetObject().Name());
    EXPECT_NEAR(3.5f, hits[0].distance, 1e-3f);
    EXPECT_EQ("Far", hits[1].collider->GetObject().Name());
    EXPECT_NEAR(-1.0f, hits[0].normal.x, 1e-3f);

    ContactFilter2D solidOnly;
    solidOnly.useTriggers = false;
    // With triggers filtered out, Near no longer counts and the single ray goes on to Far behind
    // it.
    EXPECT_EQ("Far", Physics2D::Raycast({0, 0}, {1, 0}, 20, solidOnly).collider->GetObject().Name());
    // A reach of 3 ends before Far's face at 5.5, and a miss converts to false.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3, solidOnly));
}

TEST_F(Physics, OverlapPointGivesTheLowestZFirst) {
    Box("Back", {0, 0, 5});
    Box("Front", {0, 0, -2});
    Box("Middle", {0, 0, 1});
    // All three boxes cover this point, because z plays no part in whether they overlap it, just
    // in the order of the results. They were made in the order 5, -2, 1, so creation order would
    // fail.
    auto all = Physics2D::OverlapPointAll({0.2f, 0.2f});
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ("Front", all[0]->GetObject().Name());
    EXPECT_EQ("Middle", all[1]->GetObject().Name());
    EXPECT_EQ("Back", all[2]->GetObject().Name());
    // The single query must agree with the head of the list.
    EXPECT_EQ(all[0], Physics2D::OverlapPoint({0.2f, 0.2f}));
}

TEST_F(Physics, LayersFilterQueriesAndCollisions) {
    auto& a = Box("A", {0, 0, 0});
    a.GetObject().SetLayer(Physics2D::LayerFromName("Layer_8"));
    Box("B", {0, 0, 0});
    ContactFilter2D only8;
    only8.layerMask = Physics2D::LayerMask({"Layer_8"});
    // B lies at the same place but keeps its default layer, so the mask alone tells the two apart.
    EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}, only8), testing::ElementsAre(&a));
    EXPECT_EQ(9, Physics2D::LayerFromName("Layer_9"));
    // A name that stands for no layer gives -1 instead of a number that could be mistaken for one.
    EXPECT_EQ(-1, Physics2D::LayerFromName("Layer_32"));

    // A falling box on layer 9 passes through ground on layer 8 once the two are told to ignore each other.
    Physics2D::IgnoreLayerCollision(8, 9);
    Box("Ground", {0, -3, 0}, {10, 1}).GetObject().SetLayer(8);
    auto& crate = Box("Crate", {0, -1, 0});
    crate.GetObject().SetLayer(9);
    crate.GetObject().AddComponent<Rigidbody2D>();
    Steps(60);
    // The ground spans -3.5 to -2.5 and would hold the crate at -2. Below -4 the crate's top is
    // under the ground's underside, so it has gone right through.
    EXPECT_LT(crate.GetTransform().Position().y, -4.0f);
}

TEST_F(Physics, ConcaveLShapeBlocksItsSolidPartAndNotItsNotch) {
    auto& l = Make("L", {0, 0, 0}).AddComponent<PolygonCollider2D>();
    // A lower arm 2 wide and 1 high and a left arm 1 wide and 2 high. The notch is the square from
    // (1, 1) to (2, 2), inside the bounding box but outside the outline.
    l.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    for (const Case& c : {Case{{0.5f, 0.5f}, true}, Case{{1.5f, 0.5f}, true}, Case{{0.5f, 1.5f}, true},
                          Case{{1.5f, 1.5f}, false}, Case{{2.5f, 0.5f}, false}})
        EXPECT_EQ(c.inside, Physics2D::OverlapPoint(c.point) == &l) << c.point.x << "," << c.point.y;
    // A ray across the notch passes it.
    EXPECT_FALSE(Physics2D::Raycast({1.5f, 3}, {0, -1}, 1.9f));
    // The lower arm's top at y 1 is 2 units under the start. A reach of 1.9 stops at y 1.1, still
    // in the notch, while 2.5 gets to the arm.
    EXPECT_TRUE(Physics2D::Raycast({1.5f, 3}, {0, -1}, 2.5f));
}

TEST_F(Physics, DecompositionGivesConvexPiecesCoveringTheOutline) {
    struct Case {
        std::vector<glm::vec2> outline;
        // Twice the area, to compare with SignedArea2 directly: the L covers 3 square units, hence
        // 6, and the U 9 - 2 = 7, hence 14.
        float area2;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 6},                   // L, counter-clockwise
        {{{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 6},                   // the same, clockwise
        {{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 14},  // U
        {{{0, 0}, {1, 0}, {2, 0}}, 0},                                           // no area
        {{{0, 0}, {0, 0}, {1, 0}, {1, 1}}, 1},                                   // repeated corner
    };
    for (const Case& c : cases) {
        auto pieces = DecomposeConvex(c.outline);
        float total = 0;
        for (auto& p : pieces) {
            EXPECT_GE(p.size(), 3u);
            EXPECT_LE(p.size(), size_t(kMaxPieceCorners));
            // A positive area means counter-clockwise corners, whichever way the outline ran. For
            // the outline without area it also means that no piece may come back, as the total
            // must stay 0.
            EXPECT_GT(SignedArea2(p), 0);
            total += SignedArea2(p);
        }
        // A part left out would make the sum too small and an overlap alone would make it too
        // large.
        EXPECT_NEAR(c.area2, total, 1e-4f);
    }
}

TEST_F(Physics, HookThatDestroysTheOtherObjectDoesNotCrash) {
    Box("Ground", {0, 0, 0}, {10, 1});
    // Starts 0.2 above its resting height of 1, so the contact begins during the steps, after the
    // listeners have been set up.
    auto& crate = Box("Crate", {0, 1.2f, 0});
    crate.GetObject().AddComponent<Rigidbody2D>();
    auto& ears = crate.GetObject().AddComponent<Listener>();
    ears.world = world_.get();
    ears.destroyOther = true;
    // The ground listens as well, so the contact has a second receiver, and that one is destroyed
    // while the first is still being told.
    auto& groundEars = world_->Find("Ground")->AddComponent<Listener>();
    (void)groundEars;

    Steps(30);
    EXPECT_EQ(1, ears.Count("CollisionEnter:Ground"));
    EXPECT_EQ(nullptr, world_->Find("Ground"));
    // On the ground the crate would rest at 1, so less than 0.5 shows that the contact went away
    // together with the ground.
    EXPECT_LT(crate.GetTransform().Position().y, 0.5f);  // nothing holds it up now
}

TEST_F(Physics, ThrowingHookIsAFaultAndTheStepGoesOn) {
    Box("Ground", {0, 0, 0}, {10, 1});
    auto& crate = Box("Crate", {0, 1.0f, 0});
    crate.GetObject().AddComponent<Rigidbody2D>();
    auto& ears = crate.GetObject().AddComponent<Listener>();
    ears.throwInHook = true;
    // One fault for ten steps: the listener throws in its enter hook, which runs once, and its
    // stay hook does not throw.
    ExpectFaults(1);
    Steps(10);
    // Stays after the throw show that the contact lived on and that the listener still gets its
    // calls.
    EXPECT_GT(ears.Count("CollisionStay:Ground"), 0);
}

TEST_F(Physics, ZeroAndMirroredScalesNeverCrash) {
    struct Case {
        glm::vec3 scale;
        bool hitsAtCentre;
    };
    for (const Case& c :
         {Case{{0, 1, 1}, false}, Case{{0, 0, 1}, false}, Case{{-1, 1, 1}, true}, Case{{-2, -1, 1}, true}}) {
        auto& box = Box("Box", {0, 0, 0});
        auto& circle = Make("Circle", {0, 0, 0}).AddComponent<CircleCollider2D>();
        auto& poly = Make("Poly", {0, 0, 0}).AddComponent<PolygonCollider2D>();
        poly.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
        // Shifts the L so that its solid corner square, not its outer corner, lies around the
        // origin.
        poly.offset = {-0.5f, -0.5f};
        for (Collider2D* col : std::initializer_list<Collider2D*>{&box, &circle, &poly}) {
            col->GetTransform().SetLocalScale(c.scale);
            // Added after the scale, so the body is made from a shape that is already flattened or
            // mirrored.
            col->GetObject().AddComponent<Rigidbody2D>();
        }
        Steps(3);
        // Any of the three shapes can answer. With a zero scale on even one axis none may be
        // found, the circle included; with mirrored scales at least one must be.
        EXPECT_EQ(c.hitsAtCentre, Physics2D::OverlapPoint({0.1f, 0.1f}) != nullptr) << c.scale.x << "," << c.scale.y;
        for (Collider2D* col : std::initializer_list<Collider2D*>{&box, &circle, &poly})
            world_->DestroyImmediate(col->GetObject());
    }
}

TEST_F(Physics, ChildColliderJoinsItsAncestorsBody) {
    auto& parent = Make("Cart", {0, 5, 0});
    auto& body = parent.AddComponent<Rigidbody2D>();
    // Keeps the cart level. Its one wheel sits a unit to the side, and if the cart could turn,
    // cart and wheel would not have to end at the same height.
    body.freezeRotation = true;
    auto& wheel = world_->CreateObject("Wheel", &parent.GetTransform());
    wheel.GetTransform().SetLocalPosition({1, 0, 0});
    auto& circle = wheel.AddComponent<CircleCollider2D>();
    // Holds at once, without a step: the circle's own object has no body, so the search goes up to
    // the cart.
    EXPECT_EQ(&body, circle.AttachedRigidbody());
    Box("Ground", {0, 0, 0}, {10, 1});
    Steps(150);
    // The cart rests on its wheel, whose bottom sits on the ground's top.
    EXPECT_NEAR(wheel.GetTransform().Position().y, 1.0f, 0.03f);
    // The body moves the cart's transform, and the wheel follows as its child. With a local y of 0
    // it shares the cart's height.
    EXPECT_NEAR(parent.GetTransform().Position().y, 1.0f, 0.03f);
}

TEST_F(Physics, BodyControlsUseDegreesAndRespondToForces) {
    // Without gravity the impulse and the spin are all that moves the box, so its place after a
    // second can be worked out exactly.
    Physics2D::SetGravity({0, 0});
    auto& box = Box("Box", {0, 0, 0});
    auto& body = box.GetObject().AddComponent<Rigidbody2D>();
    body.mass = 2;
    // The mass was written just before, and the impulse must already use it: 4 / 2 gives a speed
    // of 2.
    body.AddImpulse({4, 0});
    EXPECT_NEAR(2.0f, body.Velocity().x, 1e-4f);  // impulse / mass
    body.SetAngularVelocity(90);
    EXPECT_NEAR(90.0f, body.AngularVelocity(), 1e-3f);
    // Any drag would eat into the spin, and the box would fall short of the 90 degrees expected
    // after one second.
    body.angularDrag = 0;
    Steps(50);  // one second
    EXPECT_NEAR(2.0f, box.GetTransform().Position().x, 1e-3f);
    EXPECT_NEAR(90.0f, box.GetTransform().Euler().z, 0.1f);

    body.MovePosition({-3, 1});
    Steps(1);
    // The target is reached in one step, although the body still has its speed of 2, which by
    // itself would have added 0.04.
    EXPECT_NEAR(-3.0f, box.GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(1.0f, box.GetTransform().Position().y, 1e-4f);
}

TEST_F(Physics, ASlowGlancingHitBouncesOnlyUnderTheBounceThreshold) {
    Physics2D::SetGravity({0, 0});
    // A drifter meets a wall above it at a glancing angle, half a unit a second along the wall's normal.
    for (float threshold : {1.0f, 0.05f}) {
        auto& wall = Box("Wall", {0, 2, 0}, {40, 1});
        wall.material = {0, 1};
        auto& ball = Make("Ball", {0, 0, 0}).AddComponent<CircleCollider2D>();
        ball.radius = 0.5f;
        // Friction 0 leaves the speed along the wall alone, and bounciness 1 gives back the full
        // speed into it. The wall keeps the default threshold, so a low one on the ball is enough
        // for a bounce.
        ball.material = {0, 1, threshold};
        auto& body = ball.GetObject().AddComponent<Rigidbody2D>();
        // The whole speed is about 2.06, over the threshold of 1, but the part towards the wall is
        // 0.5. Sliding in the first case shows that this part is what gets compared.
        body.SetVelocity({2, 0.5f});
        // The ball's top has 1 unit to go to the wall's underside at 1.5, which takes 2 s at 0.5 a
        // second. The third second shows what it does after the hit.
        Steps(150);
        if (threshold >= 1)
            EXPECT_NEAR(0.0f, body.Velocity().y, 0.05f) << "under the default threshold it slides along the wall";
        else
            EXPECT_NEAR(-0.5f, body.Velocity().y, 0.05f) << "a low threshold lets it bounce off";
        EXPECT_NEAR(2.0f, body.Velocity().x, 0.05f);
        // The next pass puts its own pair in the same places, so this one has to be gone first.
        world_->DestroyImmediate(wall.GetObject());
        world_->DestroyImmediate(ball.GetObject());
    }
}

TEST_F(Physics, AnEdgeIsSolidGroundFromEitherSideWithNoInside) {
    // Described in content as the other colliders are; a repeated point makes no segment.
    File("p/Hill.scene.yaml",
         "name: Hill\ncomponents:\n  EdgeCollider2D: {points: [[-5, 0], [0, 0], [5, 2], [5, 2]]}\n");
    // Comes after the file is written and before the scene is loaded by name.
    Content();
    ASSERT_TRUE(world_->LoadSceneNow("Hill", engine::LoadMode::Single));
    auto* hill = world_->FindComponent<EdgeCollider2D>();
    ASSERT_TRUE(hill);
    Object& pea = Make("Pea", {-2, 3, 0});
    pea.AddComponent<CircleCollider2D>().radius = 0.25f;
    pea.AddComponent<Rigidbody2D>();
    Object& bubble = Make("Bubble", {-3, -3, 0});
    bubble.AddComponent<CircleCollider2D>().radius = 0.25f;
    bubble.AddComponent<Rigidbody2D>().gravityScale = -1;  // rises into the flat from below
    Steps(150);
    EXPECT_NEAR(0.25f, pea.GetTransform().Position().y, 0.03f) << "rests on the flat";
    EXPECT_NEAR(-0.25f, bubble.GetTransform().Position().y, 0.03f) << "held under it";
    // The points run from x -5 to 5, so half the width is 5. With the flat segment alone it would
    // be 2.5.
    EXPECT_NEAR(5, hill->Bounds().extents.x, 0.05f) << "both segments are built";
    // This point lies right on the line, yet an edge encloses nothing, so no point counts as
    // inside.
    EXPECT_FALSE(hill->OverlapPoint({-2, 0}));
}

TEST_F(Physics, AMotorisedWheelDrivesTheCarOnItsSpringAndAWheelThatGoesTakesItsJoint) {
    Box("Road", {0, 0, 0}, {200, 1});
    auto& car = Box("Car", {0, 2, 0}, {2, 0.5f}).GetObject();
    car.AddComponent<Rigidbody2D>();
    std::vector<WheelJoint2D*> axles;
    for (float x : {-0.8f, 0.8f}) {
        Object& wheel = Make("Wheel", {x, 1.4f, 0});
        wheel.AddComponent<CircleCollider2D>().radius = 0.4f;
        wheel.AddComponent<Rigidbody2D>();
        auto& axle = car.AddComponent<WheelJoint2D>();
        axle.connectedBody = wheel.GetComponent<Rigidbody2D>();
        // Given relative to the car: 2 - 0.6 = 1.4 is the height of the wheel's centre, so the
        // joint starts out unstrained.
        axle.anchor = {x, -0.6f};
        axles.push_back(&axle);
    }
    Steps(100);
    EXPECT_NEAR(0, car.GetTransform().Position().x, 0.05f) << "a car without a motor stays put";
    // Wheels of radius 0.4 on the road's top at 0.5 have their centres at 0.9, and 0.6 above that
    // the car would stand at 1.5. The bound allows the springs to sag by 0.2.
    EXPECT_GT(car.GetTransform().Position().y, 1.3f) << "the springs hold the body up over its wheels";
    for (auto* axle : axles) {
        // Switched on while the joints are at work, so changed fields must reach a joint that
        // already exists.
        axle->useMotor = true;
        axle->motor.motorSpeed = -360;  // clockwise: rolling to the right
    }
    Steps(100);
    const float driven = car.GetTransform().Position().x;
    // One turn a second on a radius of 0.4 is about 2.5 units a second, or 5 in these two seconds.
    // The bound leaves room for getting up to speed.
    EXPECT_GT(driven, 2.0f);
    EXPECT_NEAR(-360, axles[0]->JointSpeed(), 20) << "the motor holds its speed";

    // Both wheels have the same name. Find gives the first one made, which is the one axles[0]
    // holds.
    world_->DestroyImmediate(*world_->Find("Wheel"));
    // The joint ends together with the body, before another step runs, so it cannot go on pointing
    // at a body that is gone.
    EXPECT_FALSE(axles[0]->Live());
    EXPECT_TRUE(axles[1]->Live());
    Steps(50);  // the car limps on with one wheel and nothing dangles from a wheel that went
    EXPECT_FALSE(axles[0]->Live()) << "a body that went is not replaced by the world";
}

TEST_F(Physics, AJointOnAChildWithoutABodyTiesItsAncestorsBody) {
    Physics2D::SetGravity({0, 0});
    auto& car = Box("Car", {0, 2, 0}, {2, 0.5f}).GetObject();
    car.AddComponent<Rigidbody2D>();
    // Carries neither a body nor a collider, so the joint placed on it has to look upwards for a
    // body to tie.
    Object& axle = world_->CreateObject("Front Axle", &car.GetTransform());
    Object& wheel = Make("Wheel", {0.8f, 1.4f, 0});
    wheel.AddComponent<CircleCollider2D>().radius = 0.4f;
    wheel.AddComponent<Rigidbody2D>();
    auto& joint = axle.AddComponent<WheelJoint2D>();
    joint.connectedBody = wheel.GetComponent<Rigidbody2D>();
    joint.anchor = {0.8f, -0.6f};
    Steps(1);
    EXPECT_TRUE(joint.Live());
    // The car alone is pushed; whatever speed the wheel gains has to come through the joint.
    car.GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    Steps(50);
    EXPECT_GT(car.GetTransform().Position().x, 1.2f);
    EXPECT_GT(wheel.GetTransform().Position().x, 1.6f) << "the wheel goes along with the body";
    // The anchor (0.8, -0.6) is exactly 1 unit from the car's centre, so this distance stays 1
    // even if the pair turns as it moves.
    EXPECT_NEAR(1, glm::distance(glm::vec2(wheel.GetTransform().Position()), glm::vec2(car.GetTransform().Position())),
                0.1f)
        << "held at the axle";
}

TEST_F(Physics, ATargetJointPullsTheHeldPointToTheFingerAndLetsGoWhenRemoved) {
    Physics2D::SetGravity({0, 0});
    auto& ball = Make("Meatball", {0, 0, 0});
    ball.AddComponent<CircleCollider2D>().radius = 0.5f;
    ball.AddComponent<Rigidbody2D>();
    auto& spring = ball.AddComponent<TargetJoint2D>();
    spring.anchor = {0.5f, 0};  // held by its right edge
    // The target is a place in the world and the anchor a place on the body. With the ball at the
    // origin the two coincide, so the spring has nothing to pull yet.
    spring.target = {0.5f, 0};
    Steps(1);
    EXPECT_NEAR(0, ball.GetTransform().Position().x, 1e-3f) << "taking hold does not jerk the body";
    spring.target = {4, 3};
    Steps(100);
    const glm::vec2 centre = ball.GetTransform().Position();
    const float turned = glm::radians(ball.GetTransform().Euler().z);
    // The anchor (0.5, 0) turned with the body: after a quarter turn, for example, the held point
    // is 0.5 above the centre and no longer to its right.
    const glm::vec2 held = centre + 0.5f * glm::vec2(std::cos(turned), std::sin(turned));
    EXPECT_NEAR(4, held.x, 0.05f) << "the held point, not the centre, comes to the finger";
    EXPECT_NEAR(3, held.y, 0.05f);

    ball.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    world_->Destroy(spring);
    Steps(50);
    // At 1 unit a second the ball drifts about 1 unit in this second. A spring still at work would
    // have drawn it back to the target.
    EXPECT_GT(ball.GetTransform().Position().x, centre.x + 0.8f) << "let go, it flies on freely";
}

TEST_F(Physics, ContentNamesTheComponentsAndTheirFields) {
    File("p/Crates.scene.yaml", R"(
children:
  - name: Crate
    position: [0, 3, 0]
    components:
      BoxCollider2D: {size: [1, 1], material: {friction: 0.2, bounciness: 0.5}}
      Rigidbody2D: {bodyType: Kinematic, gravityScale: 0}
  - name: Ball
    components:
      CircleCollider2D: {radius: 2, isTrigger: true, offset: [1, 0]}
      Rigidbody2D: {}
  - name: Truck
    components:
      Rigidbody2D: {}
      WheelJoint2D: {connectedBody: Ball, anchor: [1, -1], useMotor: true, motor: {motorSpeed: -90}, suspension: {frequency: 4}}
)");
    Content();
    std::string error;
    ASSERT_NE(nullptr, world_->LoadSceneNow("Crates", engine::LoadMode::Single, &error)) << error;
    auto* crate = world_->Find("Crate");
    ASSERT_NE(nullptr, crate);
    EXPECT_EQ(BodyType2D::Kinematic, crate->GetComponent<Rigidbody2D>()->bodyType);
    EXPECT_FLOAT_EQ(0.5f, crate->GetComponent<BoxCollider2D>()->material.bounciness);
    // With radius 2 and offset 1 the circle reaches to x 3. Without the offset it would end at 2
    // and miss this point, so one query checks both fields, and that a trigger is found.
    EXPECT_EQ(world_->Find("Ball")->GetComponent<Collider2D>(), Physics2D::OverlapPoint({2.5f, 0}));
    auto* axle = world_->Find("Truck")->GetComponent<WheelJoint2D>();
    ASSERT_NE(nullptr, axle);
    // The scene gives just the object's name, which must lead to the Rigidbody2D on that object.
    EXPECT_EQ(world_->Find("Ball")->GetComponent<Rigidbody2D>(), axle->connectedBody.TryGet());
    EXPECT_FLOAT_EQ(-90, axle->motor.motorSpeed);
    EXPECT_FLOAT_EQ(4, axle->suspension.frequency);
    // The joint is at work straight after loading, before any step has run.
    EXPECT_TRUE(axle->Live());
}

}  // namespace
}  // namespace physics2dtest
}  // namespace enginetest
