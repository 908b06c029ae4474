/*
 * Checks 3D physics through ordinary world objects: what rays meet and in which order, which body
 * a collider belongs to, how contacts are reported and how bodies move under gravity and pushes.
 * Query tests write a transform or a field and ask again with no frame in between, so they also
 * require queries to see the latest state. Motion tests run frames and then read transforms,
 * speeds and the log of a Recorder, which merges repeated reports into counted runs. FillFloor
 * rewrites a mesh that a collider already holds, and the collider has to follow. Loops that reuse
 * one place destroy their object before the next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/MeshBuilder.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace physics3dtest {
namespace {

using engine::physics3d::BoxCollider;
using engine::physics3d::Physics3D;
using engine::physics3d::RaycastHit;

class Physics3DTest : public EngineFixture {
protected:
    // The collider gets no body, so it stays where its transform puts it. The object is returned
    // so that a test can move it, set its layer or add a body.
    engine::Object& Box(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1), bool trigger = false) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }
    // Keeps the order of the hits, so comparing names checks the sorting as well as the selection.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->GetObject().Name());
        return out;
    }
};

TEST_F(Physics3DTest, RaysListNearestFirstHitTriggersAndSkipDisabledAndTheOneTheyStartIn) {
    Box("Far", {0, 0, 8});
    Box("Trigger", {0, 0, 5}, glm::vec3(1), true);
    // Off the axis by 0.2 but still in the way, as it spans x -0.3 to 0.7. Made after Far and
    // Trigger, so the expected order is not the order of creation.
    Box("Near", {0.2f, 0, 2});
    Box("Disabled", {0, 0, 3}).GetComponent<BoxCollider>()->SetEnabled(false);
    Box("Around the start", {0, 0, 0}, glm::vec3(2));
    Box("Beside", {3, 0, 4});
    Box("Layered", {0, 0, 11}).SetLayer(engine::physics2d::Physics2D::LayerFromName("Layer_8"));

    // The direction has length 2, yet the distance to Near's face at 2 - 0.5 comes out as 1.5:
    // distances are in world units and not in multiples of the direction.
    const auto hits = Physics3D::RaycastAll({0, 0, 0}, {0, 0, 2}, 100);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Trigger", "Far", "Layered"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-3f);

    EXPECT_EQ(Names(Physics3D::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, engine::physics3d::kAllLayers, false)),
              (std::vector<std::string>{"Near", "Far", "Layered"}));
    // The mask names two layers, of which one has an object on it; a mask lets through whatever is
    // on any of its layers.
    EXPECT_EQ(Names(Physics3D::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics3D::LayerMask({"Layer_8", "Layer_9"}))),
              (std::vector<std::string>{"Layered"}));
    // Within 4 units lie Near's face at 1.5 and the disabled box's at 2.5. Trigger's face at 4.5
    // is out of reach.
    EXPECT_EQ(Names(Physics3D::RaycastAll({0, 0, 0}, {0, 0, 1}, 4)), (std::vector<std::string>{"Near"}));
    // A direction of zero length points nowhere, and the answer is a miss.
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(Physics3DTest, EveryConvexKindIsSkippedFromInsideAndHitFromOutside) {
    auto cube = std::make_shared<engine::render3d::Mesh>();
    engine::render3d::MeshBuilder builder(*cube);
    builder.RoundedBox(glm::vec3(2), 0.05f);
    builder.Finish();
    struct Case {
        const char* name;
        std::function<void(engine::Object&)> add;
        float outsideDistance;  // from z = -5 to the near face, the collider at the origin rotated 90 about x
    };
    const Case cases[] = {
        {"box",
         [](engine::Object& o) {
             o.AddComponent<BoxCollider>().size = {2, 2, 2};
         },
         4},
        {"sphere", [](engine::Object& o) { o.AddComponent<engine::physics3d::SphereCollider>().radius = 1; }, 4},
        {"capsule, lying along z",
         [](engine::Object& o) {
             auto& c = o.AddComponent<engine::physics3d::CapsuleCollider>();
             c.radius = 0.5f;
             // The quarter turn about x lays the upright capsule along z, where half its height,
             // 2, puts the near end at z -2. That is 3 from the start at -5.
             c.height = 4;
         },
         3},
        {"convex mesh",
         [&](engine::Object& o) {
             auto& c = o.AddComponent<engine::physics3d::MeshCollider>();
             c.mesh = cube;
             c.convex = true;
         },
         4},
    };
    for (const Case& c : cases) {
        engine::Object& o = world_->CreateObject(c.name);
        // Turned before the collider is added, so the shape has to pick up a rotation that is
        // already there.
        o.GetTransform().SetEuler({90, 0, 0});
        c.add(o);
        const auto outside = Physics3D::RaycastAll({0, 0, -5}, {0, 0, 1}, 20);
        ASSERT_EQ(outside.size(), 1u) << c.name;
        EXPECT_NEAR(outside[0].distance, c.outsideDistance, 0.05f) << c.name;
        // Starts off the centre but inside each of the four shapes. Leaving through the far side
        // must not count as a hit.
        EXPECT_TRUE(Physics3D::RaycastAll({0, 0, 0.2f}, {0, 0, 1}, 20).empty()) << c.name;
        // The next kind goes to the same place, and the check for exactly one hit needs it to be
        // alone there.
        world_->DestroyImmediate(o);
    }
}

TEST_F(Physics3DTest, AColliderJoinsTheNearestLiveBodyAboveItWhateverChangesAboveIt) {
    using engine::physics3d::Rigidbody;
    engine::Object& train = world_->CreateObject("Train");
    engine::Object& cart = world_->CreateObject("Cart", &train.GetTransform());
    engine::Object& wheel = world_->CreateObject("Wheel", &cart.GetTransform());
    // The collider sits two levels below the top of Train, Cart, Wheel. No frame runs in this
    // test, so the answer has to be right as soon as anything above it changes.
    auto& box = wheel.AddComponent<BoxCollider>();
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    auto& trainBody = train.AddComponent<Rigidbody>();
    EXPECT_EQ(box.AttachedRigidbody(), &trainBody);
    auto& cartBody = cart.AddComponent<Rigidbody>();
    // The cart is nearer than the train, so its new body takes the collider over from one that was
    // already attached.
    EXPECT_EQ(box.AttachedRigidbody(), &cartBody);
    cartBody.SetEnabled(false);
    EXPECT_EQ(box.AttachedRigidbody(), &trainBody);
    cartBody.SetEnabled(true);
    EXPECT_EQ(box.AttachedRigidbody(), &cartBody);
    // A body whose object is inactive is passed over for the next one up, and a plain object carries none.
    engine::Object& wagon = world_->CreateObject("Wagon", &train.GetTransform());
    auto& wagonBody = wagon.AddComponent<Rigidbody>();
    wheel.GetTransform().SetParent(&wagon.GetTransform());
    EXPECT_EQ(box.AttachedRigidbody(), &wagonBody);
    // This makes the wheel under it inactive too, yet its collider still names the next live body
    // further up.
    wagon.SetActive(false);
    EXPECT_EQ(box.AttachedRigidbody(), &trainBody);
    wagon.SetActive(true);
    EXPECT_EQ(box.AttachedRigidbody(), &wagonBody);
    engine::Object& stand = world_->CreateObject("Stand");
    wheel.GetTransform().SetParent(&stand.GetTransform());
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    world_->DestroyImmediate(wagon);
    // The wheel had moved out to the stand, so it outlives the wagon, and no trace of the wagon's
    // body may remain.
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
}

TEST_F(Physics3DTest, CollidersWithoutBodiesFollowTransformWritesAtOnce) {
    engine::Object& box = Box("Box", {0, 0, 5});
    EXPECT_NEAR(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}).distance, 4.5f, 1e-3f);
    box.GetTransform().SetPosition({0, 0, 9});
    EXPECT_NEAR(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}).distance, 8.5f, 1e-3f);
    box.GetTransform().SetLocalScale({1, 1, 4});
    // The scale stretches the depth to 4, so the near face is at 9 - 2 = 7.
    EXPECT_NEAR(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}).distance, 7, 1e-3f);
    box.GetTransform().SetPosition({5, 0, 9});
    EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}));
    // A parent's move carries its child's collider.
    engine::Object& parent = world_->CreateObject("Parent");
    // The parent still stands at the origin here, so the box keeps its place at (5, 0, 9). The
    // parent's move by -5 then brings it back into the ray, again 7 away.
    box.GetTransform().SetParent(&parent.GetTransform());
    parent.GetTransform().SetPosition({-5, 0, 0});
    EXPECT_NEAR(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}).distance, 7, 1e-3f);
}

TEST_F(Physics3DTest, MeshHitsGiveTheTextureCoordinatesOfTheDiscAndTheSubmesh) {
    auto mesh = std::make_shared<engine::render3d::Mesh>();
    engine::render3d::MeshBuilder builder(*mesh);
    const glm::vec2 base[] = {{0, 0}, {2, 0}, {2, 0.2f}, {0, 0.2f}};
    builder.Lathe(base, 48);
    // Whatever is built after this call belongs to submesh 1, which is how a hit tells the disc
    // from the base.
    builder.Submesh(1);
    const glm::vec2 top[] = {{0, 0.3f}, {1.5f, 0.3f}, {1.52f, 0.28f}};  // a disc above the base, facing up
    builder.Lathe(top, 48);
    builder.Finish();
    engine::Object& pizza = world_->CreateObject("Pizza");
    // Away from the origin and scaled, so the coordinates come out right only if they are taken
    // from the mesh and not from the world position of the hit.
    pizza.GetTransform().SetPosition({10, 0, 0});
    pizza.GetTransform().SetLocalScale(glm::vec3(2));
    pizza.AddComponent<engine::physics3d::MeshCollider>().mesh = mesh;

    struct Case {
        glm::vec2 xz;  // world, relative to the centre
        int submesh;
        glm::vec2 uv;
    };
    // Each part's coordinates run from 0 to 1 across its own width. At scale 2 the point 1.5 is
    // 0.75 on the mesh, and the disc's rim is at 1.52, so u is 0.5 + 0.75 / 3.04 = 0.747. On the
    // base, with radius 2, the point 3.5 gives 0.5 + 1.75 / 4 = 0.9375.
    const Case cases[] = {
        {{0, 0}, 1, {0.5f, 0.5f}},
        {{1.5f, 0}, 1, {0.747f, 0.5f}},   // half way out along +x, at scale 2
        {{0, -2.4f}, 1, {0.5f, 0.105f}},  // near the edge towards -z
        {{3.5f, 0}, 0, {0.9375f, 0.5f}},  // past the disc: the base, mapped on its own footprint
    };
    for (const Case& c : cases) {
        const auto hit = Physics3D::Raycast({10 + c.xz.x, 5, c.xz.y}, {0, -1, 0});
        ASSERT_TRUE(hit) << c.xz.x << "," << c.xz.y;
        EXPECT_EQ(hit.submesh, c.submesh);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 0.01f) << c.xz.x << "," << c.xz.y;
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 0.01f) << c.xz.x << "," << c.xz.y;
        EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    }
}

/// Records the reports it receives, by kind and the other collider's name.
class Recorder : public engine::Component, public engine::physics3d::ContactHandler {
public:
    void OnTriggerEnter(engine::physics3d::Collider& other) override { Add("trigger enter", other); }
    void OnTriggerStay(engine::physics3d::Collider& other) override { Add("trigger stay", other); }
    void OnTriggerExit(engine::physics3d::Collider& other) override { Add("trigger exit", other); }
    void OnCollisionEnter(const engine::physics3d::Collision& c) override { Add("collision enter", *c.collider); }
    void OnCollisionExit(const engine::physics3d::Collision& c) override { Add("collision exit", *c.collider); }
    void Add(const std::string& kind, engine::physics3d::Collider& other) {
        // A new run starts when the kind or the name differs from the last entry; otherwise the
        // count goes up. An enter, nine stays and an exit become three entries with counts 1, 9
        // and 1.
        if (log.empty() || log.back().first != kind + " " + other.GetObject().Name())
            log.push_back({kind + " " + other.GetObject().Name(), 0});
        ++log.back().second;
    }
    // Collision stays are not recorded, so a body that lands and rests leaves a single enter here.
    std::vector<std::pair<std::string, int>> log;  // runs of one report
};

/// Refills `mesh` as a flat floor of half side 6 at y 0 with a square gap of half side 1 around `gap` (x, z), as a
/// ground that follows a moving hole does every frame.
void FillFloor(engine::render3d::Mesh& mesh, glm::vec2 gap) {
    // The old contents go first, or each refill would add to the last one and the earlier gap
    // would be covered.
    mesh.positions.clear();
    mesh.submeshes.assign(1, {});
    const auto quad = [&](glm::vec2 lo, glm::vec2 hi) {
        const auto base = uint32_t(mesh.positions.size());
        // Going round in this order, the two triangles below face up, towards whatever rests on
        // the floor.
        for (glm::vec2 p : {lo, glm::vec2(lo.x, hi.y), hi, glm::vec2(hi.x, lo.y)})
            mesh.positions.push_back({p.x, 0, p.y});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.submeshes[0].push_back(base + i);
    };
    // Two strips across the full width lie beyond the gap on either side in z, and two short
    // pieces fill the rows beside it. The gap's centre has to stay within 5 of the middle on both
    // axes, or a piece would turn inside out.
    quad({-6, gap.y + 1}, {6, 6});
    quad({-6, -6}, {6, gap.y - 1});
    quad({-6, gap.y - 1}, {gap.x - 1, gap.y + 1});
    quad({gap.x + 1, gap.y - 1}, {6, gap.y + 1});
    // Comes last, when positions and indices match again: it announces the new contents to whoever
    // uses the mesh.
    mesh.Changed();
}

TEST_F(Physics3DTest, AConcaveMeshFilledLaterAndRefilledEveryFrameHoldsWhatRestsOnItUntilItsGapComesUnderIt) {
    // Made empty, as a ground built at run time starts, and filled once it is in the world.
    auto mesh = std::make_shared<engine::render3d::Mesh>();
    engine::Object& ground = world_->CreateObject("Ground");
    ground.AddComponent<engine::physics3d::MeshCollider>().mesh = mesh;
    // A mesh without triangles is allowed and is simply not hit.
    EXPECT_FALSE(Physics3D::Raycast({0, 5, 0}, {0, -1, 0}, 10));
    FillFloor(*mesh, {4, -4});
    engine::Object& crate = world_->CreateObject("Crate");
    crate.GetTransform().SetPosition({0, 1, 0});
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<engine::physics3d::Rigidbody>();
    auto& recorder = crate.AddComponent<Recorder>();

    // The gap wanders to and fro off to the side, the floor refilled every frame: the crate lands once and rests.
    for (int i = 0; i < 120; ++i) {
        // The gap's z runs from -4 to -0.46 and jumps back after 60 frames. In x it stays between
        // 3 and 5, clear of the crate, which reaches to 0.5.
        FillFloor(*mesh, {4, -4 + 0.06f * float(i % 60)});
        Frames(1);
    }
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
    // One enter and no exit over 120 refills: exchanging the floor's shape must not break and
    // remake the contact.
    EXPECT_EQ(recorder.log, (std::vector<std::pair<std::string, int>>{{"collision enter Ground", 1}}));

    // A ray meets the floor as it is now, not as it was built first.
    FillFloor(*mesh, {-3, 3});
    EXPECT_FALSE(Physics3D::Raycast({-3, 5, 3}, {0, -1, 0}, 10));
    // The gap was here at first. A collider that kept its old shape would let this ray through.
    EXPECT_TRUE(Physics3D::Raycast({4, 5, -4}, {0, -1, 0}, 10));

    // The gap comes in under it: it drops through.
    for (int i = 0; i <= 30; ++i) {
        // The last round puts the gap at the origin, where it spans -1 to 1 and the crate, 1 wide,
        // fits through.
        FillFloor(*mesh, glm::mix(glm::vec2(-3, 3), glm::vec2(0), float(i) / 30));
        Frames(1);
    }
    Frames(60);
    EXPECT_LT(crate.GetTransform().Position().y, -3.f);
    EXPECT_EQ(recorder.log.back().first, "collision exit Ground");
}

TEST_F(Physics3DTest, TriggersReportEnterStayAndExitForTransformMovedColliders) {
    engine::Object& zone = Box("Zone", {0, 0, 0}, glm::vec3(2), true);
    auto& recorder = zone.AddComponent<Recorder>();
    engine::Object& ball = world_->CreateObject("Ball");
    ball.AddComponent<engine::physics3d::SphereCollider>().radius = 0.25f;
    ball.GetTransform().SetPosition({-3, 0, 0});
    // Outside the zone nothing may be logged; the check for exactly three entries below would show
    // it.
    Frames(10);
    ball.GetTransform().SetPosition({0, 0, 0});
    Frames(12);  // 0.2 s: ten steps inside
    ball.GetTransform().SetPosition({3, 0, 0});
    Frames(6);
    ASSERT_EQ(recorder.log.size(), 3u);
    EXPECT_EQ(recorder.log[0], (std::pair<std::string, int>{"trigger enter Ball", 1}));
    EXPECT_EQ(recorder.log[1].first, "trigger stay Ball");
    // Ten steps make one enter and nine stays. Asking for eight allows for a step falling on the
    // other side of a frame's end.
    EXPECT_GE(recorder.log[1].second, 8);
    EXPECT_EQ(recorder.log[2], (std::pair<std::string, int>{"trigger exit Ball", 1}));
}

TEST_F(Physics3DTest, ABodyFallsUnderGravityLandsWithAReportAndTakesImpulses) {
    engine::Object& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    (void)floor;
    engine::Object& crate = world_->CreateObject("Crate");
    crate.GetTransform().SetPosition({0, 3, 0});
    crate.AddComponent<BoxCollider>();
    // A child's collider joins its ancestor's body: the crate stands on its foot.
    engine::Object& foot = world_->CreateObject("Foot", &crate.GetTransform());
    // The foot reaches from 0.5 to 1 below the crate's centre. Standing on the floor's top at 0
    // therefore puts the crate at 1 and the foot's centre at 0.25.
    foot.GetTransform().SetLocalPosition({0, -0.75f, 0});
    foot.AddComponent<BoxCollider>().size = {1, 0.5f, 1};
    auto& body = crate.AddComponent<engine::physics3d::Rigidbody>();
    auto& recorder = crate.AddComponent<Recorder>();
    Frames(120, 1.0 / 60);
    EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.05f);
    EXPECT_NEAR(foot.GetTransform().Position().y, 0.25f, 0.05f);
    ASSERT_FALSE(recorder.log.empty());
    EXPECT_EQ(recorder.log[0].first, "collision enter Floor");

    body.AddImpulse({0, 5, 0});
    // Read before a frame runs: the push changes the speed at once, even for a body that had come
    // to rest.
    EXPECT_NEAR(body.Velocity().y, 5, 1e-3f);
    Frames(6);
    // A tenth of a second at 5 a second lifts it by nearly 0.5 from its resting height of 1, less
    // a little for gravity.
    EXPECT_GT(crate.GetTransform().Position().y, 1.3f);

    // A kinematic body moves only as its transform is written.
    body.isKinematic = true;
    crate.GetTransform().SetPosition({0, 4, 0});
    Frames(30);
    // Neither gravity nor the speed left from the push may move it during this half second.
    EXPECT_NEAR(crate.GetTransform().Position().y, 4, 1e-4f);
}

TEST_F(Physics3DTest, AGravityScopeHoldsItsGravityWhileItLivesAndGivesBackWhatItFound) {
    using engine::physics3d::GravityScope;
    const glm::vec3 usual = Physics3D::Gravity();
    {
        // Held by pointer and not as a plain local, so that it can be ended before the scope
        // opened after it.
        auto strong = std::make_unique<GravityScope>(glm::vec3(0, -100, 0));
        EXPECT_EQ(Physics3D::Gravity(), glm::vec3(0, -100, 0));
        engine::Object& ball = world_->CreateObject("Ball");
        ball.GetTransform().SetPosition({0, 50, 0});
        ball.AddComponent<engine::physics3d::SphereCollider>();
        auto& body = ball.AddComponent<engine::physics3d::Rigidbody>();
        Frames(30, 1.0 / 60);  // half a second: 0.5 * 100 * 0.25 = 12.5 under strong gravity, not 1.2
        // From 50 down by 12.5 is 37.5. The usual gravity would leave the ball near 48.8.
        EXPECT_LT(ball.GetTransform().Position().y, 39.f);
        EXPECT_NEAR(body.Velocity().y, -50, 2);

        // Nested scopes, the outer given back first: the inner one holds until it goes, then the usual comes back.
        auto light = std::make_unique<GravityScope>(glm::vec3(0, -2, 0));
        EXPECT_EQ(Physics3D::Gravity(), glm::vec3(0, -2, 0));
        strong.reset();
        // Ending the outer scope first must not touch the gravity of the inner one, which is still
        // alive.
        EXPECT_EQ(Physics3D::Gravity(), glm::vec3(0, -2, 0));
        light.reset();
        // The inner scope began while the outer was in force, but that one has ended, so -100 must
        // not come back.
        EXPECT_EQ(Physics3D::Gravity(), usual);
        body.SetVelocity({0, 0, 0});
        Frames(6, 1.0 / 60);
        EXPECT_NEAR(body.Velocity().y, usual.y * 0.1f, 0.2f) << "the bodies fall by the usual gravity again";
    }
    {
        GravityScope outer(glm::vec3(0, -20, 0));
        { GravityScope inner(glm::vec3(0, -30, 0)); }
        // Scopes ended in the usual order, inner first, fall back to the outer one's gravity.
        EXPECT_EQ(Physics3D::Gravity(), glm::vec3(0, -20, 0));
    }
    EXPECT_EQ(Physics3D::Gravity(), usual);
}

TEST_F(Physics3DTest, APenetrationTestTellsOverlapsWhereTheyStandAndTheWayOut) {
    engine::Object& a = Box("A", {0, 0, 0}, glm::vec3(2));
    engine::Object& b = Box("B", {1.5f, 0, 0}, glm::vec3(2));
    const auto& ca = *a.GetComponent<BoxCollider>();
    const auto& cb = *b.GetComponent<BoxCollider>();
    glm::vec3 way{0};
    float depth = 0;
    // A spans x -1 to 1 and B 0.5 to 2.5, so they share 0.5 along x and the full 2 along y and z.
    // The way out is the shortest one, along x.
    ASSERT_TRUE(Physics3D::ComputePenetration(ca, cb, &way, &depth));
    EXPECT_NEAR(way.x, -1, 1e-3f) << "a leaves b towards -x";
    EXPECT_NEAR(depth, 0.5f, 1e-3f);
    ASSERT_TRUE(Physics3D::ComputePenetration(cb, ca, &way, &depth));
    // The direction belongs to the first collider, so swapping the two turns it round.
    EXPECT_NEAR(way.x, 1, 1e-3f);

    b.GetTransform().SetPosition({2.5f, 0, 0});  // side by side, touching no further
    // B now begins at 1.5, half a unit clear of A. The two results can be left out when a yes or
    // no is enough.
    EXPECT_FALSE(Physics3D::ComputePenetration(ca, cb));
    b.GetTransform().SetPosition({1, 0, 0});
    EXPECT_TRUE(Physics3D::ComputePenetration(ca, cb));
    b.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics3D::ComputePenetration(ca, cb)) << "a disabled collider meets nothing";
}

TEST_F(Physics3DTest, ACapsuleLiesAlongItsOwnAxis) {
    for (int axis = 0; axis < 3; ++axis) {
        engine::Object& o = world_->CreateObject("Capsule");
        auto& capsule = o.AddComponent<engine::physics3d::CapsuleCollider>();
        capsule.radius = 0.5f;
        capsule.height = 4;
        capsule.direction = axis;
        glm::vec3 along{0}, across{0};
        along[axis] = 1;
        // The next axis round, with z wrapping to x, is always at right angles to the capsule's
        // own.
        across[(axis + 1) % 3] = 1;
        // A ray from outside along the axis meets the round end two units out; one across meets the side (within
        // the few thousandths the physics rounds a capsule's side by).
        EXPECT_NEAR(Physics3D::Raycast(along * 10.f, -along).distance, 8, 5e-3f) << axis;
        // The half height of 2 makes 10 - 2 = 8 along the axis and the radius of 0.5 makes 9.5
        // across it, so a capsule lying along the wrong axis fails both checks.
        EXPECT_NEAR(Physics3D::Raycast(across * 10.f, -across).distance, 9.5f, 5e-3f) << axis;
        world_->DestroyImmediate(o);
    }
}

}  // namespace
}  // namespace physics3dtest
}  // namespace enginetest
