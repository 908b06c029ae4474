// The tap-pop game: followers take the paths in turn, a tap moves a follower on through its own set and cross-fades
// from the picture it left every time, the last allowed tap bursts it, and the sparkle wears its set's colour.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/path/PathFollower.h"
#include "engine/render/ParticleSystem.h"
#include "games/Families.h"
#include "games/minigames/TapPopGameHandler.h"
#include "games/minigames/TapPopGamePathFollower.h"

namespace kittest {
namespace tappoptest {
namespace {

using BexaBase::GameTemplates::PathTapping::PathFollowGameHandler;
using MiniGames::TapPopGameHandler;
using MiniGames::TapPopGamePathFollower;

// Fixture for the tap-pop tests. SetUp builds a food template, three picture sets and one sparkle;
// Handler() wires them into a running handler, and Follower() then takes a spawned copy from that
// handler, so a test calls them in that order. The tests call OnTap directly instead of pressing
// on the screen, so they need no hit testing.
class TapPop : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::PathTapping::Register();  // the family builds on the tapping template
        games::minigames::Register();
        // The food template, out of sight: a picture and the overlay that fades, the overlay alone in its group.
        food_ = &world_->CreateObject("Food");
        food_->GetTransform().SetPosition({100, 100, 0});
        food_->AddComponent<engine::path::PathFollower>();
        auto& picture = world_->CreateObject("Picture", &food_->GetTransform()).AddComponent<engine::SpriteRenderer>();
        auto& fade = world_->CreateObject("Fade", &food_->GetTransform()).AddComponent<engine::SpriteRenderer>();
        // The overlay starts invisible, so any alpha seen on it later comes from a tap.
        fade.color.a = 0;
        food_->AddComponent<BexaBase::GameUtils::SpriteRendererGroup>().spriteRenderers = {
            engine::Handle<engine::SpriteRenderer>(&fade)};
        auto& follower = food_->AddComponent<TapPopGamePathFollower>();
        follower.spline = engine::Handle<engine::path::PathFollower>(food_->GetComponent<engine::path::PathFollower>());
        follower._spriteRenderer = engine::Handle<engine::SpriteRenderer>(&picture);
        follower._fadeSpriteRenderer = engine::Handle<engine::SpriteRenderer>(&fade);
        // Three taps match the three pictures of sets 0 and 1: two taps step from picture 0 to
        // picture 2, and the third bursts the food.
        follower._maxTaps = 3;
        follower._splineSpeed = 2;
        for (int set = 0; set < 3; ++set) {
            PathFollowGameHandler::SpriteSet s;
            for (int k = 0; k < (set == 2 ? 1 : 3); ++k)  // set 2 has a single picture
                s.sprites.push_back(Named("set" + std::to_string(set) + "-" + std::to_string(k)));
            sets_.push_back(s);
        }
        sparkle_ = &world_->CreateObject("Sparkle").AddComponent<engine::ParticleSystem>();
    }
    // Each call makes a new sprite object copied from the shared square. The tests compare sprite
    // pointers, so pictures that look alike still count as different.
    std::shared_ptr<const engine::Sprite> Named(const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>(*square_);
        sprite->name = name;
        return sprite;
    }
    /// A handler with three long straight paths, one a unit above the other.
    TapPopGameHandler& Handler() {
        std::vector<engine::Handle<engine::path::Path>> paths;
        for (int i = 0; i < 3; ++i) {
            auto& path = world_->CreateObject("Path " + std::to_string(i)).AddComponent<engine::path::Path>();
            path.kind = engine::path::PathKind::Linear;
            path.points = {{-100, float(i), 0}, {100, float(i), 0}};
            paths.emplace_back(&path);
        }
        engine::Object& o = world_->CreateObject("Foods");
        // The handler stays inactive until its fields are filled in, so nothing that runs on
        // activation meets a half-built one.
        o.SetActive(false);
        auto& h = o.AddComponent<TapPopGameHandler>();
        h.spawnableObject = engine::Handle<engine::Object>(food_);
        h.curves = paths;
        h.spriteSets = sets_;
        // One byte colour per set, in the order of the sets. The last has an alpha of 10, so a
        // sparkle that copied the alpha would show up as nearly transparent.
        h.particleColor = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 10}};
        h.lightTapParticle = engine::Handle<engine::ParticleSystem>(sparkle_);
        // Equal bounds leave no randomness in the wait: a follower comes every 0.5 s.
        h._minSpawnWaitTime = h._maxSpawnWaitTime = 0.5f;
        // Counts the handler's event, not the calls to OnTap; a tap that bursts the food or finds
        // no overlay leaves it unchanged.
        h.onTapOnTheFollower.AddListener([this] { ++taps_; });
        o.SetActive(true);
        Frames(1);
        return h;
    }
    // Lists the followers in child order, which the tests take as spawn order: the last is the
    // newest.
    static std::vector<TapPopGamePathFollower*> Followers(TapPopGameHandler& h) {
        std::vector<TapPopGamePathFollower*> out;
        for (engine::Object* o : h.GetTransform().ChildObjects())
            if (auto* f = o->GetComponent<TapPopGamePathFollower>()) out.push_back(f);
        return out;
    }
    /// One follower on a picture of set `set`, set up and started.
    TapPopGamePathFollower& Follower(TapPopGameHandler& h, int set) {
        // Starting the game spawns one follower at once, and back() picks it even when earlier
        // ones are still there, so this can be called again on the same handler.
        h.StartGame();
        Frames(1);
        TapPopGamePathFollower& f = *Followers(h).back();
        // Spawning may pick any set, so the picture is overwritten; the food's set is found from
        // the picture it shows.
        f._spriteRenderer->sprite = sets_[size_t(set)].sprites.front();
        // Stopped only after the spawn, so that no further followers arrive while a test lets time
        // pass.
        h.StopAllRoutines();
        return f;
    }

    engine::Object* food_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
    std::vector<PathFollowGameHandler::SpriteSet> sets_;
    int taps_ = 0;
};

TEST_F(TapPop, FollowersTakeThePathsInTurnAtTheirOwnSpeedFromTheFirstPictureOfASet) {
    auto& h = Handler();
    h.StartGame();
    // The next spawn would be at 2.5 s, so 2.1 s leaves a margin on both sides of the fifth.
    Seconds(2.1);  // followers at 0, 0.5, 1, 1.5 and 2 s
    auto followers = Followers(h);
    ASSERT_EQ(5u, followers.size());
    for (size_t i = 0; i < followers.size(); ++i) {
        // With three paths, followers 3 and 4 are back on paths 0 and 1.
        EXPECT_EQ(h.curves[i % 3].TryGet(), followers[i]->spline->path.TryGet()) << i;
        EXPECT_EQ(2, followers[i]->spline->speed);
        const int set = h.GetSpriteIndex(followers[i]->_spriteRenderer->sprite);
        // Stops the test before a negative index is cast to size_t and reads far outside the sets.
        ASSERT_GE(set, 0);
        EXPECT_EQ(sets_[size_t(set)].sprites.front(), followers[i]->_spriteRenderer->sprite);
    }
}

TEST_F(TapPop, EachTapCrossFadesToTheNextPictureOfItsSetAndTheLastBurstsIt) {
    auto& h = Handler();
    TapPopGamePathFollower& f = Follower(h, 0);
    // The handle is taken while the food exists. Once the burst destroys it, f dangles and only
    // the handle may be asked.
    engine::Handle<engine::Object> food(f.GetObject());
    for (int tap = 1; tap <= 2; ++tap) {
        const auto before = f._spriteRenderer->sprite;
        f.OnTap(f._spriteRenderer);
        EXPECT_EQ(sets_[0].sprites[size_t(tap)], f._spriteRenderer->sprite) << "tap " << tap;
        EXPECT_EQ(before, f._fadeSpriteRenderer->sprite) << "the overlay shows the picture the tap left";
        // Lands in the middle of the fade, where alpha must lie between 0.1 and 0.9. On the second
        // tap an overlay left at the 0 of the first fade would fail the lower bound.
        Seconds(0.125);
        // Every fade starts from a full overlay, not only the first.
        EXPECT_GT(f._fadeSpriteRenderer->color.a, 0.1f) << "tap " << tap;
        EXPECT_LT(f._fadeSpriteRenderer->color.a, 0.9f) << "tap " << tap;
        Seconds(0.3);
        // By 0.425 s after the tap the fade has ended at exactly zero, ready for the next round.
        EXPECT_FLOAT_EQ(0, f._fadeSpriteRenderer->color.a);
    }
    EXPECT_EQ(2, taps_);
    f.OnTap(f._spriteRenderer);
    Frames(1);
    EXPECT_FALSE(food) << "the third tap bursts it";
    EXPECT_EQ(2, taps_) << "a burst is not a change";
}

TEST_F(TapPop, OnItsSetsLastPictureItStaysAndWithNoMostTapsItNeverBursts) {
    auto& h = Handler();
    TapPopGamePathFollower& f = Follower(h, 2);  // a set of one picture
    // Zero means no limit. The five taps below go past the template's three, so a limit still in
    // force would burst the food.
    f._maxTaps = 0;
    engine::Handle<engine::Object> food(f.GetObject());
    for (int i = 0; i < 5; ++i) f.OnTap(f._spriteRenderer);
    Frames(1);
    EXPECT_TRUE(food);
    EXPECT_EQ(sets_[2].sprites.front(), f._spriteRenderer->sprite);
    // The event is raised for each tap even though the picture has nowhere to go.
    EXPECT_EQ(5, taps_);
}

TEST_F(TapPop, TheSparkleWearsItsSetsColourAtFullAlpha) {
    auto& h = Handler();
    TapPopGamePathFollower& f = Follower(h, 2);
    f.OnTap(f._spriteRenderer);
    // Set 2 has the bytes (0, 0, 255, 10): the colour is scaled to 0..1 and the alpha is replaced
    // by 1.
    EXPECT_EQ(glm::vec4(0, 0, 1, 1), sparkle_->startColor);
    // Compared before any frame runs, as the follower would otherwise have moved on along its
    // path.
    EXPECT_EQ(f._spriteRenderer->GetTransform().Position(), sparkle_->GetTransform().Position());
    // A second food from the same handler, in another set, shows that the one shared sparkle is
    // recoloured on each tap.
    TapPopGamePathFollower& g = Follower(h, 1);
    g.OnTap(g._spriteRenderer);
    EXPECT_EQ(glm::vec4(0, 1, 0, 1), sparkle_->startColor);
}

TEST_F(TapPop, WithNoOverlayATapSparklesButKeepsThePicture) {
    auto& h = Handler();
    TapPopGamePathFollower& f = Follower(h, 0);
    f._fadeSpriteRenderer = nullptr;
    f.OnTap(f._spriteRenderer);
    EXPECT_EQ(sets_[0].sprites.front(), f._spriteRenderer->sprite);
    EXPECT_NE(std::string::npos, log_.find("Error: fadeSprite renderer is missing"));
    // The tap is given up before the picture changes, so the event is not raised either.
    EXPECT_EQ(0, taps_);
}

}  // namespace
}  // namespace tappoptest
}  // namespace kittest
