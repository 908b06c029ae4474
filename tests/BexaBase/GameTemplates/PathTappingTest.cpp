// The tapping game on paths: spawning starts once from the tutorial's end, a tap moves a treat to a picture of the
// next set until its last tap bursts it, and a treat hidden at its path's end comes back as a later spawn.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "BexaBase/GameTemplates/PathTapping/TappingGameHandler.h"
#include "BexaBase/GameTemplates/PathTapping/TappingGamePathFollower.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "engine/path/PathFollower.h"
#include "engine/scene/Object.h"

namespace kittest {
namespace pathtappingtest {
namespace {

using namespace BexaBase::GameTemplates::PathTapping;

class PathTapping : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        // The treat template, out of sight.
        treat_ = &world_->CreateObject("Treat");
        treat_->GetTransform().SetPosition({100, 100, 0});
        treat_->AddComponent<engine::path::PathFollower>();
        auto& picture = world_->CreateObject("Picture", &treat_->GetTransform()).AddComponent<engine::SpriteRenderer>();
        auto& follower = treat_->AddComponent<TappingGamePathFollower>();
        follower.spline =
            engine::Handle<engine::path::PathFollower>(treat_->GetComponent<engine::path::PathFollower>());
        follower.spriteRenderer = engine::Handle<engine::SpriteRenderer>(&picture);
        for (int set = 0; set < 4; ++set) {
            PathFollowGameHandler::SpriteSet s;
            for (int k = 0; k < 2; ++k)
                s.sprites.push_back(Named("set" + std::to_string(set) + "-" + std::to_string(k)));
            sets_.push_back(s);
        }
    }
    std::shared_ptr<const engine::Sprite> Named(const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>(*square_);
        sprite->name = name;
        return sprite;
    }
    /// A handler with one straight path of `length` units across the middle.
    TappingGameHandler& Handler(float length = 30) {
        auto& pathObject = world_->CreateObject("Path");
        auto& path = pathObject.AddComponent<engine::path::Path>();
        path.kind = engine::path::PathKind::Linear;
        path.points = {{-length / 2, 0, 0}, {length / 2, 0, 0}};
        engine::Object& o = world_->CreateObject("Treats");
        o.SetActive(false);
        auto& h = o.AddComponent<TappingGameHandler>();
        h.spawnableObject = engine::Handle<engine::Object>(treat_);
        h.curves = {engine::Handle<engine::path::Path>(&path)};
        h.spriteSets = sets_;
        h.trailGradients = {engine::Gradient::Between({1, 0, 0, 1}, {1, 1, 1, 0})};
        h.onTapOnTheFollower.AddListener([this] { ++taps_; });
        o.SetActive(true);
        Frames(1);
        return h;
    }
    std::vector<TappingGamePathFollower*> Followers(TappingGameHandler& h) {
        std::vector<TappingGamePathFollower*> out;
        for (engine::Object* o : h.GetTransform().ChildObjects())
            if (auto* f = o->GetComponent<TappingGamePathFollower>()) out.push_back(f);
        return out;
    }
    int SetOf(const TappingGameHandler& h, const TappingGamePathFollower& f) {
        return h.GetSpriteIndex(f.spriteRenderer->sprite);
    }

    engine::Object* treat_ = nullptr;
    std::vector<PathFollowGameHandler::SpriteSet> sets_;
    int taps_ = 0;
};

TEST_F(PathTapping, NothingSpawnsBeforeTheTutorialEndsAndTheEndStartsOneSpawnerOnly) {
    auto& h = Handler(200);
    Seconds(3);
    EXPECT_TRUE(Followers(h).empty());
    h.StopTutorialAndStartGame();
    h.StopTutorialAndStartGame();
    Seconds(4.1);  // spawns at 0, 2 and 4 s
    EXPECT_EQ(3u, Followers(h).size());
    h.StartGame();  // a direct start is a second spawner, spawning at once
    Frames(1);
    EXPECT_EQ(4u, Followers(h).size());
}

TEST_F(PathTapping, EachTapGivesTheNextSetAndTheLastTapBurstsTheTreat) {
    auto& h = Handler();
    h.StopTutorialAndStartGame();
    Frames(2);
    auto followers = Followers(h);
    ASSERT_EQ(1u, followers.size());
    TappingGamePathFollower& f = *followers[0];
    const float speed = f.spline->speed;
    EXPECT_GE(speed, PathFollower::kMinSpeed);
    EXPECT_LE(speed, PathFollower::kMaxSpeed);
    const int taps = f.MaxTaps();
    ASSERT_TRUE(taps == 3 || taps == 4);
    engine::Handle<engine::Object> object(&f.GetObject());
    int set = SetOf(h, f);
    ASSERT_GE(set, 0);
    for (int i = 0; i < taps; ++i) {
        f.OnTap(f.spriteRenderer);  // what the treat's tap binding calls
        set = (set + 1) % 4;        // the set after the last is the first
        if (object) {
            EXPECT_EQ(set, SetOf(h, f)) << "tap " << i;
        }
    }
    EXPECT_EQ(taps, taps_);  // the last tap is told too
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(PathTapping, APictureInNoSetMovesToTheFirstSet) {
    auto& h = Handler();
    auto& renderer = world_->CreateObject("Loose").AddComponent<engine::SpriteRenderer>();
    renderer.sprite = Named("stranger");
    h.ChangeTheSprite(engine::Handle<engine::SpriteRenderer>(&renderer));
    EXPECT_EQ(0, h.GetSpriteIndex(renderer.sprite));
    renderer.sprite = sets_[3].sprites[1];
    h.ChangeTheSprite(engine::Handle<engine::SpriteRenderer>(&renderer));
    EXPECT_EQ(0, h.GetSpriteIndex(renderer.sprite));
}

TEST_F(PathTapping, ATreatHiddenAtItsPathsEndComesBackAsALaterOneWithItsTapsCleared) {
    auto& h = Handler(4);  // a short path: every treat reaches its end before the next comes
    h.StopTutorialAndStartGame();
    Frames(2);
    TappingGamePathFollower& first = *Followers(h)[0];
    first.spline->onEnd.AddListener([&first] { first.OnReachedEnd(); });  // as the treat's content binds it
    first.OnTap(first.spriteRenderer);
    ASSERT_EQ(1, first.TapsCount());
    Seconds(1.5);
    EXPECT_FALSE(first.GetObject().ActiveSelf());  // hidden, not destroyed
    Seconds(0.6);                                  // the next spawn, at 2 s
    EXPECT_TRUE(first.GetObject().ActiveSelf());
    EXPECT_EQ(0, first.TapsCount());
    Seconds(30);
    EXPECT_EQ(1u, Followers(h).size());  // one treat, sent out again and again
}

TEST_F(PathTapping, ATreatIsTappedByTouchAndWorksWithoutParticles) {
    auto& h = Handler(200);  // long and slow enough to catch
    h.StopTutorialAndStartGame();
    Frames(2);
    TappingGamePathFollower& f = *Followers(h)[0];
    f.spline->speed = 0.5f;
    f.GetObject().AddComponent<engine::physics2d::CircleCollider2D>().radius = 1;
    auto& tappable = f.GetObject().AddComponent<BexaBase::GameUtils::Tappable>();
    tappable.onTap.AddListener([&f] { f.OnTap(f.spriteRenderer); });
    Press(f.GetTransform().Position());
    Release();
    EXPECT_EQ(1, taps_);
    EXPECT_EQ(1, f.TapsCount());
}

}  // namespace
}  // namespace pathtappingtest
}  // namespace kittest
