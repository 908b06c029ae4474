// Paths: smooth curves go through their points, followers travel by distance, lines have their width.

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/path/PathMesh.h"
#include "engine/physics2d/MeshCollider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace pathtest {
namespace pathtest {
namespace {

using engine::path::Polyline;

TEST(CatmullRom, PassesThroughEveryPointWhateverTheSpacing) {
    const std::vector<std::vector<glm::vec3>> strokes = {
        {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 4, 0}},
        {{0, 0, 0}, {0.001f, 0, 0}, {5, 0, 0}, {5, 5, 0}},  // bunched points
        {{1, 1, 0}, {1, 1, 0}, {2, 3, 0}},                  // a repeated point
    };
    for (float alpha : {0.f, 0.5f, 1.f})
        for (const auto& points : strokes) {
            const int samples = 6;
            const auto curve = engine::path::SmoothPath(points, samples, alpha);
            ASSERT_EQ((points.size() - 1) * samples + 1, curve.size());
            for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i], curve[i * samples]) << alpha;
            for (const auto& p : curve) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << alpha;
        }
    // Between its points the curve bends: the middle of a right angle is off the straight diagonal.
    const auto corner = engine::path::SmoothPath({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}, 2);
    EXPECT_GT(corner[3].x - corner[3].y, 0.01f);
}

TEST(Bezier, EndsOnItsAnchorsAndLeavesAlongItsControls) {
    const glm::vec3 p0{0, 0, 0}, p1{0, 2, 0}, p2{4, 2, 0}, p3{4, 0, 0};
    EXPECT_EQ(p0, engine::path::BezierPoint(0, p0, p1, p2, p3));
    EXPECT_EQ(p3, engine::path::BezierPoint(1, p0, p1, p2, p3));
    EXPECT_EQ(glm::vec3(2, 1.5f, 0), engine::path::BezierPoint(0.5f, p0, p1, p2, p3));
    EXPECT_EQ(glm::vec3(0, 6, 0), engine::path::BezierTangent(0, p0, p1, p2, p3));
}

TEST(Polyline, SamplesByDistanceAndClampsAtTheEnds) {
    const Polyline line({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    EXPECT_EQ(7, line.Length());
    EXPECT_EQ(glm::vec3(0, 0, 0), line.PointAt(-1));
    EXPECT_EQ(glm::vec3(3, 1, 0), line.PointAt(4));
    EXPECT_EQ(glm::vec3(3, 4, 0), line.PointAt(99));
    EXPECT_EQ(glm::vec3(0, 1, 0), line.DirectionAt(3));  // past the repeated point
    EXPECT_EQ(glm::vec3(0), Polyline({{1, 1, 0}}).DirectionAt(0));
}

class PathScene : public enginetest::EngineFixture {};

TEST_F(PathScene, APathIsSampledByItsShareOfTheWayInTheWorldWithItsTangentInItsOwnSpace) {
    engine::Object& o = world_->CreateObject("Ring");
    o.GetTransform().SetPosition({5, 0, 0});
    o.GetTransform().SetEuler({0, 90, 0});
    auto& path = o.AddComponent<engine::path::Path>();
    path.kind = engine::path::PathKind::Linear;
    path.points = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    const glm::vec3 quarter = path.Evaluate(0.25f);  // one along the first leg, turned to -z
    EXPECT_NEAR(5, quarter.x, 1e-5f);
    EXPECT_NEAR(-1, quarter.z, 1e-5f);
    EXPECT_EQ(glm::vec3(1, 0, 0), path.LocalTangent(0.25f));
    EXPECT_EQ(glm::vec3(0, 1, 0), path.LocalTangent(0.75f));
    EXPECT_NEAR(2, path.Evaluate(7).y, 1e-5f) << "clamped at the end";
}

TEST_F(PathScene, AGradientsAlphaKeysGiveTheOpacityAndAParticleTakesItsStartColourTimesIt) {
    engine::Gradient g;
    g.keys = {{0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1, {0, 0, 1, 1}}};
    EXPECT_EQ(glm::vec4(0, 1, 0, 1), g.Evaluate(0.5f));
    g.alphaKeys = {{0, 1}, {1, 0}};
    const glm::vec4 mid = g.Evaluate(0.75f);
    EXPECT_NEAR(0.5f, mid.g, 1e-6f);
    EXPECT_NEAR(0.5f, mid.b, 1e-6f);
    EXPECT_NEAR(0.25f, mid.a, 1e-6f);

    // A particle takes its start colour times the gradient once there is one.
    auto& sparks = world_->CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
    EXPECT_EQ(glm::vec4(0.5f, 0.5f, 0.5f, 0.5f), sparks.ColorAt(glm::vec4(0.5f, 0.5f, 0.5f, 1), 0.5f))
        << "none: towards the end colour";
    sparks.colorOverLifetime = g;
    EXPECT_NEAR(0.25f, sparks.ColorAt(glm::vec4(1, 1, 1, 0.5f), 0.5f).a, 1e-6f);
    EXPECT_EQ(glm::vec3(0, 1, 0), glm::vec3(sparks.ColorAt(glm::vec4(1), 0.5f)));
}

TEST_F(PathScene, AFollowerTravelsByDistanceAndReportsTheEndOnce) {
    File("Track.scene.yaml", R"(name: Track
children:
  - name: Road
    position: [10, 0, 0]
    components:
      Path: {kind: Linear, points: [[0, 0, 0], [2, 0, 0], [2, 2, 0]]}
  - name: Car
    components:
      PathFollower: {path: Road, speed: 1, orientToPath: true}
)");
    Content();
    ASSERT_TRUE(world_->LoadSceneNow("Track", engine::LoadMode::Single));
    Frames(1, 0);
    auto* car = world_->Find("Track/Car");
    ASSERT_NE(nullptr, car);
    auto& follower = *car->GetComponent<engine::path::PathFollower>();
    int ends = 0;
    follower.onEnd.AddListener([&ends] { ++ends; });
    Frames(30, 0.1);  // three seconds on a road four long
    EXPECT_NEAR(12, car->GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(1, car->GetTransform().Position().y, 1e-4f);
    EXPECT_NEAR(90, car->GetTransform().Euler().z, 1e-3f);
    Frames(30, 0.1);
    EXPECT_EQ(glm::vec3(12, 2, 0), car->GetTransform().Position());
    EXPECT_EQ(1, ends);
}

TEST_F(PathScene, ALineKeepsItsWidthRoundCornersAndMeshCollidersFollowTheirMesh) {
    auto& object = world_->CreateObject("Line");
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.width = 0.5f;
    line.SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    const auto strip = line.BuildStrip();
    ASSERT_EQ(6u, strip.size());
    EXPECT_NEAR(0.5f, glm::distance(strip[0].position, strip[1].position), 1e-5f);
    // The corner is mitred: its outer vertex lies half a width out on both legs.
    EXPECT_NEAR(3.75f, strip[2].position.x, 1e-5f);
    EXPECT_NEAR(0.25f, strip[2].position.y, 1e-5f);

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {5, 5, 0}, {5, 5, 0}, {6, 6, 0}};
    mesh->indices = {0, 1, 2, 3, 4, 5};  // one triangle and one of no area
    auto& body = world_->CreateObject("Earth");
    body.GetTransform().SetPosition({10, 0, 0});
    auto& collider = body.AddComponent<engine::physics2d::MeshCollider2D>();
    collider.mesh = mesh;
    EXPECT_EQ(1u, collider.Pieces().size());
    Frames(1);
    EXPECT_TRUE(collider.OverlapPoint({10.5f, 0.5f}));
    EXPECT_FALSE(collider.OverlapPoint({11.5f, 1.5f}));
    mesh->vertices[2] = {4, 0, 0};  // rebuilt: the outline follows
    Frames(1);
    EXPECT_TRUE(collider.OverlapPoint({11.5f, 0.5f}));
}

TEST_F(PathScene, ATrailFollowsItsObjectNarrowingAndFadingAlongItsGradientAndShrinksAwayWhenStill) {
    auto& blade = world_->CreateObject("Blade");
    auto& trail = blade.AddComponent<engine::TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = 0.4f;
    trail.endWidth = 0;
    trail.colorGradient = {{{0, {1, 1, 1, 1}}, {0.5f, {1, 0.5f, 0, 1}}, {1, {1, 0, 0, 0}}}};
    for (int i = 1; i <= 10; ++i) {
        blade.GetTransform().SetPosition({0.2f * float(i), 0, 0});
        Frames(1);
    }
    const auto points = trail.Points();
    ASSERT_GE(points.size(), 5u);
    EXPECT_EQ(blade.GetTransform().Position(), points.front()) << "the ribbon starts at the blade";
    EXPECT_LT(points.back().x, points.front().x - 0.5f);
    const auto strip = engine::StripAlong(
        points, false, [&](float t) { return glm::mix(trail.startWidth, trail.endWidth, t); },
        [&](float t) { return trail.colorGradient.Evaluate(t); });
    EXPECT_NEAR(0.4f, glm::distance(strip[0].position, strip[1].position), 1e-4f);
    EXPECT_NEAR(0, glm::distance(strip[strip.size() - 2].position, strip.back().position), 1e-4f);
    EXPECT_EQ(glm::u8vec4(255, 255, 255, 255), strip[0].color);
    EXPECT_EQ(0, strip.back().color.a) << "the tail fades out";
    EXPECT_EQ(glm::vec4(1, 0.75f, 0.5f, 1), trail.colorGradient.Evaluate(0.25f)) << "blended between keys";
    EXPECT_EQ(glm::vec4(1, 0, 0, 0), trail.colorGradient.Evaluate(2)) << "past the last key it holds";

    Frames(40);  // the blade rests: its points age out
    EXPECT_EQ(1u, trail.Points().size());
    trail.emitting = false;
    blade.GetTransform().SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(1u, trail.Points().size()) << "not emitting, it adds nothing";
    Frames(30);
    EXPECT_TRUE(trail.Points().empty());
}

// A path with ups is sampled by its share of the way: the pose faces the way on and leans to the up blended
// between points, made square to the way; a path of one point faces +z; run-time points bump the version.
TEST_F(PathScene, APathIsSampledByParameterWithItsWayOnAndItsBlendedUp) {
    auto& path = world_->CreateObject("Ramp").AddComponent<engine::path::Path>();
    path.kind = engine::path::PathKind::Linear;
    const unsigned first = path.Version();
    path.AddPoint({0, 0, 0}, {0, 1, 0});
    path.AddPoint({4, 0, 0}, {0, 1, 1});  // leaning over towards +z
    EXPECT_EQ(first + 2, path.Version());
    const glm::vec3 lean = glm::normalize(glm::vec3(0, 1, 1));
    const struct {
        float t;
        glm::vec3 position, up;
    } cases[] = {
        {0, {0, 0, 0}, {0, 1, 0}},
        {0.5f, {2, 0, 0}, glm::normalize(glm::vec3(0, 1, 0) + lean)},
        {1, {4, 0, 0}, lean},
        {3, {4, 0, 0}, lean},  // clamped
    };
    for (const auto& c : cases) {
        const engine::path::PathPose pose = path.Sample(c.t);
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(0, glm::distance(c.position, pose.position), 1e-5f);
        EXPECT_NEAR(0, glm::distance(glm::vec3(1, 0, 0), pose.forward), 1e-5f);
        EXPECT_NEAR(0, glm::distance(c.up, pose.up), 1e-5f);
        EXPECT_NEAR(0, glm::distance(pose.forward, pose.rotation * glm::vec3(0, 0, 1)), 1e-5f) << "+z faces the way on";
        EXPECT_NEAR(0, glm::distance(pose.up, pose.rotation * glm::vec3(0, 1, 0)), 1e-5f) << "+y is the up";
    }
    // An up along the way itself is no lean: the pose keeps square.
    path.Clear();
    path.AddPoint({0, 0, 0}, {1, 0, 0});
    path.AddPoint({0, 0, 3}, {0, 0, 1});
    EXPECT_NEAR(0, glm::dot(path.Sample(0.5f).up, path.Sample(0.5f).forward), 1e-5f);
    path.Clear();
    path.AddPoint({1, 2, 3});
    EXPECT_EQ(glm::vec3(0, 0, 1), path.Sample(0.5f).forward);
    EXPECT_EQ(glm::vec3(1, 2, 3), path.Sample(0.5f).position);

    // A smooth path carries its ups through every sample, as many as its points.
    path.kind = engine::path::PathKind::CatmullRom;
    path.Clear();
    for (int i = 0; i < 4; ++i)
        path.AddPoint({float(i), 0, float(i % 2)}, i == 3 ? glm::vec3(0, 0, -1) : glm::vec3(0, 1, 0));
    EXPECT_EQ(path.WorldPoints().size(), path.WorldUps().size());
    EXPECT_EQ(glm::vec3(0, 1, 0), path.WorldUps().front());
    EXPECT_EQ(glm::vec3(0, 0, -1), path.WorldUps().back());
}

// A road strip: pieces of the set length along the path, each on the path facing the way on, its mesh as wide as
// asked and lifted along the up, u across and v along, its triangles facing up and its box under the path; a
// short tail joins the piece before. A new point rebuilds only what changed, a piece destroyed by another comes
// back, and a cleared path leaves none.
TEST_F(PathScene, AStripAlongAPathIsBuiltInPiecesAndFollowsThePathAsItGrows) {
    engine::Object& road = world_->CreateObject("Road");
    auto& path = road.AddComponent<engine::path::Path>();
    path.kind = engine::path::PathKind::Linear;
    auto& strip = road.AddComponent<engine::path::PathMesh>();
    strip.path = path;
    strip.width = 2;
    strip.pieceLength = 2;
    strip.lift = 0.1f;
    strip.colliderHeight = 0.2f;
    strip.colliderDrop = 0.05f;
    path.AddPoint({0, 0, 0});
    path.AddPoint({4.6f, 0, 0});
    Frames(1);
    auto pieces = strip.Pieces();
    ASSERT_EQ(2u, pieces.size()) << "the 0.6 left over joins the second piece";
    EXPECT_EQ(glm::vec3(1, 0, 0), pieces[0]->GetTransform().Position());
    EXPECT_NEAR(3.3f, pieces[1]->GetTransform().Position().x, 1e-5f);
    EXPECT_NEAR(0, glm::distance(glm::vec3(1, 0, 0), pieces[0]->GetTransform().Forward()), 1e-5f);
    for (engine::Object* piece : pieces) {
        const auto& mesh = *piece->GetComponent<engine::render3d::MeshRenderer3D>()->mesh;
        ASSERT_EQ(4u, mesh.positions.size());
        const engine::Transform& t = piece->GetTransform();
        for (size_t v = 0; v < mesh.positions.size(); ++v) {
            const glm::vec3 world = t.TransformPoint(mesh.positions[v]);
            EXPECT_NEAR(0.1f, world.y, 1e-5f);
            EXPECT_NEAR(v % 2 ? -1 : 1, world.z, 1e-5f) << "facing +x: the left edge at +z, the right at -z";
            EXPECT_EQ(float(v % 2), mesh.uv0[v].x);
            EXPECT_EQ(v < 2 ? 0.f : 1.f, mesh.uv0[v].y);
        }
        const auto& tri = mesh.submeshes.at(0);
        const glm::vec3 a = t.TransformPoint(mesh.positions[tri[0]]), b = t.TransformPoint(mesh.positions[tri[1]]),
                        c = t.TransformPoint(mesh.positions[tri[2]]);
        EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "clockwise seen from above";
        const auto& box = *piece->GetComponent<engine::physics3d::BoxCollider>();
        EXPECT_EQ(glm::vec3(0, -0.15f, 0), box.center);
        EXPECT_NEAR(2, box.size.x, 1e-6f);
    }
    EXPECT_NEAR(2.6f, pieces[1]->GetComponent<engine::physics3d::BoxCollider>()->size.z, 1e-5f);

    // Growing on: the first piece keeps its mesh, the tail splits off and a third piece comes.
    const unsigned kept = pieces[0]->GetComponent<engine::render3d::MeshRenderer3D>()->mesh->Version();
    path.AddPoint({4.6f, 0, 1.4f});
    Frames(1);
    pieces = strip.Pieces();
    ASSERT_EQ(3u, pieces.size());
    EXPECT_EQ(kept, pieces[0]->GetComponent<engine::render3d::MeshRenderer3D>()->mesh->Version());
    EXPECT_GT(pieces[2]->GetComponent<engine::render3d::MeshRenderer3D>()->mesh->positions.size(), 4u)
        << "the piece round the corner has a sample at it";

    world_->Destroy(*pieces[1]);
    Frames(2);
    ASSERT_EQ(3u, strip.Pieces().size());
    EXPECT_EQ(3, road.GetTransform().ChildCount());

    path.Clear();
    Frames(2);
    EXPECT_TRUE(strip.Pieces().empty());
    EXPECT_EQ(0, road.GetTransform().ChildCount());
}

// A follower aligned to its path takes the path's whole pose: up a ramp drawn with the ramp's up it faces up the
// slope and leans back with it, and it stops at the end, reporting it once.
TEST_F(PathScene, AnAlignedFollowerFacesTheWayOnWithThePathsUpAndReportsItsEndOnce) {
    auto& path = world_->CreateObject("Ramp").AddComponent<engine::path::Path>();
    path.kind = engine::path::PathKind::Linear;
    const glm::vec3 normal = glm::normalize(glm::vec3(0, 1, -1));
    path.AddPoint({0, 0, 0}, normal);
    path.AddPoint({0, 3, 3}, normal);
    engine::Object& car = world_->CreateObject("Car");
    auto& follower = car.AddComponent<engine::path::PathFollower>();
    follower.path = path;
    follower.alignToPath = true;
    follower.speed = 1;
    int ends = 0;
    follower.onEnd.AddListener([&ends] { ++ends; });
    Frames(20, 0.1);
    const engine::Transform& t = car.GetTransform();
    EXPECT_NEAR(0, glm::distance(glm::vec3(0, 1, 1) * std::sqrt(2.f), t.Position()), 1e-4f);
    EXPECT_NEAR(0, glm::distance(glm::normalize(glm::vec3(0, 1, 1)), t.Forward()), 1e-4f);
    EXPECT_NEAR(0, glm::distance(normal, t.Up()), 1e-4f);
    Frames(30, 0.1);
    EXPECT_NEAR(0, glm::distance(glm::vec3(0, 3, 3), t.Position()), 1e-4f);
    EXPECT_EQ(1, ends);
}

}  // namespace
}  // namespace pathtest
}  // namespace pathtest
