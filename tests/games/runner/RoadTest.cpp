// The road: the pool's rings, the tiles that keep the road ahead without gaps, the rows, destinations and the
// finish line's place after a restart.

#include <gtest/gtest.h>

#include <set>

#include "RunnerFixture.h"
#include "engine/render3d/ParticleSystem3D.h"
#include "engine/scene/World.h"
#include "games/runner/DestinationPlace.h"
#include "games/runner/ObjectPool.h"
#include "games/runner/ObstacleSpawner.h"
#include "games/runner/Obstacles.h"
#include "games/runner/TileSpawner.h"

namespace runnertest {
namespace roadtest {
namespace {

using PizzaRunner::ObjectPool;
using PizzaRunner::ObstacleProperty;

// Builds pools and road tiles from templates made in code. Templates stay in the world but
// inactive, so only the copies made from them count as being on the road.
class RoadTest : public RunnerFixture {
protected:
    /// A template object (inactive, as templates are) named as its pool tag.
    engine::Object& Template(const std::string& name) {
        engine::Object& o = world_->CreateObject(name);
        o.SetActive(false);
        return o;
    }
    // The list is filled in before the frame runs, so the pool starts with its entries in place
    // and is ready to hand out copies on return. Finish a template's components before passing it
    // in.
    ObjectPool& Pool(std::vector<ObjectPool::Pool> pools) {
        auto& pool = world_->CreateObject("Pool").AddComponent<ObjectPool>();
        pool.Pools = std::move(pools);
        Frames(1);
        return pool;
    }
    // The End child marks where the next tile joins, at the given length along z. It has to stay
    // the first child, since the gap test reads each tile's end through Child(0).
    engine::Object& Tile(float length) {
        engine::Object& tile = Template("Street Tile");
        tile.AddComponent<PizzaRunner::Tile>();
        world_->CreateObject("End", &tile.GetTransform()).GetTransform().SetLocalPosition({0, 0, length});
        return tile;
    }
};

// With three copies the fourth request comes round to the first one again, even though it is still
// active, and moves it from z 0 to z 3. A caller may therefore lose an object it still holds.
TEST_F(RoadTest, APoolIsARingThatRetakesItsOldestAndNeverGrows) {
    engine::Object& crate = Template("Crates");
    ObjectPool& pool = Pool({{"Crates", engine::Handle<engine::Object>(&crate), 3}});
    std::vector<engine::Object*> taken;
    for (int i = 0; i < 4; ++i) taken.push_back(pool.SpwanFromPool("Crates", {0, 0, float(i)}, {1, 0, 0, 0}));
    EXPECT_EQ(taken[3], taken[0]);  // still on the road, taken again and moved
    EXPECT_EQ(taken[3]->GetTransform().Position().z, 3);
    EXPECT_TRUE(taken[3]->ActiveSelf());
    EXPECT_EQ(pool.CopyCount(), 3);

    // An unknown tag gives null and a log line instead of an object.
    EXPECT_EQ(pool.SpwanFromPool("Piano", {0, 0, 0}, {1, 0, 0, 0}), nullptr);
    EXPECT_NE(log_.find("Object with the Tag:Piano not found!"), std::string::npos);

    pool.SetAllInactive();
    for (auto* o : taken) EXPECT_FALSE(o->ActiveSelf());
}

// For an effect the pool plays the copy and returns null, so null does not by itself mean failure.
// The test reaches the copy through PoolDictionary instead. Nothing stops the effect by hand: it
// has to end by itself within 90 frames, which is 1.5 s.
TEST_F(RoadTest, AnEffectPlaysWhereAskedAndIsNotHandedOut) {
    engine::Object& stars = Template("StarParticle");
    stars.AddComponent<engine::render3d::ParticleSystem3D>().count = 4;
    ObjectPool& pool = Pool({{"StarParticle", engine::Handle<engine::Object>(&stars), 1}});
    EXPECT_EQ(pool.SpwanFromPool("StarParticle", {1, 2, 3}, {1, 0, 0, 0}), nullptr);
    engine::Object& copy = *pool.PoolDictionary["StarParticle"].front();
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(copy.GetComponent<engine::render3d::ParticleSystem3D>()->IsPlaying());
    Frames(90);
    EXPECT_FALSE(copy.GetComponent<engine::render3d::ParticleSystem3D>()->IsPlaying());
}

TEST_F(RoadTest, TilesKeepTheRoadAheadWithNoGapGrowingTheListOnlyWhenAllAreInUse) {
    constexpr float kLength = 100;
    engine::Object& tile = Tile(kLength);
    // Set up before it wakes, as content would.
    engine::Object& roadObject = world_->CreateObject("Road");
    // Switched off before the component is added, so the spawner wakes only once its template and
    // destination spacing are set. The five starting tiles are then checked with no frame in
    // between.
    roadObject.SetActive(false);
    auto& road = roadObject.AddComponent<PizzaRunner::TileSpawner>();
    road.tileTemplate = engine::Handle<engine::Object>(&tile);
    road._noToSpawnDestinationTemplate = 3;
    roadObject.SetActive(true);
    // The list starts with five; a 1060-unit window of 100-unit tiles needs eleven.
    EXPECT_EQ(road.pooledTile.size(), size_t(PizzaRunner::TileSpawner::kStartTiles));
    std::vector<int> due;
    for (int i = 1; i <= 12; ++i) {
        // Each tile is laid at the end of the last one. The test clears CanSpawn after each tile,
        // so a set flag belongs to the tile just laid.
        road.SpawnTile(road._lastTileEndpoint);
        if (road.CanSpawn) due.push_back(i);
        road.CanSpawn = false;
    }
    EXPECT_EQ(due, (std::vector<int>{4, 8, 12}));  // every fourth with three between
    // Puts the road back to its start after the twelve tiles laid by hand, so that the drive below
    // begins from a fresh road.
    road.RestartTileSpawning();

    player_->ShouldMove = true;
    size_t most = 0;
    // Thirty seconds at 80 units a second is 2400 units, or 24 tile lengths, so a list of twelve
    // has to be reused to cover the way.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames(1);
        most = std::max(most, road.pooledTile.size());
        // The active tiles join end to end and reach 1000 units ahead once the road has caught up.
        std::vector<std::pair<float, float>> spans;
        for (auto& t : road.pooledTile)
            if (t && t->ActiveSelf())
                spans.push_back({t->GetTransform().Position().z, t->GetTransform().Child(0).Position().z});
        // Reused tiles leave the list out of road order, so the spans are sorted by where they
        // start before neighbours are compared. The exact comparison works because multiples of
        // 100 have no rounding error in a float.
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i) ASSERT_EQ(spans[i].first, spans[i - 1].second) << frame;
        const float z = player_->GetTransform().Position().z;
        if (frame > 60) {
            // The rearmost active tile must start at or behind the player, so no tile is taken
            // away from under the scooter.
            ASSERT_LE(spans.front().first, z);
            ASSERT_GE(spans.back().second, z + PizzaRunner::TileSpawner::kAhead);
        }
    }
    EXPECT_EQ(most, 12u);                     // the window's eleven and the one being laid
    EXPECT_EQ(road.pooledTile.size(), most);  // kept, never replaced
}

TEST_F(RoadTest, RowsUseEachLaneAndKindOnceAndFullRowsHoldNoPowerUpsOrDowns) {
    std::map<ObstacleProperty, std::string> names{{ObstacleProperty::Movable, "Crates"},
                                                  {ObstacleProperty::Rigid, "Barrier"},
                                                  {ObstacleProperty::PowerUp, "Boost Pad"},
                                                  {ObstacleProperty::PowerDown, "Sauce Puddle"},
                                                  {ObstacleProperty::Collectables, "Star"}};
    std::vector<ObjectPool::Pool> pools;
    auto& spawnerObject = world_->CreateObject("Obstacle Spawner");
    auto& spawner = spawnerObject.AddComponent<PizzaRunner::ObstacleSpawner>();
    for (auto& [kind, name] : names) {
        engine::Object& t = Template(name);
        t.AddComponent<PizzaRunner::Obstacles>().obstacletype = kind;
        // The pool's tag is the template's name, which is how a chosen template leads to its ring
        // of copies.
        pools.push_back({name, engine::Handle<engine::Object>(&t), 40});
        spawner.obstacle.push_back({kind, {engine::Handle<engine::Object>(&t)}});
    }
    for (float x : {-kLane, 0.0f, kLane}) {
        engine::Object& lane = world_->CreateObject("Lane", &spawnerObject.GetTransform());
        lane.GetTransform().SetLocalPosition({x, 0, 0});
        spawner.XPos.push_back(engine::Handle<engine::Transform>(&lane.GetTransform()));
    }
    // This has to come before Pool, which runs a frame in which the spawner could lay rows of its
    // own.
    spawner._canSpawnObstacles = false;  // rows by hand only
    ObjectPool& pool = Pool(pools);
    int fullRows = 0;
    for (int row = 0; row < 60; ++row) {
        // Clears the row before, so whatever is active after SpawnRow belongs to this row alone.
        pool.SetAllInactive();
        spawner.SpawnRow();
        // Keyed by exact x, which works because the lanes sit at exactly -10, 0 and 10. A set lets
        // several stars share one lane as a single kind, while a second kind in that lane makes
        // the size 2 and fails.
        std::map<float, std::set<ObstacleProperty>> byLane;
        int columnRows = 0;
        for (auto& [tag, ring] : pool.PoolDictionary)
            for (auto& o : ring)
                if (o->ActiveSelf()) {
                    const auto kind = o->GetComponent<PizzaRunner::Obstacles>()->obstacletype;
                    byLane[o->GetTransform().Position().x].insert(kind);
                    if (kind == ObstacleProperty::Collectables) ++columnRows;
                }
        ASSERT_LE(columnRows, PizzaRunner::ObstacleSpawner::kMostInColumn);
        for (auto& [x, kinds] : byLane) ASSERT_EQ(kinds.size(), 1u) << "two kinds in one lane";
        // A count of 2 is taken as the mark of a full row: all three lanes must be filled, with
        // neither a power-up nor a power-down among them.
        if (spawner.numOfCollectable == 2) {
            ++fullRows;
            ASSERT_EQ(byLane.size(), 3u);
            for (auto& [x, kinds] : byLane) {
                ASSERT_FALSE(kinds.count(ObstacleProperty::PowerUp));
                ASSERT_FALSE(kinds.count(ObstacleProperty::PowerDown));
            }
        }
    }
    // Without this the checks on full rows could be skipped in all sixty rounds and the test would
    // still pass.
    EXPECT_GT(fullRows, 0);
}

TEST_F(RoadTest, AfterARestartTheFinishLineWaitsBehindTheStartStillActive) {
    auto& spawner = world_->CreateObject("Obstacle Spawner").AddComponent<PizzaRunner::ObstacleSpawner>();
    auto& road = world_->CreateObject("Road").AddComponent<PizzaRunner::TileSpawner>();
    engine::Object& finish = world_->CreateObject("Finish Line");
    spawner.finishLine = engine::Handle<engine::Object>(&finish);
    Frames(1);
    road.CurrentTilePositions.push_back({PizzaRunner::Tags::Left, engine::Handle<engine::Object>(&finish)});
    // Stands in for a long run: spawner and finish line are far down the road, so the values after
    // the restart can only come from the restart itself.
    spawner.GetTransform().SetPosition({0, 0, 5000});
    finish.GetTransform().SetPosition({0, 0, 4800});
    spawner.SpawnFinish();
    EXPECT_TRUE(finish.ActiveSelf());
    spawner.RestartObstacleSpawning();
    EXPECT_TRUE(finish.ActiveSelf());
    // The player starts at z 0 and drives towards larger z, so a finish line below 0 is out of the
    // way although it is still active.
    EXPECT_LT(finish.GetTransform().Position().z, 0);
    EXPECT_EQ(spawner.GetTransform().Position().z, 0);
    EXPECT_TRUE(spawner._canSpawnObstacles);
}

}  // namespace
}  // namespace roadtest
}  // namespace runnertest
