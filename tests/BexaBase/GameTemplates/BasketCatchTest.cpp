// Basket catch: a caught object settles inside the basket once however often it touches it, the basket keeps 29
// with the default size, a sound only where one is set, spawning on one timer or one per point from pools, and a
// falling object's push and spin each time it is enabled.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/BasketCatch/Basket.h"
#include "BexaBase/GameTemplates/BasketCatch/Register.h"
#include "BexaBase/GameTemplates/BasketCatch/SimpleObjectSpawner.h"
#include "BexaBase/GameTemplates/BasketCatch/SimpleRigidBody.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ObjectPool.h"

namespace kittest {
namespace basketcatchtest {
namespace {

using namespace BexaBase::GameTemplates::BasketCatch;
using engine::physics2d::BodyType2D;
using engine::physics2d::Rigidbody2D;

// Objects are built switched off, given their fields and then switched on, so that components wake
// with their setup complete. Most catches are made by calling HandleObject directly, which stands
// in for a physics contact and keeps the tests independent of how things fall. Spawning adds a
// spawner whose copies appear as its children, and one test joins both halves by letting the
// basket release a copy back to the spawner's pool. Settling, fading and spawning take time, so
// results are read after stepping frames or seconds.
class Catch : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
    /// A basket at the origin whose inside is a 3 x 1 box, 0.5 above its middle.
    Basket& MakeBasket(std::shared_ptr<const engine::AudioClip> sound = nullptr) {
        engine::Object& o = world_->CreateObject("Basket");
        o.SetActive(false);
        engine::Object& inside = world_->CreateObject("Inside", &o.GetTransform());
        auto& box = inside.AddComponent<engine::physics2d::BoxCollider2D>();
        // With the offset below, the inside runs from -1.5 to 1.5 across and from 0 to 1 upwards,
        // which are the limits the settling test checks.
        box.size = {3, 1};
        box.offset = {0, 0.5f};
        box.isTrigger = true;
        auto& basket = o.AddComponent<Basket>();
        basket.containerArea = engine::Handle<engine::physics2d::BoxCollider2D>(&box);
        basket.catchSound = sound;
        o.SetActive(true);
        return basket;
    }
    /// A falling object at a world point, with a body and a renderer group.
    engine::Object& Fruit(glm::vec3 at) {
        engine::Object& o = world_->CreateObject("Fruit");
        o.GetTransform().SetPosition(at);
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = square_;
        o.AddComponent<Rigidbody2D>();
        auto& group = o.AddComponent<BexaBase::GameUtils::SpriteRendererGroup>();
        // The group is given the same renderer whose order and alpha the tests read back.
        group.spriteRenderers = {engine::Handle<engine::SpriteRenderer>(&sprite)};
        return o;
    }
};

TEST_F(Catch, ACaughtObjectSettlesInsideOnceHoweverOftenItTouches) {
    Basket& basket = MakeBasket();
    int caught = 0;
    basket.onCaught.AddListener([&] { ++caught; });
    engine::Object& apple = Fruit({5, 3, 0});  // far right of the basket
    apple.GetComponent<Rigidbody2D>()->SetVelocity({1, -4});
    basket.HandleObject(apple);
    basket.HandleObject(apple);  // a second contact of the same fruit
    EXPECT_EQ(1, basket.Counter());
    EXPECT_EQ(1u, basket.Held());
    EXPECT_EQ(1, caught);
    // The catch is counted at once, but the move into the basket and the shrinking are animated,
    // so the resting place is read only after they end.
    Seconds(0.6);
    const glm::vec3 p = apple.GetTransform().LocalPosition();
    // The fruit came in at x = 5, and the inside ends at half its width, 3 / 2 = 1.5. The local
    // position is relative to the inside, which sits at the origin.
    EXPECT_FLOAT_EQ(1.5f, p.x) << "held at the right edge of the inside";
    EXPECT_GE(p.y, 0.f);
    EXPECT_LE(p.y, 1.f);
    EXPECT_EQ(glm::vec3(0.75f), apple.GetTransform().LocalScale());
    EXPECT_EQ(1, apple.GetComponent<engine::SpriteRenderer>()->order);
    EXPECT_EQ(glm::vec2(0), apple.GetComponent<Rigidbody2D>()->Velocity()) << "it no longer falls";
    EXPECT_EQ(&basket.containerArea->GetObject(), apple.Parent());
}

TEST_F(Catch, FromTheThirtiethCatchTheOldestFadesOutAndTheBasketKeepsTwentyNine) {
    Basket& basket = MakeBasket();
    // A handle turns false once its object is destroyed, so these can still be asked about fruit
    // that is gone, where a plain reference could not.
    std::vector<engine::Handle<engine::Object>> fruit;
    for (int i = 0; i < 31; ++i) {
        fruit.emplace_back(&Fruit({0, 1, 0}));
        basket.HandleObject(*fruit.back());
        EXPECT_EQ(i + 1, fruit.back()->GetComponent<engine::SpriteRenderer>()->order) << "each in front of the last";
    }
    // The thirtieth catch lets the first fruit go and the thirty-first the second: 31 - 2 = 29.
    // The count drops at once, while the two objects live on until their fade is over.
    EXPECT_EQ(29u, basket.Held());
    Seconds(0.25);
    EXPECT_TRUE(fruit[0] && fruit[1]) << "they fade first";
    EXPECT_LT(fruit[0]->GetComponent<engine::SpriteRenderer>()->color.a, 1.f);
    // That makes 0.6 s since the last catch, past the end of the fade. These fruits come from no
    // pool, so they are destroyed.
    Seconds(0.35);
    EXPECT_FALSE(fruit[0]);
    EXPECT_FALSE(fruit[1]);
    EXPECT_TRUE(fruit[2]);
}

TEST_F(Catch, OnlyABasketWithASoundGetsASourceAndPlaysIt) {
    Basket& silent = MakeBasket();
    EXPECT_EQ(nullptr, silent.GetObject().GetComponent<engine::AudioSource>());
    // A catch without a sound has to work with no source on the object.
    silent.HandleObject(Fruit({0, 1, 0}));
    // A hundred samples at 22050 Hz last under 5 ms.
    auto clip = engine::AudioClip::FromSamples("plop", 22050, 1, std::vector<float>(100, 0.1f));
    Basket& loud = MakeBasket(clip);
    auto* source = loud.GetObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(nullptr, source);
    // With both switches off the source stays quiet until it is told to play.
    EXPECT_FALSE(source->loop);
    EXPECT_FALSE(source->playOnAwake);
}

// The template waits switched off and far away, at a scale of 1.5. That differs both from the
// plain 1 and from the 0.75 of a caught object, so a copy handed out at the wrong scale is
// noticed.
class Spawning : public Catch {
protected:
    SimpleObjectSpawner& MakeSpawner(bool async, int points) {
        template_ = &Fruit({100, 100, 0});
        template_->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
        template_->SetActive(false);
        engine::Object& o = world_->CreateObject("Spawner");
        o.SetActive(false);
        auto& spawner = o.AddComponent<SimpleObjectSpawner>();
        for (int i = 0; i < points; ++i) {
            engine::Object& point = world_->CreateObject("Point", &o.GetTransform());
            // The points stand at x = 0, 4 and 8. Floats hold these exactly, which lets Watch use
            // x as a map key and the tests look it up with a whole number.
            point.GetTransform().SetPosition({float(i) * 4, 3, 0});
            spawner.spawnPoints.emplace_back(&point.GetTransform());
        }
        spawner.objectsToSpawn = {engine::Handle<engine::Object>(template_)};
        // At 60 frames a second this is a gap of 30 to 90 frames.
        spawner.spawnIntervalRange = {0.5f, 1.5f};
        spawner.spawnPointAsync = async;
        o.SetActive(true);
        return spawner;
    }
    /// The frame each spawn appeared in, by the spawn point's x.
    std::map<float, std::vector<int>> Watch(SimpleObjectSpawner& spawner, int frames) {
        std::map<float, std::vector<int>> out;
        // An object is counted in the first frame it is seen active, and not again, even if the
        // pool were to hand it out a second time.
        std::set<const engine::Object*> seen;
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            for (engine::Object* child : spawner.GetTransform().ChildObjects()) {
                // The order of these checks matters: an inactive child is passed over before it is
                // entered in the set, so it still counts when it is switched on later.
                if (child->Name() == "Point" || !child->ActiveSelf() || !seen.insert(child).second) continue;
                out[child->GetTransform().Position().x].push_back(f);
                child->GetComponent<Rigidbody2D>()->bodyType = BodyType2D::Static;  // held where it appeared
            }
        }
        return out;
    }
    engine::Object* template_ = nullptr;
};

TEST_F(Spawning, EveryPointKeepsATimerOfItsOwnOrOneSpawnComesAtATime) {
    // Twelve seconds hold at least 12 / 1.5 = 8 spawns from one timer and at most 12 / 0.5 = 24,
    // with one more if the first comes right at the start. Hence the bounds of 8 and 25 below.
    auto byPoint = Watch(MakeSpawner(true, 2), 60 * 12);
    ASSERT_EQ(2u, byPoint.size());
    EXPECT_NE(byPoint[0], byPoint[4]) << "the two points spawn on unrelated timers";
    for (auto& [x, frames] : byPoint) EXPECT_GE(frames.size(), 8u) << x;

    // The first spawner is still running, but Watch looks only at the children of the spawner it
    // is given.
    auto& single = MakeSpawner(false, 3);
    std::vector<int> all;
    for (auto& [x, frames] : Watch(single, 60 * 12)) all.insert(all.end(), frames.begin(), frames.end());
    // The map groups frames by point, so they need sorting before neighbours can be compared. Half
    // a second is 30 frames, and 29 leaves one for rounding.
    std::sort(all.begin(), all.end());
    EXPECT_GE(all.size(), 8u);
    EXPECT_LE(all.size(), 25u);
    for (size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i] - all[i - 1], 29) << "half a second apart at least";
}

TEST_F(Spawning, ACopyGivenBackIsHandedOutAgainAsItsTemplateLeftIt) {
    auto& spawner = MakeSpawner(false, 1);
    Basket& basket = MakeBasket();
    // The default size lets go from the thirtieth catch on, and a size of 1 does so from the
    // first.
    basket.basketSize = 1;  // every catch lets the one caught go
    while (spawner.CopiesMade() == 0) Frames(1);
    engine::Object* first = nullptr;
    for (engine::Object* child : spawner.GetTransform().ChildObjects())
        if (child->Name() != "Point") first = child;
    ASSERT_NE(nullptr, first);
    basket.HandleObject(*first);
    Seconds(0.3);
    EXPECT_EQ(&basket.containerArea->GetObject(), first->Parent()) << "fading in the basket";
    // Let go after its fade, it is the next spawn.
    for (int f = 0; f < 60 && first->ActiveSelf(); ++f) Frames(1);
    EXPECT_FALSE(first->ActiveSelf()) << "back in the pool";
    for (int f = 0; f < 60 * 4 && !first->ActiveSelf(); ++f) Frames(1);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(1, spawner.CopiesMade()) << "handed out again, not made anew";
    // The catch moved the copy under the basket, shrank it, faded it and stopped its body. Parent,
    // scale, alpha and body type therefore all have to be restored before it is used again.
    EXPECT_EQ(&spawner.GetObject(), first->Parent());
    EXPECT_EQ(glm::vec3(1.5f), first->GetTransform().LocalScale());
    EXPECT_EQ(1.f, first->GetComponent<engine::SpriteRenderer>()->color.a);
    EXPECT_EQ(BodyType2D::Dynamic, first->GetComponent<Rigidbody2D>()->bodyType);
}

TEST_F(Catch, AFallingObjectIsPushedAndSpunEachTimeItIsEnabledAndKeepsItsTypeOnAName) {
    engine::Object& o = Fruit({0, 0, 0});
    o.SetActive(false);
    auto& body = *o.GetComponent<Rigidbody2D>();
    // Without gravity the frame that follows adds nothing to the downward speed.
    body.gravityScale = 0;
    auto& push = o.AddComponent<SimpleRigidBody>();
    push.haveInitialDeviation = true;
    // Equal ends turn the random range into a fixed value. The push is then 2 times (0.5, -1),
    // giving a velocity of (1, -2).
    push.minDeviation = push.maxDeviation = 0.5f;
    push.force = 2;
    push.haveInitialAngularVelocity = true;
    push.angularVelocityRange = {90, 90};
    o.SetActive(true);
    Frames(1);
    EXPECT_NEAR(1.f, body.Velocity().x, 1e-3f);
    EXPECT_NEAR(-2.f, body.Velocity().y, 1e-3f);
    EXPECT_NEAR(90.f, body.AngularVelocity(), 1e-3f);
    // If the push were added to the old speed, y would come out as 7 - 2 = 5. The -2 shows that
    // the old speed is dropped first.
    body.SetVelocity({7, 7});
    o.SetActive(false);
    o.SetActive(true);
    Frames(1);
    EXPECT_NEAR(-2.f, body.Velocity().y, 1e-3f) << "a fresh push from rest";
    push.UpdateBodyType("Kinematic");
    EXPECT_EQ(BodyType2D::Kinematic, body.bodyType);
    // A name that matches no type is logged, and the body stays Kinematic from the call before.
    push.UpdateBodyType("Floating");
    EXPECT_EQ(BodyType2D::Kinematic, body.bodyType);
    EXPECT_THAT(log_, ::testing::HasSubstr("\"Floating\" cannot be parsed as a body type"));
}

}  // namespace
}  // namespace basketcatchtest
}  // namespace kittest
