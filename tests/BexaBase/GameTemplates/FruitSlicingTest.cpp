// The fruit game: a fruit is cut only by a moving, pressed finger, never by the press itself nor by the blade left
// lying after the finger lifts; a fruit with no blade in the scene is left alone; fruit are thrown from a second on
// and go after 5 s, halves after 3 s.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/FruitSlicing/FNBlade.h"
#include "BexaBase/GameTemplates/FruitSlicing/FNFruit.h"
#include "BexaBase/GameTemplates/FruitSlicing/FNFruitSpawner.h"
#include "BexaBase/GameTemplates/FruitSlicing/Register.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Object.h"

namespace kittest {
namespace fruitslicingtest {
namespace {

using namespace BexaBase::GameTemplates::FruitSlicing;
using engine::physics2d::CircleCollider2D;
using engine::physics2d::Rigidbody2D;

class FruitSlicing : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        halves_ = &world_->CreateObject("Halves");
        halves_->SetActive(false);
        game_ = &world_->CreateObject("Game");
    }
    FNBlade& Blade() {
        engine::Object& o = world_->CreateObject("Blade", &game_->GetTransform());
        o.SetActive(false);
        o.AddComponent<Rigidbody2D>().bodyType = engine::physics2d::BodyType2D::Kinematic;
        o.AddComponent<CircleCollider2D>().radius = 0.3f;
        auto& blade = o.AddComponent<FNBlade>();
        blade.onFruitSliced.AddListener([this] { ++slices_; });
        o.SetActive(true);
        return blade;
    }
    /// A fruit resting (no gravity) at a point.
    engine::Object& Fruit(glm::vec3 at, float gravity = 0) {
        engine::Object& o = world_->CreateObject("Fruit", &game_->GetTransform());
        o.GetTransform().SetPosition(at);
        o.AddComponent<Rigidbody2D>().gravityScale = gravity;
        auto& c = o.AddComponent<CircleCollider2D>();
        c.radius = 0.6f;
        c.isTrigger = true;
        o.AddComponent<FNFruit>().fruitSlicedTemplate = engine::Handle<engine::Object>(halves_);
        return o;
    }
    int HalvesOut() const {
        int n = 0;
        for (engine::Object* o : game_->GetTransform().ChildObjects()) n += o->Name().starts_with("Halves");
        return n;
    }

    engine::Object* halves_ = nullptr;
    engine::Object* game_ = nullptr;
    int slices_ = 0;
};

TEST_F(FruitSlicing, TheFingerCutsAsItMovesNotWhereItFirstLands) {
    Blade();
    engine::Handle<engine::Object> fruit(&Fruit({0, 0, 0}));
    Press({0, 0, 0});  // the press frame itself cuts nothing
    EXPECT_TRUE(fruit);
    EXPECT_EQ(0, slices_);
    MoveTo({2, 0.5f, 0}, 6);
    EXPECT_FALSE(fruit);
    EXPECT_EQ(1, slices_);  // once, however long the blade stayed inside
    EXPECT_EQ(1, HalvesOut());
    Seconds(3.1);
    EXPECT_EQ(0, HalvesOut());
    Release();
}

TEST_F(FruitSlicing, TheBladeLeftLyingAfterTheFingerLiftsCutsNothing) {
    auto& blade = Blade();
    Press({-3, 0, 0});
    MoveTo({0, 0, 0}, 4);
    Release();
    EXPECT_FALSE(blade.IsCutting);
    ASSERT_TRUE(blade.bladeCollider->Enabled());
    engine::Handle<engine::Object> fruit(&Fruit({0, 3, 0}, 1));  // falls through where the blade lies
    Seconds(1.5);
    ASSERT_TRUE(fruit);
    EXPECT_LT(fruit->GetTransform().Position().y, -1.f);
    EXPECT_EQ(0, slices_);
}

TEST_F(FruitSlicing, AFruitInASceneWithoutABladeIsLeftAlone) {
    engine::Object& other = world_->CreateObject("Shelf", &game_->GetTransform());
    other.AddComponent<CircleCollider2D>().radius = 1;
    engine::Handle<engine::Object> fruit(&Fruit({0, 2, 0}, 1));
    Seconds(1.5);  // falls through the shelf's collider without a fault
    EXPECT_TRUE(fruit);
}

TEST_F(FruitSlicing, FruitAreThrownFromASecondOnAndGoFiveSecondsLater) {
    engine::Object& fruitTemplate = Fruit({50, 50, 0});
    engine::Object& point = world_->CreateObject("Point");
    point.GetTransform().SetPosition({0, -5, 0});
    engine::Object& aim = world_->CreateObject("Aim");
    aim.GetTransform().SetPosition({0, 5, 0});
    engine::Object& o = world_->CreateObject("Spawner");
    o.SetActive(false);
    auto& spawner = o.AddComponent<FNFruitSpawner>();
    spawner.fruitTemplates = {engine::Handle<engine::Object>(&fruitTemplate)};
    spawner.spawnPoints = {engine::Handle<engine::Transform>(&point.GetTransform())};
    spawner.direction = engine::Handle<engine::Transform>(&aim.GetTransform());
    spawner.minDelay = spawner.maxDelay = 10;  // one fruit in the window looked at
    o.SetActive(true);
    Seconds(10.9);
    EXPECT_TRUE(o.GetTransform().ChildObjects().empty());
    Seconds(0.2);
    ASSERT_EQ(1u, o.GetTransform().ChildObjects().size());
    engine::Object& thrown = *o.GetTransform().ChildObjects()[0];
    Frames(1);
    EXPECT_GT(thrown.GetComponent<Rigidbody2D>()->Velocity().y, 10.f);  // d x 13 straight up
    Seconds(4.7);
    EXPECT_EQ(1u, o.GetTransform().ChildObjects().size());
    Seconds(0.3);
    EXPECT_TRUE(o.GetTransform().ChildObjects().empty());
}

}  // namespace
}  // namespace fruitslicingtest
}  // namespace kittest
