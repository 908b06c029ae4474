// The pooled vertical shooter: a held ship fires volleys at its rate in an even fan, a bullet that hits an enemy
// takes it out once and goes back at once, one that leaves the top flies on a second first, and every enemy that
// goes back, hit or fallen out, brings another.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Utilities/Register.h"
#include "BexaBase/GameTemplates/VerticalShooter/Register.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterBullet.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterEnemy.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterManager.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterPlayer.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Object.h"

namespace kittest {
namespace verticalshootertest {
namespace {

using namespace BexaBase::GameTemplates::VerticalShooter;
using engine::physics2d::Rigidbody2D;

// The fixture wires up a ship, a bullet template, an enemy template and the manager that pools
// both. Tests press the ship to fire, watch bullets through the pool's parent and enemies through
// the world, and read the pool counts from the manager's static accessors.
class PooledShooter : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::Utilities::Register();
        Register();
    }
    /// A ship low in the middle, a sprinkle to fire and a bug that falls at `fall` units a second, with the manager
    /// keeping `enemies` of them coming.
    void Build(BulletData bullet, float fall, int enemies = 1) {
        // Both templates stay inactive, so they neither fly nor fall themselves and do not count
        // among the bullets and enemies in play.
        sprinkle_ = &world_->CreateObject("Sprinkle");
        sprinkle_->SetActive(false);
        sprinkle_->AddComponent<Rigidbody2D>().gravityScale = 0;
        sprinkle_->AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.1f;
        sprinkle_->AddComponent<Vertical2dShooter_Bullet>();
        bug_ = &world_->CreateObject("Bug");
        bug_->SetActive(false);
        bug_->AddComponent<engine::SpriteRenderer>().sprite = square_;
        bug_->AddComponent<engine::physics2d::BoxCollider2D>().size = {1, 1};
        auto& enemy = bug_->AddComponent<Vertical2dShooter_Enemy>();
        enemy._fallSpeed = fall;
        // How long an enemy that was hit stays around, hidden, before it goes back to its pool.
        enemy._destroyDelay = 0.5f;
        ship_ = &Make<Vertical2dShooter_Player>("Ship", {0, -4, 0}, [](Vertical2dShooter_Player& p) {
            p.GetObject().GetComponent<engine::physics2d::BoxCollider2D>()->isTrigger = true;
        });
        engine::Object& o = world_->CreateObject("Manager");
        // The manager must not start before its fields are set, so its object is activated only
        // after the last of them; the frame that follows lets it begin.
        o.SetActive(false);
        bullets_ = &world_->CreateObject("Bullets", &o.GetTransform()).GetTransform();
        auto& m = o.AddComponent<Vertical2dShooter_Manager>();
        // The argument is a copy, so a test gives only the figures it cares about and the template
        // is filled in here.
        bullet.BulletObject = engine::Handle<engine::Object>(sprinkle_);
        m.Bullet = bullet;
        m._player = engine::Handle<Vertical2dShooter_Player>(ship_);
        m._enemies = {engine::Handle<engine::Object>(bug_)};
        m._maxEnemyCount = enemies;
        m._bulletPoolParent = engine::Handle<engine::Transform>(bullets_);
        m._enemyPoolParent = engine::Handle<engine::Transform>(&o.GetTransform());
        o.SetActive(true);
        manager_ = &m;
        Frames(1);
    }
    // Bullets waiting in the pool are left out by their own active flag, so this counts what is in
    // the air at the moment.
    std::vector<engine::Object*> Flying() const {
        std::vector<engine::Object*> out;
        for (engine::Object* b : bullets_->ChildObjects())
            if (b->ActiveSelf()) out.push_back(b);
        return out;
    }
    /// The first enemy out of the pool, once there is one.
    Vertical2dShooter_Enemy& WaitForEnemy() {
        // Enemies come after a wait, so this polls frame by frame, with a limit that keeps a
        // failure from hanging the run. The template is skipped by its address. It returns a
        // reference and has no empty result to give, hence the exception.
        for (int i = 0; i < 400; ++i) {
            for (auto* e : world_->FindComponents<Vertical2dShooter_Enemy>())
                if (e->GetObject().ActiveInHierarchy() && &e->GetObject() != bug_) return *e;
            Frames(1);
        }
        throw std::runtime_error("no enemy came");
    }

    engine::Object* sprinkle_ = nullptr;
    engine::Object* bug_ = nullptr;
    Vertical2dShooter_Player* ship_ = nullptr;
    Vertical2dShooter_Manager* manager_ = nullptr;
    engine::Transform* bullets_ = nullptr;
};

TEST_F(PooledShooter, AVolleyFansEvenlyAcrossTheDeviationAndALoneBulletIsDrawnWithinIt) {
    BulletData data;
    // Bullet i of n turns by -20 + 40 * i / (n - 1), so three bullets get -20, 0 and 20. For a
    // lone bullet that would divide by zero, which is why it is drawn at random instead.
    data.RotationDeviation = 20;
    EXPECT_FLOAT_EQ(-20, Vertical2dShooter_Player::BulletRotation(data, 0, 3));
    EXPECT_FLOAT_EQ(0, Vertical2dShooter_Player::BulletRotation(data, 1, 3));
    EXPECT_FLOAT_EQ(20, Vertical2dShooter_Player::BulletRotation(data, 2, 3));
    float low = 90, high = -90;
    for (int i = 0; i < 50; ++i) {
        const float r = Vertical2dShooter_Player::BulletRotation(data, 0, 1);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_GE(low, -20.f);
    EXPECT_LE(high, 20.f);
    // Fifty draws across 40 degrees all landing within 10 of each other is too unlikely to matter,
    // so this fails only if the angle hardly varies.
    EXPECT_GT(high - low, 10.f) << "random within the deviation";
}

TEST_F(PooledShooter, HoldingTheShipFiresAVolleyEachCoolDownAtAFiftiethOfItsSpeedAndLettingGoStops) {
    BulletData data;
    data.BulletLocations = {{-0.3f, 0.5f, 0}, {0, 0.5f, 0}, {0.3f, 0.5f, 0}};
    data.RotationDeviation = 20;
    // The force acts for one physics step of a fiftieth of a second, so 500 becomes a speed of 10.
    data.Speed = 500;
    // Two volleys a second make a cool-down of 0.5 seconds; the waits of 0.45 and then 0.1 below
    // fall on either side of it.
    data.FireRate = 2;
    Build(data, 0);
    Press({0, -4, 0});
    Frames(2);
    ASSERT_EQ(3u, Flying().size()) << "the first volley comes with the press";
    const auto first = Flying();
    for (engine::Object* b : first) {
        const glm::vec2 v = b->GetComponent<Rigidbody2D>()->Velocity();
        EXPECT_NEAR(10, glm::length(v), 0.01) << "one step of the force";
        // The arguments are in x, y order on purpose: this measures the angle from straight up,
        // positive to the right, to match the signs of the fan.
        const float degrees = glm::degrees(std::atan2(v.x, v.y));
        const float x = b->GetTransform().Position().x;
        EXPECT_NEAR(x < -0.1f ? -20 : x > 0.1f ? 20 : 0, degrees, 0.1) << "the fan follows the locations";
    }
    Seconds(0.45);
    EXPECT_EQ(3u, Flying().size()) << "not before the cool-down";
    Seconds(0.1);
    EXPECT_EQ(6u, Flying().size());
    Release();
    // The first volley is about 1.2 seconds old by now. At speed 10 it left the top after some
    // 0.93 seconds and flies on for another, so it is still counted and the total stays at six.
    Seconds(0.6);
    EXPECT_EQ(6u, Flying().size()) << "no volley after the finger lifts";
    EXPECT_FALSE(ship_->IsFiring());
}

TEST_F(PooledShooter, ABulletLeavingTheTopFliesOnASecondBeforeItGoesBackToItsPool) {
    BulletData data;
    data.Speed = 1000;  // 20 units a second
    // A cool-down of five seconds, so the short press fires one volley only; the wait of five
    // seconds further down lets the ship fire again.
    data.FireRate = 0.2f;
    Build(data, 0);
    Press({0, -4, 0});
    Release();
    ASSERT_EQ(1u, Flying().size());
    engine::Object& bullet = *Flying().front();
    while (bullet.GetTransform().Position().y <= 5.76f) Frames(1);
    // At 20 units a second this adds 18 to the 5.76 at the view's top, well above the 20 checked
    // below and still inside the extra second.
    Seconds(0.9);
    EXPECT_TRUE(bullet.ActiveSelf());
    EXPECT_GT(bullet.GetTransform().Position().y, 20.f);
    Seconds(0.2);
    EXPECT_FALSE(bullet.ActiveSelf());
    EXPECT_EQ(1, Vertical2dShooter_Manager::BulletPool()->CountIdle());
    // The next launch pushes with a force that adds to whatever speed is there, so a leftover
    // velocity would make a reused bullet too fast.
    EXPECT_EQ(glm::vec2(0), bullet.GetComponent<Rigidbody2D>()->Velocity());
    Seconds(5);
    Press({0, -4, 0});
    Release();
    EXPECT_EQ(&bullet, Flying().front()) << "handed out again";
}

TEST_F(PooledShooter, AHitTakesAnEnemyOutOnceAtOnceAndAnotherComesWithinASecondOfItsReturn) {
    BulletData data;
    data.BulletLocations = {{-0.2f, 0.5f, 0}, {0.2f, 0.5f, 0}};  // two sprinkles into one bug
    data.Speed = 500;
    data.FireRate = 0.2f;
    // With no fall speed the enemy stays where the test puts it, in the path of both bullets.
    Build(data, 0);
    Vertical2dShooter_Enemy& enemy = WaitForEnemy();
    enemy.GetTransform().SetPosition({0, 0, 0});  // hold it over the ship
    int hits = 0, collisions = 0;
    // Listeners go on the objects actually in play, the enemy here and the fired bullets below,
    // not on the templates.
    enemy.OnBulletHit.AddListener([&] { ++hits; });
    Press({0, -4, 0});
    Release();
    auto fired = Flying();
    ASSERT_EQ(2u, fired.size());
    for (engine::Object* b : fired)
        b->GetComponent<Vertical2dShooter_Bullet>()->OnBulletCollision.AddListener([&] { ++collisions; });
    // Stops on the frame of the first hit, so the checks that follow see the enemy at once, before
    // its half second of delay runs out.
    for (int i = 0; i < 60 && hits == 0; ++i) Frames(1);
    ASSERT_EQ(1, hits);
    EXPECT_TRUE(enemy.HasTriggered);
    EXPECT_FALSE(enemy.EnemySpriteRenderers->Enabled()) << "hidden at once";
    EXPECT_FALSE(enemy.EnemyCollider->Enabled());
    Frames(20);
    EXPECT_EQ(1, hits) << "one hit however many sprinkles reach it";
    // The second sprinkle reaches an enemy whose collider is already off, so it reports no
    // collision and keeps flying.
    EXPECT_EQ(1, collisions);
    EXPECT_TRUE(enemy.GetObject().ActiveSelf()) << "kept for its effects";
    EXPECT_EQ(1u, Flying().size()) << "the bullet that hit is back in its pool, the other flies on";
    // Gone after its delay, and then the slot fills again within a second.
    bool gone = false, back = false;
    for (int i = 0; i < 120 && !back; ++i) {
        // The same object serves again, so its return shows only as inactive first and active
        // later; looking at the active flag alone would take the hidden enemy for a new one.
        Frames(1);
        gone |= !enemy.GetObject().ActiveSelf();
        back = gone && enemy.GetObject().ActiveSelf();
    }
    EXPECT_TRUE(back);
    EXPECT_FALSE(enemy.HasTriggered);
    EXPECT_TRUE(enemy.EnemySpriteRenderers->Enabled());
    EXPECT_NEAR(10, enemy.GetTransform().Position().y, 0.01) << "starting above the view";
    // One enemy made in all: the slot was filled from the pool, with its flag, renderers and
    // collider state reset for reuse.
    EXPECT_EQ(1, Vertical2dShooter_Manager::EnemyPool()->CountAll());
}

TEST_F(PooledShooter, AnEnemyFallenOutBelowTheViewSaysSoAndBringsAnotherWhereItFitsOnTheScreen) {
    Build(BulletData{}, 12, 2);
    Vertical2dShooter_Enemy& enemy = WaitForEnemy();
    int out = 0;
    enemy.OnOutOfBounds.AddListener([&] { ++out; });
    // The view reaches 10.24 to each side, and half of the bug's unit-wide box must fit inside it.
    EXPECT_LE(std::abs(enemy.GetTransform().Position().x), 10.24f - 0.5f);
    while (enemy.GetTransform().Position().y > -6.27f) Frames(1);
    Frames(2);
    EXPECT_EQ(1, out);
    // At sixty frames a second it falls 0.2 a frame, so the first position past -6.27 is still
    // above -6.47. Falling on for the two frames since would have taken it below -6.5.
    EXPECT_GT(enemy.GetTransform().Position().y, -6.5f) << "it stops falling once out";
    Frames(1);
    EXPECT_FALSE(enemy.GetObject().ActiveSelf()) << "given back at once";
    // The replacement comes within a second of the return, so 1.1 seconds is enough to wait.
    Seconds(1.1);
    int active = 0;
    for (auto* e : world_->FindComponents<Vertical2dShooter_Enemy>()) active += e->GetObject().ActiveInHierarchy();
    EXPECT_EQ(2, active) << "two keep coming";
    // Two slots need few objects when those given back are used again; a count that grew with each
    // fall would mean new ones were made instead.
    EXPECT_LE(Vertical2dShooter_Manager::EnemyPool()->CountAll(), 3);
}

}  // namespace
}  // namespace verticalshootertest
}  // namespace kittest
