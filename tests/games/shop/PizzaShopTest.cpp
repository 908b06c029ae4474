// The pizza shop's games on their own: the order kept per category, the pictures of the ordered pizza, and the sauce
// game's spoon, progress colliders and bar.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "../../engine/EngineFixture.h"
#include "BexaBase/Core/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/shop/PizzaOrder.h"
#include "games/shop/SauceGame.h"
#include "platform/Settings.h"

namespace {

using engine::Object;
using Tobrel::PizzaGameManager;

class ShopParts : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::recipe::Register();
        games::bakery::Register();
        games::shop::Register();
        engine::animation::AddAssetKinds(Content());
        world_->AddStage(engine::Stage::Input, [] { engine::Input::Instance().BeginFrame(); });
        engine::Input::Instance().Reset();
        platform::Settings::Open(folder_);
        SelectionScenePreference::CategoryData.reset();
        Object& camera = world_->CreateObject("Main Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>().orthographicSize = 5.76f;
    }
    void TearDown() override {
        engine::Input::Instance().Reset();
        SelectionScenePreference::CategoryData.reset();
        platform::Settings::Instance() = platform::Settings();
        EngineFixture::TearDown();
    }
    static glm::vec2 Screen(glm::vec2 world) { return engine::Camera::Main()->WorldToScreen({world, 0}); }
    void Press(glm::vec2 world) {
        engine::Input::Instance().Press(0, Screen(world));
        Frames(1);
    }
    void MoveTo(glm::vec2 world) {
        engine::Input::Instance().Move(0, Screen(world));
        Frames(1);
    }
    void Lift(glm::vec2 world) {
        engine::Input::Instance().Release(0, Screen(world));
        Frames(2);
    }
    static std::string StoredFile(const std::filesystem::path& folder) {
        std::ifstream in(folder / platform::Settings::kFileName);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
};

TEST_F(ShopParts, TheOrderIsKeptPerCategoryAndSavedAtOnce) {
    Object& o = world_->CreateObject("Selector");
    auto& selector = o.AddComponent<_Tobrel::Scripts::RandomPizzaSelector>();
    // No category chosen: the order is stored under the default key, on disk at once.
    selector.SetPizza(3);
    EXPECT_NE(std::string::npos, StoredFile(folder_).find("\"SelectedPizza_Default\"")) << StoredFile(folder_);
    EXPECT_EQ(selector.randomInt, platform::Settings::Instance().GetInt("SelectedPizza_Default", -1));

    // A category with no name counts as none.
    SelectionScenePreference::Ensure().categoryName = "";
    EXPECT_EQ(selector.randomInt, PizzaGameManager::SelectedPizza());

    // The shop's category keeps its own order; every draw is one of the three kinds, and all three come up.
    SelectionScenePreference::Ensure().categoryName = "OrderPizza";
    EXPECT_EQ(0, PizzaGameManager::SelectedPizza()) << "nothing drawn yet for this category";
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        selector.SetPizza(3);
        drawn.insert(selector.randomInt);
        EXPECT_EQ(selector.randomInt, platform::Settings::Instance().GetInt("SelectedPizza_OrderPizza", -1));
    }
    EXPECT_EQ((std::set<int>{0, 1, 2}), drawn);

    // The next game of the category is told the kind when it first runs.
    const int ordered = selector.randomInt;
    Object& next = world_->CreateObject("Next Game");
    auto& manager = next.AddComponent<PizzaGameManager>();
    std::vector<int> told;
    manager.OnInitialize.AddListener([&](int kind) { told.push_back(kind); });
    Frames(2);
    EXPECT_EQ(std::vector<int>{ordered}, told);

    // So is a later launch of the app, from the stored file.
    platform::Settings::Open(folder_);
    EXPECT_EQ(ordered, PizzaGameManager::SelectedPizza());
}

TEST_F(ShopParts, OnlyTheOrderedPizzasPicturesAreSwitchedOn) {
    Object& root = world_->CreateObject("Pizza");
    auto& manager = root.AddComponent<PizzaGameManager>();
    std::vector<engine::SpriteRenderer*> renderers;
    for (int kind = 0; kind < 3; ++kind) {
        PizzaGameManager::PizzaSpriteRenderers group;
        for (int i = 0; i < 2; ++i) {
            auto& r = world_->CreateObject("Topping", &root.GetTransform()).AddComponent<engine::SpriteRenderer>();
            group.SpriteRenderers.emplace_back(&r);
            renderers.push_back(&r);
        }
        manager._pizzaSpriteRenderersArray.push_back(group);
    }
    auto shown = [&] {
        std::string s;
        for (auto* r : renderers) s += r->Enabled() ? '1' : '0';
        return s;
    };
    PizzaGameManager::SetSelectedPizza(1);
    manager.DisableSprites();
    EXPECT_EQ("000000", shown());
    manager.EnableSprites();
    EXPECT_EQ("001100", shown());
    // Enabling leaves the other groups as they are.
    PizzaGameManager::SetSelectedPizza(2);
    manager.EnableSprites();
    EXPECT_EQ("001111", shown());
    // A stored kind with no pictures shows nothing more and says so.
    manager.DisableSprites();
    PizzaGameManager::SetSelectedPizza(3);
    manager.EnableSprites();
    EXPECT_EQ("000000", shown());
    EXPECT_NE(std::string::npos, log_.find("no pictures for pizza 3")) << log_;
}

/// The sauce game as the shop has it, with progress colliders placed by each test.
class SauceParts : public ShopParts {
protected:
    void SetUp() override {
        ShopParts::SetUp();
        File("t/fill.clip.yaml",
             "length: 1\ncurves:\n  - {path: Fill, property: localScale.x, keys: [[0, 0], [1, 1]]}\n");
        File("t/bar.anim.yaml", "default: Empty\nstates:\n  - {name: Empty}\n  - {name: Fill, clip: t/fill}\n");
        File("t/spoon.anim.yaml", "default: Idle\nstates:\n  - {name: Idle}\n  - {name: Spread}\n");
        File("t/sauce.yaml", R"(name: Sauce
components:
  Tobrel.SauceGame:
    _colliderParent: Spots
    _sauce: Sauce Layer
    _spoon: Spoon
    _spoonIdleState: Idle
    _spoonPouringState: Spread
    _progressBarAnimator: Bar
    _progressBarAnimationState: Fill
children:
  - name: Spots
  - {name: Sauce Layer, components: {SpriteRenderer: {color: [1, 1, 1, 0]}}}
  - name: Spoon
    position: [2, -3, 0]
    children:
      - {name: Pivot, components: {Animator: {controller: t/spoon}}}
  - name: Bar
    components: {Animator: {controller: t/bar}}
    children:
      - {name: Fill, scale: [0, 1, 1]}
)");
        root_ = &world_->Instantiate(Content().Template("t/sauce"));
        game_ = root_->GetComponent<Tobrel::SauceGame>();
        game_->OnPointerDown.AddListener([this] { ++downs_; });
        game_->OnPointerUp.AddListener([this] { ++ups_; });
        game_->OnGameComplete.AddListener([this] { ++completes_; });
    }
    /// A progress collider at a world point, before the game starts.
    void Spot(glm::vec2 at, float radius = 0.3f) {
        Object& spot = world_->CreateObject("Spot", &root_->Find("Spots")->GetTransform());
        spot.GetTransform().SetPosition({at, -0.5f});
        spot.AddComponent<engine::physics2d::CircleCollider2D>().radius = radius;
    }
    static constexpr glm::vec3 kRest{2, -3, 0};  // where the spoon stands in the step
    glm::vec3 SpoonAt() const { return root_->Find("Spoon")->GetTransform().Position(); }
    engine::StateInfo Bar() const { return root_->Find("Bar")->GetComponent<engine::Animator>()->GetCurrentState(0); }
    std::string SpoonState() const {
        return root_->Find("Spoon/Pivot")->GetComponent<engine::Animator>()->GetCurrentState(0).name;
    }

    Object* root_ = nullptr;
    Tobrel::SauceGame* game_ = nullptr;
    int downs_ = 0, ups_ = 0, completes_ = 0;
};

TEST_F(SauceParts, TheSpoonStaysInsideThePizzaYetSpotsOutsideAreStillSpread) {
    // The pizza's area excludes its bounds.
    struct Area {
        glm::vec2 at;
        bool inside;
    };
    for (const Area a : {Area{{3.5f, 0}, false}, Area{{-4.5f, 0}, false}, Area{{0, 2.5f}, false},
                         Area{{0, -4.5f}, false}, Area{{std::nextafter(3.5f, 0.f), 0}, true},
                         Area{{std::nextafter(-4.5f, 0.f), std::nextafter(2.5f, 0.f)}, true}})
        EXPECT_EQ(a.inside, Tobrel::SauceGame::InPizzaArea(a.at)) << a.at.x << "," << a.at.y;

    // By touch, a hair beyond a bound (a touch on it lands either side of it once it has been through the screen).
    constexpr float kHair = 1e-3f;
    Spot({3.5f + kHair, 0});
    Spot({-2, -2});
    Frames(1);
    ASSERT_EQ(2u, game_->Progress().colliders.size());
    struct Case {
        glm::vec2 at;
        bool moves;
    };
    for (const Case c : {Case{{3.5f + kHair, 0}, false}, Case{{-4.5f - kHair, -1}, false},
                         Case{{0, 2.5f + kHair}, false}, Case{{0, -4.5f - kHair}, false},
                         Case{{3.5f - kHair, 2.5f - kHair}, true}, Case{{-4.5f + kHair, -4.5f + kHair}, true}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        const int before = downs_;
        Press(c.at);
        if (c.moves) {
            EXPECT_NEAR(c.at.x, SpoonAt().x, 1e-3f);
            EXPECT_NEAR(c.at.y, SpoonAt().y, 1e-3f);
            EXPECT_FLOAT_EQ(-1, SpoonAt().z);
            EXPECT_EQ(before + 1, downs_);
        } else {
            EXPECT_NEAR(0, glm::distance(glm::vec2(kRest), glm::vec2(SpoonAt())), 1e-3f) << "the spoon moved";
            EXPECT_EQ(before, downs_);
        }
        Lift(c.at);
        Frames(40);  // the spoon glides home
    }
    // The spot beyond the bound was spread all the same, by the first touch.
    EXPECT_EQ(1u, game_->Progress().colliders.size());
    EXPECT_EQ(0, completes_);
}

TEST_F(SauceParts, TheBarFollowsTheShareSpreadAndTheLastSpotEndsTheGameOnce) {
    for (int i = 0; i < 20; ++i) Spot({-3.5f + 0.35f * float(i), -1}, 0.15f);
    Frames(1);
    EXPECT_FLOAT_EQ(20, game_->_colliderCount);
    // One stroke over the first five spots, with a lift in the middle of it.
    Press({-3.5f, -1});
    MoveTo({-3.15f, -1});
    Lift({-3.15f, -1});
    EXPECT_EQ(1, ups_);
    EXPECT_EQ("Idle", SpoonState());
    Press({-2.8f, -1});
    EXPECT_EQ("Spread", SpoonState());
    MoveTo({-2.45f, -1});
    MoveTo({-2.1f, -1});
    Frames(1);
    EXPECT_EQ(15u, game_->Progress().colliders.size());
    EXPECT_EQ("Fill", Bar().name);
    EXPECT_NEAR(0.25f, Bar().normalizedTime, 1e-4f);
    EXPECT_NEAR(0.25f, root_->Find("Bar/Fill")->GetTransform().LocalScale().x, 1e-3f);
    Lift({-2.1f, -1});
    // The spoon glides back to where it rested as the step began when the finger lifts.
    Frames(40);
    EXPECT_NEAR(0, glm::distance(kRest, SpoonAt()), 1e-3f);

    // The rest in one slow stroke; the game ends once, the sauce comes in, the spoon and bar go.
    Press({-1.75f, -1});
    for (int i = 5; i < 20; ++i) MoveTo({-3.5f + 0.35f * float(i), -1});
    EXPECT_EQ(1, completes_);
    EXPECT_FALSE(root_->Find("Spoon")->ActiveSelf());
    EXPECT_FALSE(root_->Find("Bar")->ActiveSelf());
    Frames(70);
    EXPECT_FLOAT_EQ(1, root_->Find("Sauce Layer")->GetComponent<engine::SpriteRenderer>()->color.a);
    // Done is done: more touches still press and lift, but never end it again.
    const int downs = downs_;
    Lift({0, -1});
    Press({0, -1});
    Lift({0, -1});
    EXPECT_EQ(downs + 1, downs_);
    EXPECT_EQ(1, completes_);
}

TEST_F(SauceParts, TheSpoonLaysSauceOnlyWhereItStaysOnThePizza) {
    // Sauce lies within 2 of the layer's middle at (1, -1); a dab is up to 1 across and drifts up to 0.2 in its
    // life, so the spoon lays it within 1.3 of the middle.
    root_->Find("Sauce Layer")->GetTransform().SetPosition({1, -1, 0});
    Object& splash = world_->CreateObject("Splash", &root_->Find("Spoon")->GetTransform());
    auto& dabs = splash.AddComponent<engine::ParticleSystem>();
    dabs.Clear();  // it plays once made
    dabs.rate = 60;
    dabs.startSize = {0.6f, 1};
    dabs.speed = {0, 0.05f};
    dabs.lifetime = {3, 4};
    game_->_sauceSplash = engine::Handle<engine::ParticleSystem>(dabs);
    game_->_sauceRadius = 2;
    Spot({-4, 2});  // keeps the game going
    Frames(1);

    EXPECT_TRUE(Tobrel::SauceGame::StaysOnSauce({2.29f, -1}, {1, -1}, 2, dabs));
    EXPECT_FALSE(Tobrel::SauceGame::StaysOnSauce({2.31f, -1}, {1, -1}, 2, dabs));

    // Pressed over the rim, then moved in and out again: sauce comes only while the spoon is well inside.
    Press({1, 1.5f});
    Frames(10);
    EXPECT_EQ("Spread", SpoonState()) << "the spoon spreads all the same";
    EXPECT_EQ(0, dabs.Count());
    MoveTo({1.5f, -1});
    Frames(10);
    const int laid = dabs.Count();
    EXPECT_GT(laid, 0);
    MoveTo({3, -1});
    Frames(10);
    EXPECT_EQ(laid, dabs.Count()) << "no sauce beyond the pizza";
    MoveTo({0.5f, -1.5f});
    Frames(10);
    EXPECT_GT(dabs.Count(), laid);
    Lift({0.5f, -1.5f});
    const int lifted = dabs.Count();
    Frames(10);
    EXPECT_EQ(lifted, dabs.Count()) << "none once the finger is up";
}

TEST_F(SauceParts, ASpotWithoutAColliderKeepsTheGameFromEnding) {
    Spot({-1, -1});
    world_->CreateObject("Bare", &root_->Find("Spots")->GetTransform());
    Frames(1);
    Press({-1, -1});
    Lift({-1, -1});
    EXPECT_EQ(1u, game_->Progress().colliders.size());
    EXPECT_NEAR(0.5f, Bar().normalizedTime, 1e-4f);
    EXPECT_EQ(0, completes_);
}

}  // namespace
