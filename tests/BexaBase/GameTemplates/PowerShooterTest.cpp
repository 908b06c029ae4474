// The spawner shooter: volleys fan across the spread at the fire rate while the ship is held, a new spawner starts
// with nothing held, bullets and enemies go beyond the view's corners, each kind of enemy answers a hit in its own
// way, enemies come on their segment and glide with their index on every event, and power-ups last from their last
// activation and give the defaults back.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Shooter/BulletLogic.h"
#include "BexaBase/GameTemplates/Shooter/EnemyLogic.h"
#include "BexaBase/GameTemplates/Shooter/PowerUpLogic.h"
#include "BexaBase/GameTemplates/Shooter/PowerUpManager.h"
#include "BexaBase/GameTemplates/Shooter/Register.h"
#include "BexaBase/GameTemplates/Shooter/Shooter_BulletSpawner.h"
#include "BexaBase/GameTemplates/Shooter/Shooter_EnemySpawner.h"
#include "engine/scene/Object.h"

namespace kittest {
namespace powershootertest {
namespace {

using namespace BexaBase::GameTemplates::Shooter;

// Supplies the parts of a shooter scene: an inactive bullet template, a ship, a parent that
// collects the bullets, and builders for spawners, enemies and power-ups. The builders configure
// an object while it is inactive and activate it last. Firing is governed by the static
// CanSpawnBullets, which a new spawner clears, so a test has to make its spawner before it sets
// the flag.
class PowerShooter : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        // The flag is static and outlives a test, so it is reset here to keep one test's held ship
        // from firing in the next.
        Shooter_BulletSpawner::CanSpawnBullets = false;
        bullet_ = &world_->CreateObject("Sprinkle");
        // The template stays inactive so that it neither flies nor hits anything. Copies of it are
        // activated one by one.
        bullet_->SetActive(false);
        bullet_->SetLayer(8);
        bullet_->AddComponent<engine::physics2d::BoxCollider2D>().size = {0.2f, 0.2f};
        bullet_->AddComponent<DefaultBullet>();
        ship_ = &world_->CreateObject("Ship");
        ship_->GetTransform().SetPosition({0, -4, 0});
        bullets_ = &world_->CreateObject("Bullets");
    }
    std::shared_ptr<ShooterBulletData> Data(int locations, float spread, float fireRate = 2) {
        auto data = std::make_shared<ShooterBulletData>();
        // Locations run to the right in half units: three of them lie at x = 0, 0.5 and 1.
        for (int i = 0; i < locations; ++i) data->BulletLocalLocations.push_back({0.5f * float(i), 0});
        data->BulletObject = engine::Handle<engine::Object>(bullet_);
        data->BulletDirectionSpreadInDegreesZ = spread;
        data->Speed = 6;
        data->FireRate = fireRate;
        return data;
    }
    Shooter_BulletSpawner& Spawner(std::shared_ptr<ShooterBulletData> data) {
        engine::Object& o = world_->CreateObject("Spawner");
        o.SetActive(false);
        auto& s = o.AddComponent<Shooter_BulletSpawner>();
        s._defaultBulletData = data;
        s._bulletPoolParent = engine::Handle<engine::Transform>(&bullets_->GetTransform());
        s._playerTransform = engine::Handle<engine::Transform>(&ship_->GetTransform());
        o.SetActive(true);
        return s;
    }
    std::vector<BulletLogic*> Flying() const {
        std::vector<BulletLogic*> out;
        // Only bullets still under the pool parent are found. One that has left the view is
        // destroyed and no longer counts, which matters to tests that count volleys after a wait.
        for (engine::Object* b : bullets_->GetTransform().ChildObjects())
            if (auto* logic = b->GetComponent<BulletLogic>()) out.push_back(logic);
        return out;
    }
    // Measured anticlockwise from the right, so straight up is 90 degrees.
    static float Degrees(const BulletLogic& b) { return glm::degrees(std::atan2(b.Direction.y, b.Direction.x)); }
    /// An enemy of kind T with a 1 x 1 box at a point, listening to bullets on layer 8.
    template <class T>
    T& Enemy(glm::vec3 at, std::function<void(T&)> setup = {}) {
        engine::Object& o = world_->CreateObject("Bug");
        o.SetActive(false);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::physics2d::BoxCollider2D>();
        box.size = {1, 1};
        box.isTrigger = true;
        T& e = o.AddComponent<T>();
        e._enemyCollider = engine::Handle<engine::physics2d::Collider2D>(&box);
        // The layer is given by name and has to match the number 8 set on the bullet template; a
        // bullet on another layer is not a hit.
        e._bulletLayer = {"Layer_8"};
        // The set-up runs before activation, so values such as hit points are in place when the
        // enemy starts.
        if (setup) setup(e);
        o.SetActive(true);
        return e;
    }
    /// A bullet laid at a point, still.
    engine::Object& BulletAt(glm::vec3 at) {
        engine::Object& b = world_->Instantiate(*bullet_, nullptr);
        b.GetTransform().SetPosition(at);
        b.SetActive(true);
        return b;
    }

    /// A spawner firing `data` and a power-up manager over the power-ups that `add` puts on its object.
    PowerUpManager& PowerUps(std::shared_ptr<ShooterBulletData> data,
                             const std::function<std::vector<PowerUpLogic*>(engine::Object&)>& add) {
        // The same data object goes to the spawner and to the manager as its defaults, so what is
        // restored after a power-up equals what the spawner began with.
        Spawner(data);
        engine::Object& o = world_->CreateObject("Power Ups");
        o.SetActive(false);
        std::vector<engine::Handle<PowerUpLogic>> powers;
        // The order in which `add` returns the power-ups decides their indices for ActivatePowerUp
        // and OnPowerUpActivated.
        for (PowerUpLogic* p : add(o)) powers.emplace_back(p);
        auto& manager = o.AddComponent<PowerUpManager>();
        manager._defaultShooterData = data;
        manager._powerUps = powers;
        o.SetActive(true);
        return manager;
    }

    engine::Object* bullet_ = nullptr;
    engine::Object* ship_ = nullptr;
    engine::Object* bullets_ = nullptr;
};

TEST_F(PowerShooter, AVolleyFansAcrossTheSpreadAndALoneBulletStillTakesTheHalfSpreadOffset) {
    struct Case {
        int locations;
        std::vector<float> angles;  // in the order fired: the first bullet ever takes location 1
    };
    // With three locations the spread of 20 degrees is cut into steps of 20 / 2 = 10, giving 80,
    // 90 and 100 for locations 0, 1 and 2. Starting at location 1, the order fired is 90, 100, 80.
    // A single location has no steps and stays at 90 - 10 = 80.
    for (const Case& c : {Case{3, {90, 100, 80}}, Case{1, {80}}}) {
        const auto old = bullets_->GetTransform().ChildObjects();
        // Bullets of the case before would be counted by Flying() too, so they go first.
        for (engine::Object* b : old) world_->DestroyImmediate(*b);
        Shooter_BulletSpawner& spawner = Spawner(Data(c.locations, 20));
        // GetBullet is called directly and no frame runs in between, so the bullets are checked
        // exactly where and how they were launched.
        for (int i = 0; i < c.locations; ++i) spawner.GetBullet();
        const auto fired = Flying();
        ASSERT_EQ(size_t(c.locations), fired.size());
        for (size_t i = 0; i < fired.size(); ++i) {
            EXPECT_NEAR(c.angles[i], Degrees(*fired[i]), 1e-3) << c.locations << " locations, bullet " << i;
            EXPECT_NEAR(c.angles[i], fired[i]->GetTransform().LocalEuler().z, 1e-3) << "turned the way it flies";
            EXPECT_FLOAT_EQ(6, fired[i]->Speed);
        }
        if (c.locations == 3) {
            EXPECT_FLOAT_EQ(0.5f, fired[0]->GetTransform().Position().x) << "from location 1";
        }
        world_->DestroyImmediate(spawner.GetObject());
    }
}

TEST_F(PowerShooter, VolleysComeAtTheFireRateWhileHeldAndTheTimeHeldCarriesOverAReleaseOnly) {
    auto still = Data(2, 20, 2);
    still->Speed = 0;  // kept in view to be counted
    Spawner(still);
    Shooter_BulletSpawner::CanSpawnBullets = true;
    Seconds(0.45);
    EXPECT_TRUE(Flying().empty()) << "the first volley comes half a second after the touch";
    Seconds(0.1);
    EXPECT_EQ(2u, Flying().size());
    Seconds(0.3);
    Shooter_BulletSpawner::CanSpawnBullets = false;
    Seconds(2);
    EXPECT_EQ(2u, Flying().size()) << "nothing while let go";
    Shooter_BulletSpawner::CanSpawnBullets = true;
    Seconds(0.25);
    EXPECT_EQ(4u, Flying().size()) << "0.3 s held before, 0.2 s now";
}

TEST_F(PowerShooter, ASpawnerMadeAfterAGameEndedWithTheShipHeldFiresNothingUntilTouched) {
    // The first spawner is held for 0.4 s, just short of its first shot at 0.5 s, and is then
    // destroyed with the flag still set. Were either the flag or the time carried over, the next
    // one would fire too early.
    Shooter_BulletSpawner& first = Spawner(Data(1, 0, 2));
    Shooter_BulletSpawner::CanSpawnBullets = true;
    Seconds(0.4);
    world_->DestroyImmediate(first.GetObject());  // the game goes while the finger is still down
    EXPECT_TRUE(Shooter_BulletSpawner::CanSpawnBullets);
    Shooter_BulletSpawner& next = Spawner(Data(1, 0, 2));
    EXPECT_FALSE(Shooter_BulletSpawner::CanSpawnBullets);
    EXPECT_EQ(0, next.Timer());
    Seconds(2);
    EXPECT_TRUE(Flying().empty()) << "no sprinkle flies untouched";
    Shooter_BulletSpawner::CanSpawnBullets = true;
    Seconds(0.45);
    EXPECT_TRUE(Flying().empty()) << "and a touch waits its whole cool-down";
    Seconds(0.1);
    EXPECT_EQ(1u, Flying().size());
}

TEST_F(PowerShooter, BulletsAndEnemiesGoOnlyBeyondTheViewsCorners) {
    // The view is 20.48 x 11.52 units: a viewport distance d is d x 20.48 units out along x.
    const float at = std::sqrt(0.8f) * 20.48f;
    // The limit works out at about 18.32 units from the centre, well past the view's edge at
    // 10.24. Each pair lies 0.1 on either side of it, bullets to the right and enemies to the
    // left.
    engine::Handle<engine::Object> inside(&BulletAt({at - 0.1f, 0, 0})), outside(&BulletAt({at + 0.1f, 0, 0}));
    int out = 0;
    auto& near = Enemy<DefaultEnemy>({-(at - 0.1f), 0, 0});
    auto& far = Enemy<DefaultEnemy>({-(at + 0.1f), 0, 0});
    near.OnEnemyOutOfBoundsEvent.AddListener([&] { ++out; });
    far.OnEnemyOutOfBoundsEvent.AddListener([&] { ++out; });
    // References to a destroyed enemy must not be used, so survival is read through handles taken
    // before the frames run.
    engine::Handle<engine::Object> nearAlive(&near.GetObject()), farAlive(&far.GetObject());
    Frames(2);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside);
    EXPECT_TRUE(nearAlive);
    EXPECT_FALSE(farAlive);
    EXPECT_EQ(1, out);
}

TEST_F(PowerShooter, EachKindOfEnemyAnswersAHitInItsOwnWay) {
    // A case gives the number of bullets to lay down, the hit and kill events expected in total,
    // and whether the enemy is destroyed at the end.
    struct Case {
        std::string kind;
        std::function<EnemyLogic&(glm::vec3)> make;
        int bullets, hits, kills;
        bool gone;
    };
    // The explicit return type is needed: without it the lambdas would return a copy instead of a
    // reference to the enemy in the world. The plain enemy reports a hit and a kill for each
    // bullet yet stays, the default one goes without a kill event, and the last kind reports its
    // kill only with the third hit.
    const std::vector<Case> cases{
        {"plain", [&](glm::vec3 p) -> EnemyLogic& { return Enemy<EnemyLogic>(p); }, 2, 2, 2, false},
        {"default", [&](glm::vec3 p) -> EnemyLogic& { return Enemy<DefaultEnemy>(p); }, 1, 1, 0, true},
        {"three hit points",
         [&](glm::vec3 p) -> EnemyLogic& {
             return Enemy<DefaultBugShooterEnemy>(p, [](DefaultBugShooterEnemy& e) { e._hitPoints = 3; });
         },
         3, 3, 1, true},
    };
    for (const Case& c : cases) {
        EnemyLogic& enemy = c.make({0, 2, 0});
        engine::Handle<engine::Object> alive(&enemy.GetObject());
        int hits = 0, kills = 0;
        enemy.OnEnemyHitEvent.AddListener([&] { ++hits; });
        enemy.OnEnemyKillEvent.AddListener([&] { ++kills; });
        Frames(1);
        for (int i = 0; i < c.bullets; ++i) {
            EXPECT_TRUE(alive) << c.kind << " before bullet " << i;
            // At x = 0.2 the bullet lies inside the enemy's box, which reaches from -0.5 to 0.5,
            // so the hit needs no flight.
            engine::Handle<engine::Object> bullet(&BulletAt({0.2f, 2, 0}));
            Frames(2);
            EXPECT_FALSE(bullet) << c.kind << ": a hit destroys the bullet";
        }
        EXPECT_EQ(c.hits, hits) << c.kind;
        EXPECT_EQ(c.kills, kills) << c.kind;
        EXPECT_EQ(c.gone, !alive) << c.kind;
        // An enemy that survives would stand at the same point as the next case's and take part in
        // its hits.
        if (alive) world_->DestroyImmediate(*alive);
    }
}

TEST_F(PowerShooter, ATriggerOrABulletOnAnotherLayerIsNoHit) {
    auto& enemy = Enemy<DefaultEnemy>({0, 2, 0});
    int hits = 0;
    enemy.OnEnemyHitEvent.AddListener([&] { ++hits; });
    engine::Object& other = BulletAt({0, 2, 0});
    other.SetLayer(9);
    engine::Object& trigger = BulletAt({0, 2, 0});
    // This bullet is on the right layer and differs from a proper one only in being a trigger, so
    // each of the two tests one condition alone.
    trigger.GetComponent<engine::physics2d::BoxCollider2D>()->isTrigger = true;
    // Three frames are one more than the hits in the test above are given, so silence here is not
    // just a matter of timing.
    Frames(3);
    EXPECT_EQ(0, hits);
}

TEST_F(PowerShooter, EnemiesComeOnTheirSegmentGlideAwayAndPassTheirEventsOnWithTheirIndex) {
    engine::Object& kinds = world_->CreateObject("Kinds");
    // The inactive parent keeps the two kinds from running as enemies themselves, while copies
    // placed under an active anchor come to life.
    kinds.SetActive(false);
    std::vector<engine::Handle<engine::Object>> enemies;
    for (const char* name : {"Ladybird", "Bee"}) {
        engine::Object& o = world_->CreateObject(name, &kinds.GetTransform());
        auto& box = o.AddComponent<engine::physics2d::BoxCollider2D>();
        box.isTrigger = true;
        o.AddComponent<DefaultEnemy>()._enemyCollider = engine::Handle<engine::physics2d::Collider2D>(&box);
        enemies.emplace_back(&o);
    }
    engine::Object& o = world_->CreateObject("Spawner");
    o.SetActive(false);
    auto& logic = o.AddComponent<WeightedEnemySpawnLogic>();
    // The weights line up with the order of _enemies, so index 1, the bee, is the one chosen, and
    // the index passed on with events must be 1.
    logic._weights = {0, 1};  // only bees
    auto& spawner = o.AddComponent<Shooter_EnemySpawner>();
    spawner._enemySpawnLogic = engine::Handle<IEnemySpawnLogic>(&logic);
    spawner._enemies = enemies;
    spawner._enemyParent = engine::Handle<engine::Transform>(&o.GetTransform());
    // Both ends share x = 9, so the segment is vertical and only the height between 0 and 2 is
    // random.
    spawner._enemySpawnLocationMin = {9, 0};
    spawner._enemySpawnLocationMax = {9, 2};
    spawner._enemyMovementSpeed = 30;
    // Equal limits make the interval a fixed 0.5 s, which the counts at the end of the test rely
    // on.
    spawner._spawnIntervalInSecMin = spawner._spawnIntervalInSecMax = 0.5f;
    std::vector<int> out;
    spawner._onAnyEnemyOutOfBoundsEvent.AddListener([&](int i) { out.push_back(i); });
    o.SetActive(true);
    Frames(1);
    ASSERT_EQ(1u, o.GetTransform().ChildObjects().size());
    engine::Object& anchor = *o.GetTransform().ChildObjects().front();
    EXPECT_EQ("Enemy Anchor", anchor.Name());
    const glm::vec3 start = anchor.GetTransform().Position();
    EXPECT_NEAR(9, start.x, 0.6f) << "one frame on from the start";
    EXPECT_GE(start.y, 0.f);
    EXPECT_LE(start.y, 2.f);
    ASSERT_EQ(1u, anchor.GetTransform().ChildObjects().size());
    EXPECT_EQ("Bee(Clone)", anchor.GetTransform().ChildObjects().front()->Name());
    Seconds(0.2);
    EXPECT_NEAR(9 - 30 * 0.2f, anchor.GetTransform().Position().x, 0.6f) << "gliding left at its speed";
    EXPECT_NEAR(start.y, anchor.GetTransform().Position().y, 1e-4);
    // From x = 9 an enemy needs roughly 0.9 s at 30 units a second to pass the left limit near
    // -18.3. With one coming every half second, about 1.7 s sees those from 0 and 0.5 s leave and
    // those from 1 and 1.5 s still under way.
    Seconds(1.5);
    EXPECT_THAT(out, ::testing::Each(1)) << "gone past the left corner, with its index";
    // Each(1) also accepts an empty list, so this count is what proves that enemies left at all.
    EXPECT_GE(out.size(), 2u);
    EXPECT_LE(o.GetTransform().ChildObjects().size(), 2u) << "each goes with its anchor";
}

TEST_F(PowerShooter, APowerUpLastsFromItsLastActivationAndGivesTheDefaultsBack) {
    PowerUp_FireRate* fast = nullptr;
    // The pointer is captured by reference so that the test can still ask the first power-up for
    // its state after the manager has been built.
    PowerUpManager& manager = PowerUps(Data(1, 0, 2), [&](engine::Object& o) -> std::vector<PowerUpLogic*> {
        fast = &o.AddComponent<PowerUp_FireRate>();
        auto& multi = o.AddComponent<PowerUp_MultiBullets>();
        fast->PowerUpDuration = multi.PowerUpDuration = 1;
        return {fast, &multi};
    });
    Frames(1);
    // The static logic holds the values now in use. The test keeps one reference to it throughout,
    // so it expects power-ups to change that object rather than replace it.
    BulletSpawnLogic& live = *Shooter_BulletSpawner::BulletSpawnLogic;
    manager.ActivatePowerUp(0);
    manager.ActivatePowerUp(1);
    EXPECT_FLOAT_EQ(5, live.FireRate);
    EXPECT_EQ(3u, live.BulletLocalLocations.size());
    EXPECT_FLOAT_EQ(20, live.BulletDirectionSpreadInDegreesZ);
    Seconds(0.6);
    // Both power-ups began at 0 s with a duration of 1 s. Renewed at 0.6 s, the first now lasts
    // until 1.6 s and the second still ends at 1 s, so at 1.2 s only the first is on and at 1.7 s
    // neither is.
    manager.ActivatePowerUp(0);  // again within its time
    Seconds(0.6);
    EXPECT_FLOAT_EQ(5, live.FireRate) << "1 s from the second activation";
    EXPECT_EQ(1u, live.BulletLocalLocations.size()) << "the other is over";
    EXPECT_FLOAT_EQ(0, live.BulletDirectionSpreadInDegreesZ);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(2, live.FireRate);
    EXPECT_FALSE(fast->IsActive);
    // An index outside the list is only logged; the call returns without throwing.
    manager.ActivatePowerUp(7);
    EXPECT_THAT(log_, ::testing::HasSubstr("no power-up 7"));
}

TEST_F(PowerShooter, AHitPowerUpEnemyTurnsItsPowerUpOnAndGoesSilently) {
    // A bare object is enough, since it is only compared by address as the bullet that the
    // power-up puts in.
    engine::Object& rainbow = world_->CreateObject("Rainbow Sprinkle");
    PowerUp_ColorfulBullets* colourful = nullptr;
    std::vector<int> activated;
    PowerUpManager& manager = PowerUps(Data(1, 0, 2), [&](engine::Object& o) -> std::vector<PowerUpLogic*> {
        colourful = &o.AddComponent<PowerUp_ColorfulBullets>();
        colourful->_newBullet = engine::Handle<engine::Object>(&rainbow);
        return {colourful};
    });
    manager.OnPowerUpActivated.AddListener([&](int i) { activated.push_back(i); });
    auto& treat = Enemy<PowerUpEnemy>({0, 2, 0});
    // One counter serves both events, as neither may come: the enemy vanishes without reporting a
    // hit or a kill, and the activation is announced by the manager alone.
    int said = 0;
    treat.OnEnemyHitEvent.AddListener([&] { ++said; });
    treat.OnEnemyKillEvent.AddListener([&] { ++said; });
    engine::Handle<engine::Object> alive(&treat.GetObject());
    Frames(1);
    BulletAt({0, 2, 0});
    Frames(2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(0, said);
    EXPECT_TRUE(colourful->IsActive);
    EXPECT_THAT(activated, ::testing::ElementsAre(0)) << "for the scene's chime";
    EXPECT_EQ(&rainbow, Shooter_BulletSpawner::BulletSpawnLogic->BulletObject.TryGet());
    EXPECT_FLOAT_EQ(1.1f, Shooter_BulletSpawner::BulletSpawnLogic->Scale);
}

}  // namespace
}  // namespace powershootertest
}  // namespace kittest
