// Paths: smooth curves go through their points, followers travel by distance, lines have their width.

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/physics2d/MeshCollider2D.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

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

}  // namespace
}  // namespace pathtest
