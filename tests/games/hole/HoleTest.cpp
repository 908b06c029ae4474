// The hole game's parts: the ground's square and frame from the level, the corner pieces that leave exactly the
// hole's disc uncovered, the collision walls and the tube; a prop reached by the hole and of the current kind falls,
// counts once below the ground anywhere and ends a level of three after the third; and the hole's steering.

#include <gtest/gtest.h>

#include <cmath>

#include "../../engine/EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/hole/GroundBehavior.h"
#include "games/hole/GroundMesh.h"
#include "games/hole/HoleGameManager.h"
#include "games/hole/LevelBehavior.h"
#include "games/hole/PlayerBehavior.h"
#include "games/hole/PropBehavior.h"
#include "games/hole/VoidMesh.h"

namespace enginetest {
namespace holetest {
namespace {

using namespace Gulpfield3D;
using Corner = GroundBehavior::Corner;

/// How many of the pieces' triangles cover the point (x, z), counting each triangle either way round.
int Cover(const std::vector<GroundPiece>& pieces, glm::vec2 p) {
    int n = 0;
    for (const GroundPiece& piece : pieces)
        for (size_t t = 0; t + 2 < piece.triangles.size(); t += 3) {
            glm::vec2 v[3];
            for (int k = 0; k < 3; ++k) {
                const glm::vec3 w = piece.vertices[piece.triangles[t + size_t(k)]];
                v[k] = {w.x, w.z};
            }
            const auto side = [&](int a, int b) {
                const glm::vec2 e = v[b] - v[a], q = p - v[a];
                return e.x * q.y - e.y * q.x;
            };
            const float s0 = side(0, 1), s1 = side(1, 2), s2 = side(2, 0);
            if ((s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0)) ++n;
        }
    return n;
}

TEST(HoleGround, CornerPiecesAndTheFrameCoverTheGroundOnceLeavingOnlyTheHolesDisc) {
    const glm::vec2 half(37.5f, 37.5f);
    struct Case {
        glm::vec2 centre;
        float radius;
        int resolution;
    };
    for (const Case c : {Case{{0, 0}, 5, 5}, Case{{-20, 13}, 5, 5}, Case{{24, -24}, 3, 4}, Case{{7, 2}, 8, 12}}) {
        SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y << " r " << c.radius);
        std::vector<GroundPiece> pieces = GroundBehavior::FramePieces(half);
        for (Corner k : {Corner::TopLeft, Corner::TopRight, Corner::BottomRight, Corner::BottomLeft})
            pieces.push_back(GroundBehavior::CornerPiece(k, half, c.centre, c.radius, c.resolution));
        // Points on a spiral round the hole and a grid over the frame: outside the disc (by more than the arc's
        // chords fall short of it) exactly one piece, inside none.
        const float chordGap = c.radius * (1 - std::cos(glm::radians(45.f / float(c.resolution))));
        for (int i = 0; i < 400; ++i) {
            const float a = 0.37f + float(i) * 2.3999f, d = c.radius * (0.05f + 2.5f * float(i) / 400.f);
            const glm::vec2 p = c.centre + d * glm::vec2(std::cos(a), std::sin(a));
            if (std::abs(d - c.radius) < chordGap + 1e-3f) continue;
            EXPECT_EQ(d < c.radius ? 0 : 1, Cover(pieces, p)) << p.x << "," << p.y;
        }
        for (float x = -130; x <= 130; x += 13.3f)
            for (float z = -130; z <= 130; z += 11.7f)
                if (glm::distance(glm::vec2(x, z), c.centre) > c.radius + 0.01f) {
                    EXPECT_EQ(1, Cover(pieces, {x, z})) << x << "," << z;
                }
    }
}

TEST(HoleGround, PiecesCountAsTheyShouldAndFaceUp) {
    const GroundPiece topLeft = GroundBehavior::CornerPiece(Corner::TopLeft, {37.5f, 37.5f}, {0, 0}, 5, 5);
    ASSERT_EQ(9u, topLeft.vertices.size());
    EXPECT_EQ(7u * 3, topLeft.triangles.size());
    EXPECT_EQ(glm::vec3(-5, 0, 0), topLeft.vertices[3]);
    EXPECT_NEAR(0, glm::distance(glm::vec3(0, 0, 5), topLeft.vertices[8]), 1e-5f);
    for (int i = 4; i < 8; ++i) {
        EXPECT_NEAR(5, glm::length(topLeft.vertices[size_t(i)]), 1e-5f);
        EXPECT_LT(topLeft.vertices[size_t(i)].x, 0);
        EXPECT_GT(topLeft.vertices[size_t(i)].z, 0);
    }
    // Clockwise seen from above, as front faces are.
    for (size_t t = 0; t < topLeft.triangles.size(); t += 3) {
        const glm::vec3 a = topLeft.vertices[topLeft.triangles[t]], b = topLeft.vertices[topLeft.triangles[t + 1]],
                        c = topLeft.vertices[topLeft.triangles[t + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "triangle " << t / 3;
    }

    const ColliderShape quad =
        GroundMesh::ColliderFor(GroundBehavior::FramePieces({37.5f, 37.5f})[0].vertices, {0, 1, 2, 0, 2, 3});
    EXPECT_EQ(8u, quad.vertices.size());
    EXPECT_EQ(12u * 3, quad.triangles.size());
    EXPECT_EQ(glm::vec3(-37.5f, -10, 137.5f), quad.vertices[5]);
    const ColliderShape corner = GroundMesh::ColliderFor(topLeft.vertices, topLeft.triangles);
    EXPECT_EQ(18u, corner.vertices.size());
    EXPECT_EQ(32u * 3, corner.triangles.size());
}

class Hole : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::hole::Register();
        HoleGame::HoleGameManager::CurrentPropTag.reset();
    }
    void TearDown() override {
        HoleGame::HoleGameManager::CurrentPropTag.reset();
        EngineFixture::TearDown();
    }
    PlayerBehavior& MakeHole(glm::vec3 at = {0, 0, 0}) {
        engine::Object& o = world_->CreateObject("Hole");
        o.GetTransform().SetPosition(at);
        return o.AddComponent<PlayerBehavior>();
    }
    LevelBehavior& MakeLevel() {
        engine::Object& o = world_->CreateObject("Level");
        o.SetActive(false);
        auto& level = o.AddComponent<LevelBehavior>();
        o.SetActive(true);
        return level;
    }
    PropBehavior& MakeProp(LevelBehavior& level, const std::string& tag, glm::vec3 at) {
        engine::Object& o = world_->CreateObject("Prop " + tag, &level.GetTransform());
        o.AddComponent<engine::physics3d::SphereCollider>().radius = 0.5f;
        o.AddComponent<engine::physics3d::Rigidbody>();
        auto& prop = o.AddComponent<PropBehavior>();
        prop._propTag = tag;
        level.props.push_back({engine::Handle<PropBehavior>(prop), at, glm::quat(1, 0, 0, 0)});
        return prop;
    }
};

TEST_F(Hole, TheLevelMakesItsGroundFromItsBoundsAndTheTubeFollowsTheHolesRadius) {
    PlayerBehavior& hole = MakeHole();
    LevelBehavior& level = MakeLevel();
    Frames(1);
    EXPECT_EQ(25.f, PlayerBehavior::RadiusSqr());
    EXPECT_EQ(-25.f, LevelBehavior::GetLevelBounds().minX);
    level.Init();
    GroundBehavior& ground = *level.groundBehavior;
    EXPECT_EQ(glm::vec2(37.5f, 37.5f), ground.halfSize);
    EXPECT_EQ(5, ground.holeResolution);
    EXPECT_EQ(2, ground.topGround->mesh->TriangleCount()) << "the outer pieces are built at once";
    EXPECT_EQ(0, ground.topLeftGround->mesh->TriangleCount()) << "the corners with the next frame";
    EXPECT_EQ(137.5f, ground.rightGround->mesh->BoundsMax().x);
    VoidMesh& tube = *ground.voidMesh;
    EXPECT_EQ(20u, tube.refPoints.size());
    EXPECT_EQ(40u, tube.mesh->positions.size());
    EXPECT_EQ(40, tube.mesh->TriangleCount());

    // Moved and grown: the gap and its collider follow the next frame, the tube at once.
    hole.GetTransform().SetPosition({6, 0, -4});
    PlayerBehavior::SetRadius(3);
    EXPECT_NEAR(3, glm::length(tube.refPoints[7]), 1e-5f);
    EXPECT_EQ(20u, tube.refPoints.size());
    Frames(1);
    EXPECT_EQ(9u, ground.topLeftGround->mesh->positions.size());
    EXPECT_EQ(glm::vec3(6, 0, -4), tube.GetTransform().Position());
    EXPECT_FALSE(engine::physics3d::Physics3D::Raycast({6, 5, -4}, {0, -1, 0}, 30)) << "through the gap";
    EXPECT_FALSE(engine::physics3d::Physics3D::Raycast({8.9f, 5, -3.9f}, {0, -1, 0}, 30));
    const auto hit = engine::physics3d::Physics3D::Raycast({9.1f, 5, -3.9f}, {0, -1, 0}, 30);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(0, hit.point.y, 1e-4f);
    EXPECT_EQ(GroundMesh::kLayer, hit.collider->GetObject().Layer());

    // The organiser gone, as with its scene: all nine objects go, and the tube hears no more of the hole.
    world_->DestroyImmediate(ground.GetObject());
    Frames(1);
    for (const char* name : {"Top Ground", "Top Left Ground", "Bottom Right Ground", "Void"})
        EXPECT_EQ(nullptr, world_->Find(name)) << name;
    PlayerBehavior::SetRadius(4);
}

TEST_F(Hole, APropOfTheCurrentKindFallsWhenTheHoleReachesItAndCountsOnceBelowTheGround) {
    PlayerBehavior& hole = MakeHole({0, 0, 0});
    LevelBehavior& level = MakeLevel();
    int completes = 0;
    level.OnLevelComplete.AddListener([&] { ++completes; });
    // Squared distances 27.4 and 27.6 from the hole, against a limit of 25 x 1.1.
    PropBehavior& inside = MakeProp(level, "fruit", {std::sqrt(27.4f), 0, 0});
    PropBehavior& outside = MakeProp(level, "fruit", {0, 0, std::sqrt(27.6f)});
    PropBehavior& other = MakeProp(level, "toy", {0, 0, -1});
    MakeProp(level, "", {1, 0, 0});  // an empty tag is not the absent one, nor any other
    Frames(1);
    level.InitProp();
    EXPECT_EQ(4, level.propCount);
    Frames(5);
    EXPECT_FALSE(inside.IsActive()) << "no kind is eaten before the scene names one";

    HoleGame::HoleGameManager::CurrentPropTag = "fruit";
    Frames(1);
    EXPECT_TRUE(inside.IsActive());
    EXPECT_FALSE(outside.IsActive());
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(inside.Rigidbody->isKinematic);
    // No ground here: the reached prop drops under gravity, counts once it is below -0.75, and goes a second later.
    Frames(30);
    EXPECT_TRUE(inside.IsEaten());
    EXPECT_EQ(1, level.collectedCount);
    EXPECT_TRUE(inside.GetObject().ActiveSelf());
    Frames(60);
    EXPECT_EQ(1, level.collectedCount);
    EXPECT_FALSE(inside.GetObject().ActiveSelf());
    hole.GetTransform().SetPosition({30, 0, 30});
    Frames(60);
    EXPECT_FALSE(other.IsActive()) << "a prop of another kind stays put however long";
    EXPECT_EQ(glm::vec3(0, 0, -1), other.GetTransform().Position());
    EXPECT_EQ(0, completes);
}

TEST_F(Hole, ThreePropsThreeFallsCompleteTheLevelOnceAndALevelWithoutPropsNever) {
    engine::physics3d::GravityScope strong(HoleGame::HoleGameManager::kGravity);
    MakeHole({0, 0, 0});
    LevelBehavior& level = MakeLevel();
    int completes = 0;
    level.OnLevelComplete.AddListener([&] { ++completes; });
    for (float x : {-1.f, 0.f, 1.f}) MakeProp(level, "plate", {x, 0, 0});
    Frames(1);
    level.InitProp();
    HoleGame::HoleGameManager::CurrentPropTag = "plate";
    Frames(60);
    EXPECT_EQ(3, level.collectedCount);
    EXPECT_EQ(1, completes);

    LevelBehavior& empty = MakeLevel();
    int emptyCompletes = 0;
    empty.OnLevelComplete.AddListener([&] { ++emptyCompletes; });
    empty.InitProp();
    Frames(10);
    EXPECT_EQ(0, emptyCompletes);
}

TEST_F(Hole, TheHoleSpeedsUpToFullInAFifthOfASecondStopsAtOnceAndKeepsToTheField) {
    PlayerBehavior& hole = MakeHole();
    MakeLevel();
    Frames(1);
    EXPECT_EQ(97.5f, hole.acceleration);
    const float dt = 0.02f;
    for (int i = 0; i < 10; ++i) hole.Steer({1, 0}, true, dt, 0);
    EXPECT_TRUE(PlayerBehavior::IsMoving());
    EXPECT_NEAR(19.5f, hole.speed, 1e-4f) << "full speed 0.2 s after a full push from rest";
    const float x = hole.GetTransform().Position().x;
    hole.Steer({0, 0}, false, dt, 0);
    EXPECT_FALSE(PlayerBehavior::IsMoving());
    EXPECT_EQ(x, hole.GetTransform().Position().x) << "no push, no move";
    EXPECT_NEAR(19.5f - 97.5f * dt, hole.speed, 1e-4f);

    // A small push does not count as moving, yet creeps; a new push starts again from rest.
    hole.Steer({0, 0.3f}, true, dt, 0);
    EXPECT_FALSE(PlayerBehavior::IsMoving());
    EXPECT_GT(hole.GetTransform().Position().z, 0);
    hole.Steer({0, 1}, true, dt, 0);
    EXPECT_NEAR(97.5f * dt, hole.speed, 1e-4f);

    // The view turned a quarter: up on the stick runs along +x.
    hole.GetTransform().SetPosition({0, 0, 0});
    hole.Steer({0, 1}, true, dt, 90);
    EXPECT_GT(hole.GetTransform().Position().x, 0);
    EXPECT_NEAR(0, hole.GetTransform().Position().z, 1e-4f);

    for (int i = 0; i < 400; ++i) hole.Steer({-0.6f, -0.8f}, true, dt, 0);
    EXPECT_EQ(glm::vec3(-25, 0, -25), hole.GetTransform().Position());
}

}  // namespace
}  // namespace holetest
}  // namespace enginetest
