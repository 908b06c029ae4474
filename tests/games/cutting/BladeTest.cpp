// The cutting game's pieces on their own: the blade's chop and slice, foods that cannot be cut, the spawner's
// draw and spacing, the belt, the destroyer at its end, and a newer cut calling off one still running.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../engine/EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/MeshBuilder.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Random.h"
#include "games/Families.h"
#include "games/cutting/Blade.h"
#include "games/cutting/Destroyer.h"
#include "games/cutting/ItemMarkers.h"
#include "games/cutting/ItemSpawner.h"
#include "games/cutting/MeshExtensions.h"

namespace {

using engine::Object;
using engine::physics3d::BoxCollider;
using engine::physics3d::MeshCollider;
using engine::physics3d::Rigidbody;
using engine::render3d::Material;
using engine::render3d::Mesh;
using engine::render3d::MeshRenderer3D;

std::shared_ptr<Mesh> Ball(float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    engine::render3d::MeshBuilder builder(*mesh);
    builder.Sphere(radius, segments);
    builder.Finish();
    return mesh;
}

class CuttingParts : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::cutting::Register();
        inside.color = {1, 0.4f, 0.3f, 1};
    }

    /// The blade in front of the belt looking across it (+z), its plane square to the belt (+x).
    CuttingGame::Blade& MakeBlade() {
        Object& o = world_->CreateObject("Blade");
        o.GetTransform().SetPosition({0, 0, -3});
        auto& blade = o.AddComponent<CuttingGame::Blade>();
        blade.OnItemCut.AddListener([this] { ++cuts; });
        return blade;
    }
    /// A round food of `segments` on the belt at `x`, drawn, with a box for the ray and its inside colour.
    Object& Food(float x, int segments = 16, Object* belt = nullptr) {
        Object& o = world_->CreateObject("Food", belt ? &belt->GetTransform() : nullptr);
        o.GetTransform().SetPosition({x, 0, 0});
        o.AddComponent<MeshRenderer3D>().mesh = Ball(0.5f, segments);
        o.AddComponent<BoxCollider>();
        o.AddComponent<CuttingGame::SliceableItem>()._insideMaterial = inside;
        return o;
    }

    Material inside;
    int cuts = 0;
};

TEST_F(CuttingParts, AChopSlicesTheFoodUnderTheBladeIntoTwoCappedPiecesThatFallAndCanBeCutAgain) {
    auto& blade = MakeBlade();
    Object& belt = world_->CreateObject("Belt");
    Object& food = Food(0.1f, 16, &belt);
    Frames(2);  // the blade's own chop at its start cuts the food once
    ASSERT_EQ(1, cuts);
    EXPECT_EQ("LeftSide", food.Name());
    Object* right = world_->Find("Belt/RightSide");
    ASSERT_TRUE(right) << "the right piece rides on the same belt";
    for (Object* piece : {&food, right}) {
        const auto& renderer = *piece->GetComponent<MeshRenderer3D>();
        ASSERT_EQ(2u, renderer.CurrentMesh()->submeshes.size()) << "skin and cap";
        EXPECT_EQ(inside, renderer.MaterialOf(1)) << "the cap wears the food's inside";
        EXPECT_FALSE(renderer.CurrentMesh()->submeshes[1].empty());
        auto* collider = piece->GetComponent<MeshCollider>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->convex);
        EXPECT_TRUE(piece->GetComponent<Rigidbody>());
    }
    EXPECT_FALSE(food.GetComponent<BoxCollider>()) << "the box it had is gone";
    EXPECT_LT(right->GetComponent<MeshRenderer3D>()->WorldBounds()->min.x, 0.01f);
    EXPECT_GT(right->GetComponent<MeshRenderer3D>()->WorldBounds()->min.x, -0.01f) << "cut where the blade is";
    // Both pieces drop onto the belt's floor below them and rest there.
    Object& floor = world_->CreateObject("Floor");
    floor.GetTransform().SetPosition({0, -0.75f, 0});
    floor.AddComponent<BoxCollider>().size = {10, 0.5f, 10};
    Frames(90);
    for (Object* piece : {&food, right}) {
        const float bottom = piece->GetComponent<MeshRenderer3D>()->WorldBounds()->min.y;
        EXPECT_GT(bottom, -0.75f) << piece->Name() << " stays on the floor, not through it";
        EXPECT_LT(bottom, -0.3f) << piece->Name() << " has come down to it";
    }

    // The left piece rides on under the blade and is sliced again; its cap joins the cap it has.
    world_->DestroyImmediate(*right);
    food.GetTransform().SetPosition({0.3f, 0, 0});
    food.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    food.GetComponent<Rigidbody>()->isKinematic = true;  // held there for the chop
    Frames(2);
    blade.CutEvent();
    blade.CutEvent();  // a second ask while one waits is the same chop
    Frames(3);
    EXPECT_EQ(2, cuts);
    EXPECT_EQ(2u, food.GetComponent<MeshRenderer3D>()->CurrentMesh()->submeshes.size());
    EXPECT_EQ(2u, food.GetComponent<MeshRenderer3D>()->materials.size());
}

TEST_F(CuttingParts, AGrazeABareColliderAndAnUncuttableThingMakeNoPieces) {
    auto& blade = MakeBlade();
    int knocks = 0, wobbles = 0;
    blade.OnNonSlicibleItemCut.AddListener([&] { ++knocks; });
    // The ray meets the box but the plane misses the food inside it: no empty piece, nothing changes.
    Object& grazed = Food(0.8f);
    grazed.GetComponent<BoxCollider>()->size = {2, 1, 1};
    Frames(3);
    EXPECT_EQ(0, cuts);
    EXPECT_EQ("Food", grazed.Name());
    EXPECT_FALSE(world_->Find("RightSide"));
    world_->DestroyImmediate(grazed);

    Object& bare = world_->CreateObject("Trigger");
    bare.AddComponent<BoxCollider>().isTrigger = true;
    blade.CutEvent();
    Frames(3);
    EXPECT_EQ(0, cuts) << "nothing drawn, nothing cut";
    world_->DestroyImmediate(bare);

    Object& jar = world_->CreateObject("Jar");
    jar.AddComponent<MeshRenderer3D>().mesh = Ball(0.5f, 16);
    jar.AddComponent<BoxCollider>();
    jar.AddComponent<CuttingGame::NonSliceableItem>().OnCut.AddListener([&] { ++wobbles; });
    for (int chop = 0; chop < 3; ++chop) {
        blade.CutEvent();
        Frames(3);
    }
    EXPECT_EQ(1, knocks) << "the first chop on it only";
    EXPECT_EQ(1, wobbles);
    EXPECT_EQ(0, cuts);
    EXPECT_EQ(1u, jar.GetComponent<MeshRenderer3D>()->CurrentMesh()->submeshes.size());
}

TEST_F(CuttingParts, ASpecialFoodRaisesItsEventAndABigRightPieceRidesWithoutABody) {
    auto& blade = MakeBlade();
    int melons = 0;
    blade._specialItems.push_back({"melon", {}});
    blade._specialItems.back().Event.AddListener([&] { ++melons; });
    Object& melon = Food(-0.2f, 64);  // a big piece: more triangles than a hull takes
    melon.GetComponent<CuttingGame::SliceableItem>()->_tag = "melon";
    Frames(2);
    ASSERT_EQ(1, cuts);
    EXPECT_EQ(1, melons);
    EXPECT_NE(std::string::npos, log_.find("smash"));
    Object* right = world_->Find("RightSide");
    ASSERT_TRUE(right);
    EXPECT_GE(right->GetComponent<MeshRenderer3D>()->CurrentMesh()->TriangleCount() * 3,
              int(CuttingGame::Blade::kConvexIndexLimit));
    EXPECT_FALSE(right->GetComponent<MeshCollider>()->convex);
    EXPECT_FALSE(right->GetComponent<Rigidbody>());
    EXPECT_TRUE(melon.GetComponent<Rigidbody>()) << "the left piece always falls";
}

TEST_F(CuttingParts, TwoSpecialItemsWithOneTagStopTheFirstChopOnly) {
    auto& blade = MakeBlade();
    blade._specialItems = {{"melon", {}}, {"melon", {}}};
    Food(0.1f);
    Frames(3);
    EXPECT_EQ(0, cuts) << "no chop at the start";
    EXPECT_NE(std::string::npos, log_.find("given twice"));
    blade.CutEvent();
    Frames(3);
    EXPECT_EQ(1, cuts) << "a later chop still cuts";
}

TEST_F(CuttingParts, TheSpawnerDrawsTheSpecialListOneTimeInAHundredAtNothingAndKeepsItsSpacing) {
    engine::Random::Instance().Seed(5);
    Object& belt = world_->CreateObject("Belt");
    auto& moving = belt.AddComponent<CuttingGame::MovingParent>();
    belt.GetTransform().SetEuler({0, 90, 0});  // forward along +x
    Object& plain = world_->CreateObject("Plain");
    Object& special = world_->CreateObject("Special");
    plain.SetActive(false);
    special.SetActive(false);
    Object& spawnerObject = world_->CreateObject("Spawner");
    auto& spawner = spawnerObject.AddComponent<CuttingGame::ItemSpawner>();
    spawner._itemsTemplates = {plain};
    spawner._probabilityItemsTemplates = {special};
    spawner._movingParent = belt.GetTransform();
    spawner.SetEnabled(false);  // drawn by hand here

    for (float chance : {0.0f, 100.0f}) {
        spawner._probabilityItemChances = chance;
        int specials = 0;
        constexpr int kDraws = 4000;
        for (int i = 0; i < kDraws; ++i) {
            spawner.StartSpawning();
            specials += spawner.LastSpawned()->Name() == "Special(Clone)";
            world_->DestroyImmediate(*spawner.LastSpawned());
        }
        if (chance == 0) {
            EXPECT_GT(specials, kDraws / 200) << "a chance of 0 still wins on a draw of 0";
            EXPECT_LT(specials, kDraws / 50);
        } else {
            EXPECT_EQ(kDraws, specials);
        }
    }

    // Running: each new item follows once the last has ridden the spacing away, on the belt.
    spawner._probabilityItemChances = 0;
    spawner.SetEnabled(true);
    spawner.StartSpawning();
    Frames(60 * 9 / 2);  // 9 units at 2 a second: five items, 2 apart
    const auto riders = belt.GetTransform().ChildObjects();
    ASSERT_EQ(5u, riders.size());
    for (size_t i = 0; i + 1 < riders.size(); ++i) {
        EXPECT_TRUE(riders[i]->ActiveSelf());
        EXPECT_NEAR(2, riders[i]->GetTransform().Position().x - riders[i + 1]->GetTransform().Position().x, 0.05f);
    }
    EXPECT_NEAR(9, belt.GetTransform().Position().x, 0.05f);
    moving.SetSpeed(0);
    Frames(60);
    const size_t still = belt.GetTransform().ChildObjects().size();
    Frames(60);
    EXPECT_EQ(still, belt.GetTransform().ChildObjects().size()) << "a still belt sets down nothing";
    spawner.ChangeSpwaningDistance(0.5f);
    Frames(1);
    EXPECT_EQ(still + 1, belt.GetTransform().ChildObjects().size()) << "a shorter spacing sets down the next at once";
}

TEST_F(CuttingParts, TheDestroyerClearsWhatFallsOrRidesIntoIt) {
    Object& end = world_->CreateObject("End");
    end.GetTransform().SetPosition({10, 0, 0});
    end.AddComponent<BoxCollider>().isTrigger = true;
    end.GetComponent<BoxCollider>()->size = {2, 10, 4};
    end.AddComponent<CuttingGame::Destroyer>();
    Object& falling = world_->CreateObject("Falling");
    falling.GetTransform().SetPosition({10, 8, 0});
    falling.AddComponent<engine::physics3d::SphereCollider>();
    falling.AddComponent<Rigidbody>();
    Object& riding = world_->CreateObject("Riding");
    riding.AddComponent<BoxCollider>();
    engine::Handle<Object> fell(falling), rode(riding);
    for (int frame = 0; frame < 120; ++frame) {
        riding.GetTransform().SetPosition({float(frame) * 0.1f, 0, 0});
        Frames(1);
        if (!rode) break;
    }
    Frames(60);
    EXPECT_FALSE(fell);
    EXPECT_FALSE(rode) << "a collider without a body moved along by its transform";
}

TEST_F(CuttingParts, ANewerCutCallsOffOneStillRunningAndOnlyItsPiecesArrive) {
    struct Waiter : engine::Component {};
    auto& waiter = world_->CreateObject("Waiter").AddComponent<Waiter>();
    namespace Cutting = CuttingGame::Extensions::MeshExtensions;
    std::vector<std::string> arrived;
    // The first cut is big enough to be still running when the second starts.
    engine::CancellationToken first, second;
    waiter.StartRoutine(Cutting::CutRoutine(
        Ball(1, 120), {{1, 0, 0}, 0}, [&](Cutting::MeshPair) { arrived.push_back("first"); }, 1, first));
    first.Cancel();  // as the blade does before it starts the next
    waiter.StartRoutine(Cutting::CutRoutine(
        Ball(1, 16), {{1, 0, 0}, 0},
        [&](Cutting::MeshPair pieces) {
            EXPECT_EQ("Split Mesh Left", pieces.first->name);
            arrived.push_back("second");
        },
        1, second));
    // Long enough, in frames and on the clock, for the first to have finished had it not been called off.
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        if (frame % 3 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(std::vector<std::string>{"second"}, arrived);
}

}  // namespace
