// The tap-to-feed game: a wave's quota and its end, the pool that a wave waits on when every treat is out, a single
// character that stays, the tutorial treat that no wave counts, and the jump into the mouth.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "engine/scene/Object.h"
#include "games/Families.h"
#include "games/minigames/TapToFeedGameManager.h"
#include "games/minigames/TapToFeedObject.h"

namespace kittest {
namespace taptofeedtest {
namespace {

using MiniGames::TapToFeedGameManager;
using MiniGames::TapToFeedObject;

class TapToFeed : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::PathTapping::Register();  // the family builds on the tapping template
        games::minigames::Register();
    }
    /// A treat (a template when `tutorial` is false) with a whole and a bitten picture, rising for `seconds`.
    engine::Object& Treat(const std::string& name, bool tutorial, float seconds = 2) {
        engine::Object& o = world_->CreateObject(name);
        o.SetActive(false);
        o.GetTransform().SetPosition({50, 50, 0});
        o.AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.6f;
        o.AddComponent<BexaBase::GameUtils::Tappable>();
        auto& t = o.AddComponent<TapToFeedObject>();
        t._isForTutorial = tutorial;
        t._tweenDuration = seconds;
        t._yEndValue = 8;
        t._yMouthValue = 3;
        for (const char* picture : {"Whole", "Bitten"})
            t._spriteObjects.emplace_back(world_->CreateObject(picture, &o.GetTransform()));
        return o;
    }
    /// A manager with `kinds` treat templates, `characters` characters (the first shown), and one spawner low down.
    TapToFeedGameManager& Manager(int kinds, int characters) {
        engine::Object& o = world_->CreateObject("Manager");
        o.SetActive(false);
        auto& m = o.AddComponent<TapToFeedGameManager>();
        for (int i = 0; i < kinds; ++i) m._tapToFeedObjects.emplace_back(Treat("Treat " + std::to_string(i), false));
        for (int i = 0; i < characters; ++i) {
            engine::Object& c = world_->CreateObject("Character " + std::to_string(i));
            c.SetActive(i == 0);
            m._characters.push_back({engine::Handle<engine::Object>(c), nullptr, "Eat"});
        }
        engine::Object& spawner = world_->CreateObject("Spawner");
        spawner.GetTransform().SetPosition({0, -6, 0});
        m._spawners.emplace_back(spawner.GetTransform());
        m.onTreatTapped.AddListener([this] { ++tapped_; });
        o.SetActive(true);
        Frames(1);
        return m;
    }
    /// The treats of the wave on screen now.
    static std::vector<TapToFeedObject*> Out() {
        std::vector<TapToFeedObject*> out;
        for (auto* t : engine::World::Current().FindComponents<TapToFeedObject>())
            if (!t->_isForTutorial && t->GetObject().Parent() && t->GetObject().Parent()->Name() == "Spawner")
                out.push_back(t);
        return out;
    }
    static void TapTreat(TapToFeedObject& t) {
        t.GetObject().GetComponent<BexaBase::GameUtils::Tappable>()->onTap.Raise();
    }
    int tapped_ = 0;
};

TEST_F(TapToFeed, AWaveStartsItsQuotaUntilOneIsTappedAndTheCharacterChangesAfterTheLastIsBack) {
    auto& m = Manager(6, 3);
    m.SwitchCharacter();  // the first switch only brings a character in
    Seconds(0.6);
    EXPECT_TRUE(Out().empty());
    const int quota = m.SwitchCharacterCounter();
    EXPECT_GE(quota, TapToFeedGameManager::kLeastQuota);
    EXPECT_LE(quota, TapToFeedGameManager::kMostQuota);
    const int first = m.ActiveCharacterIndex();
    m.StartSpawning();
    // Untapped, the wave never ends: each treat that rises off raises the quota.
    Seconds(quota * 1.5 + 2.5);
    EXPECT_GT(m.SwitchCharacterCounter(), quota);
    ASSERT_FALSE(Out().empty());
    TapTreat(*Out().front());
    EXPECT_EQ(1, tapped_);
    const size_t started = m.IdleCount() + m.InUseCount();
    EXPECT_EQ(6u, started) << "treats are only ever pooled copies";
    Seconds(3.7);  // at most one more starts, to make up the quota, and the rest rise off
    EXPECT_TRUE(Out().empty());
    Seconds(2.2);  // 2 s after the last is back the character changes
    EXPECT_NE(first, m.ActiveCharacterIndex());
    Seconds(0.6);
    EXPECT_FALSE(Out().empty()) << "the next wave starts when the new character is in place";
}

TEST_F(TapToFeed, AWaveWaitsForAnIdleTreatWhenEveryOneIsOut) {
    auto& m = Manager(1, 2);
    m.SwitchCharacter();
    Seconds(0.6);
    m.StartSpawning();
    const int first = m.ActiveCharacterIndex();
    int taps = 0;
    for (int i = 0; i < 60 * 30 && m.ActiveCharacterIndex() == first; ++i) {
        auto out = Out();
        ASSERT_LE(out.size(), 1u);
        if (!out.empty() && out[0]->_tappable->isTappable) {
            TapTreat(*out[0]);
            ++taps;
        }
        Frames(1);
    }
    EXPECT_NE(first, m.ActiveCharacterIndex()) << "the wave ended and the character changed";
    EXPECT_GE(taps, m.SwitchCharacterCounter() > 0 ? 1 : 0);
}

TEST_F(TapToFeed, ASingleCharacterStaysAndTheNextWaveStillStarts) {
    auto& m = Manager(4, 1);
    engine::Object& only = *m._characters[0].Obj;
    m.SwitchCharacter();
    Seconds(0.6);
    EXPECT_TRUE(only.ActiveSelf());
    EXPECT_EQ(0, m.ActiveCharacterIndex());
    EXPECT_GE(m.SwitchCharacterCounter(), TapToFeedGameManager::kLeastQuota);
    m.SwitchCharacter();  // as after a wave
    Seconds(0.6);
    EXPECT_TRUE(only.ActiveSelf());
    EXPECT_FALSE(Out().empty()) << "this switch starts the wave";
}

TEST_F(TapToFeed, TheTutorialTreatIsEatenAndHiddenWithoutCountingForAWave) {
    auto& m = Manager(3, 2);
    engine::Object& tutorial = Treat("Tutorial", true);
    tutorial.GetTransform().SetPosition({0, 0, 0});
    tutorial.SetActive(true);
    Seconds(1);
    EXPECT_EQ(0.f, tutorial.GetTransform().Position().y) << "a tutorial treat does not rise";
    TapTreat(*tutorial.GetComponent<TapToFeedObject>());
    EXPECT_EQ(1, tapped_);
    EXPECT_FALSE(tutorial.Find("Whole")->ActiveSelf());
    EXPECT_TRUE(tutorial.Find("Bitten")->ActiveSelf());
    Seconds(0.3);
    EXPECT_FALSE(tutorial.ActiveSelf());
    EXPECT_EQ(3u, m.IdleCount());
    EXPECT_EQ(0u, m.InUseCount());
}

TEST_F(TapToFeed, ATapJumpsTheTreatIntoTheMouthOnAnArcThatBendsDown) {
    struct Case {
        float y, power;
    } cases[] = {{2, TapToFeedObject::kHighJump}, {-2, TapToFeedObject::kLowJump}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        engine::Object& t = Treat("Tutorial", true, 10);  // a jump of one second
        t.GetTransform().SetPosition({4, c.y, 0});
        t.SetActive(true);
        Frames(1);
        TapTreat(*t.GetComponent<TapToFeedObject>());
        Seconds(0.5);
        const float straight = (c.y + 3) / 2;  // halfway to the mouth at y 3
        EXPECT_NEAR(straight + c.power, t.GetTransform().Position().y, 0.15f);
        Seconds(0.6);
        EXPECT_FALSE(t.ActiveSelf());
        EXPECT_EQ(glm::vec3(0, 3, 0), t.GetTransform().Position());
        world_->Destroy(t);
        Frames(1);
    }
}

}  // namespace
}  // namespace taptofeedtest
}  // namespace kittest
