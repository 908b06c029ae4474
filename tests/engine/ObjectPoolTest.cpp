// The object pool: copies handed out again rather than made anew, its callbacks in order, a full pool destroying
// what it has no room for, and giving back by whoever is done with a copy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace objectpooltest {
namespace {

// Drives an engine::ObjectPool from outside and checks what it hands out, keeps and destroys. A
// fixture supplies the template object, scaled to 2 so that its copies can be told apart, and the
// component that owns the pool. Tests take copies with Get, return them with Release or
// ReleaseOrDestroy, then read counts, active flags and handles. Destroying is deferred, so frames
// must run before a handle is expected to be empty.
struct Owner : engine::Component {};

class Pool : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        original_ = &world_->CreateObject("Fruit");
        original_->GetTransform().SetLocalScale({2, 2, 2});
        owner_ = &world_->CreateObject("Spawner").AddComponent<Owner>();
    }
    // Order matters here: create, get, release, destroy are filled by position. Get and release
    // also note the active flag at the moment of the call, which pins down when the pool switches
    // a copy on or off. The lambdas hold the fixture by pointer.
    engine::PoolCallbacks Noting() {
        return {[this](engine::Object&) { notes_.push_back("create"); },
                [this](engine::Object& o) { notes_.push_back(o.ActiveSelf() ? "get while active" : "get"); },
                [this](engine::Object& o) { notes_.push_back(o.ActiveSelf() ? "release" : "release while idle"); },
                [this](engine::Object&) { notes_.push_back("destroy"); }};
    }
    engine::Object* original_ = nullptr;
    Owner* owner_ = nullptr;
    std::vector<std::string> notes_;
};

TEST_F(Pool, AGivenBackCopyIsHandedOutAgainWhereAsked) {
    engine::ObjectPool pool(*owner_, engine::Handle<engine::Object>(original_), Noting());
    engine::Object& first = pool.Get(nullptr, {1, 2, 0});
    EXPECT_EQ(glm::vec3(1, 2, 0), first.GetTransform().Position());
    EXPECT_TRUE(first.ActiveInHierarchy());
    pool.Release(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(&owner_->GetObject(), first.Parent()) << "an idle copy waits under the pool's owner";
    pool.Release(first);  // already idle: nothing
    engine::Object& again = pool.Get(nullptr, {-3, 0, 0});
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(glm::vec3(-3, 0, 0), again.GetTransform().Position());
    EXPECT_EQ(nullptr, again.Parent());
    EXPECT_EQ(1, pool.CountAll());
    // A new copy is already active when its get callback runs, while a reused one is called back
    // before it is switched on. Release is called back before the copy is switched off, and the
    // second Release leaves no note.
    EXPECT_THAT(notes_, ::testing::ElementsAre("create", "get while active", "release", "get"));
}

TEST_F(Pool, AFullPoolDestroysWhatItCannotKeepAndSkipsCopiesDestroyedMeanwhile) {
    // The last argument limits idle copies, not copies in use: both Gets succeed with a limit of
    // 1, then a takes the single idle place and b finds none.
    engine::ObjectPool pool(*owner_, engine::Handle<engine::Object>(original_), Noting(), 1);
    engine::Object& a = pool.Get(nullptr, {});
    engine::Object& b = pool.Get(nullptr, {});
    engine::Handle<engine::Object> aliveB(&b);
    pool.Release(a);
    pool.Release(b);  // no room: destroyed
    Frames(1);
    EXPECT_FALSE(aliveB);
    EXPECT_EQ(1, pool.CountIdle());
    // Here a is destroyed behind the pool's back while idle. The pool must notice that its entry
    // is dead, or the next Get would hand out a destroyed object.
    world_->Destroy(a);
    Frames(1);
    EXPECT_EQ(0, pool.CountAll());
    engine::Object& c = pool.Get(nullptr, {});
    EXPECT_EQ(1, pool.CountActive());
    EXPECT_EQ(glm::vec3(2), c.GetTransform().LocalScale()) << "a new copy of the template";
}

TEST_F(Pool, WhoeverIsDoneWithACopyGivesItBackAndAnythingElseIsDestroyed) {
    engine::ObjectPool pool(*owner_, engine::Handle<engine::Object>(original_), Noting());
    engine::Object& copy = pool.Get(nullptr, {});
    engine::Object& loose = world_->CreateObject("Loose");
    engine::Handle<engine::Object> looseAlive(&loose), copyAlive(&copy);
    // The half second ends between the 20th and the 40th frame, so the checks after each batch of
    // 20 fall on either side of it.
    engine::PooledObject::ReleaseOrDestroy(*owner_, copy, 0.5f);
    engine::PooledObject::ReleaseOrDestroy(*owner_, loose, 0.5f);
    Frames(20);
    EXPECT_TRUE(copy.ActiveSelf() && looseAlive) << "not before the delay";
    Frames(20);
    EXPECT_FALSE(looseAlive);
    ASSERT_TRUE(copyAlive);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(1, pool.CountIdle());
}

TEST_F(Pool, AMixedPoolCopiesTheTemplateItPicksForEachNewCopyOnly) {
    engine::Object& other = world_->CreateObject("Pear");
    std::vector<engine::Handle<engine::Object>> picks{engine::Handle<engine::Object>(original_),
                                                      engine::Handle<engine::Object>(&other)};
    size_t next = 0;
    // The picker alternates, as 0 % 2 gives Fruit at scale 2 and 1 % 2 gives Pear at scale 1. It
    // captures by reference, so next doubles as a count of how often the pool asked.
    engine::ObjectPool pool(*owner_, [&] { return picks[next++ % picks.size()]; });
    engine::Object& a = pool.Get(nullptr, {});
    engine::Object& b = pool.Get(nullptr, {});
    EXPECT_EQ(glm::vec3(2), a.GetTransform().LocalScale());
    EXPECT_EQ(glm::vec3(1), b.GetTransform().LocalScale()) << "the second pick";
    pool.Release(b);
    EXPECT_EQ(&b, &pool.Get(nullptr, {})) << "an idle copy is handed out whatever its template";
    EXPECT_EQ(2u, next) << "and picks nothing";
}

TEST_F(Pool, ACopyOutlivingItsPoolIsDestroyedWhenGivenBack) {
    engine::Handle<engine::Object> alive;
    {
        // The inner scope ends the pool while its copy is still out; the handle is what proves the
        // copy survived until it is given back.
        engine::ObjectPool pool(*owner_, engine::Handle<engine::Object>(original_));
        alive = engine::Handle<engine::Object>(&pool.Get(nullptr, {}));
    }
    engine::PooledObject::ReleaseOrDestroy(*owner_, *alive);
    Frames(1);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace objectpooltest
}  // namespace enginetest
