// The pizza shop's cheese game on a real decoration spawner: the grater follows the drags the spawner passes on,
// each progress collider it meets is taken and stamped with cheese, and the last one pops the done button up.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/animation/Animator.h"
#include "games/shop/CheeseGame.h"

namespace cheesetest {
namespace cheesegametest {
namespace {

using Bakery::DecorationSpawner;
using BexaBase::Core::GameTemplates::Coloring::PaintBoard;

std::shared_ptr<engine::Sprite> Solid(const std::string& name, int w, int h, uint8_t alpha) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = engine::gfx::Texture::FromPixels(w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, alpha));
    return sprite;
}

class CheeseParts : public kittest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        engine::animation::AddAssetKinds(Content());
        File("t/fill.clip.yaml",
             "length: 1\ncurves:\n  - {path: Fill, property: localScale.x, keys: [[0, 0], [1, 1]]}\n");
        File("t/bar.anim.yaml", "default: Empty\nstates:\n  - {name: Empty}\n  - {name: Fill, clip: t/fill}\n");
        File("t/bar.yaml", "name: Bar\ncomponents: {Animator: {controller: t/bar}}\nchildren:\n  - {name: Fill}\n");

        // An 8 x 4 clear surface at the origin, four progress spots along its middle in front of it.
        spawner_ = &Make<DecorationSpawner>("Surface", {0, 0, 0},
                                            [](DecorationSpawner& s) {
                                                s.GetObject().GetComponent<engine::SpriteRenderer>()->sprite =
                                                    Solid("clear", 800, 400, 0);
                                                s.GetObject().AddComponent<PaintBoard>();
                                            },
                                            {8, 4});
        spawner_->BeforeSpawnEvent.AddListener([this] { ++stamps_; });
        engine::Object& spots = world_->CreateObject("Spots");
        for (float x : {-3.f, -1.5f, 0.f, 1.5f}) {
            engine::Object& spot = world_->CreateObject("Spot", &spots.GetTransform());
            spot.GetTransform().SetPosition({x, 0, -0.5f});
            spot.AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.45f;
        }
        grater_ = &world_->CreateObject("Grater");
        grater_->GetTransform().SetPosition(Tobrel::CheeseGame::kRestPosition);
        hand_ = &world_->CreateObject("Hand");
        button_ = &world_->CreateObject("Done");
        button_->GetTransform().SetLocalScale(glm::vec3(0));
        bar_ = &world_->Instantiate(Content().Template("t/bar"));

        engine::Object& root = world_->CreateObject("Cheese");
        root.SetActive(false);
        game_ = &root.AddComponent<Tobrel::CheeseGame>();
        game_->_grater = grater_;
        game_->_cheeseSprites = {Solid("shred", 20, 20, 255)};
        game_->_decorationSpawner = spawner_;
        game_->_colliderParent = &spots;
        game_->_hand = hand_;
        game_->_completeButton = &button_->GetTransform();
        game_->_progressBarAnimator = bar_->GetComponent<engine::Animator>();
        game_->_progressBarAnimationState = "Fill";
        root.SetActive(true);
        Frames(2);
    }
    glm::vec2 GraterAt() const { return glm::vec2(grater_->GetTransform().Position()); }
    float Bar() const { return bar_->GetComponent<engine::Animator>()->GetCurrentState(0).normalizedTime; }
    size_t Left() const { return game_->Progress().colliders.size(); }

    DecorationSpawner* spawner_ = nullptr;
    Tobrel::CheeseGame* game_ = nullptr;
    engine::Object *grater_ = nullptr, *hand_ = nullptr, *button_ = nullptr, *bar_ = nullptr;
    int stamps_ = 0;
};

TEST_F(CheeseParts, TheGraterGratesWhereTheSpawnerDragsAndTheLastSpotPopsTheDoneButton) {
    ASSERT_EQ(1u, spawner_->_decorationSprites.size()) << "the spawner drops cheese once the painting is ready";
    EXPECT_EQ("shred", spawner_->_decorationSprites[0]->name);
    EXPECT_FLOAT_EQ(0, bar_->GetComponent<engine::Animator>()->speed) << "only the game moves the bar";

    Press({-3, 0, 0});
    EXPECT_FALSE(hand_->ActiveSelf()) << "the hint goes at the first touch";
    Seconds(0.3);
    EXPECT_NEAR(0, glm::distance(glm::vec2(-3, 0), GraterAt()), 1e-3f) << "the grater comes to the finger";

    // The first drag takes the spot under it and leaves cheese there at once.
    MoveTo({-2.8f, 0, 0}, 1);
    Frames(1);
    EXPECT_EQ(3u, Left());
    EXPECT_NEAR(0.25f, Bar(), 1e-4f);
    EXPECT_EQ(1, stamps_) << "the spot taken no longer hides the surface from the stamp";
    MoveTo({-1.5f, 0, 0}, 1);
    Frames(1);
    EXPECT_EQ(2u, Left());
    EXPECT_NEAR(0.5f, Bar(), 1e-4f);
    EXPECT_EQ(2, stamps_);
    Seconds(0.3);
    EXPECT_NEAR(0, glm::distance(glm::vec2(-1.5f, 0), GraterAt()), 1e-3f);

    // Lifted: the grater goes back to rest.
    Release();
    Seconds(0.6);
    EXPECT_NEAR(0, glm::distance(glm::vec2(Tobrel::CheeseGame::kRestPosition), GraterAt()), 1e-3f);
    EXPECT_FLOAT_EQ(0, button_->GetTransform().LocalScale().x);

    // The last two spots; the done button pops up, over its size and back.
    Press({0, 0, 0});
    MoveTo({0.2f, 0, 0}, 1);
    MoveTo({1.5f, 0, 0}, 1);
    Frames(1);
    EXPECT_EQ(0u, Left());
    Seconds(0.3);
    EXPECT_GT(button_->GetTransform().LocalScale().x, 1.f) << "an out-back pop";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(1, button_->GetTransform().LocalScale().x);
    Release();
}

TEST_F(CheeseParts, ASlowDragLeavesTheGraterBehindUntilTheSpawnerPassesTheNextDrag) {
    Press({-3, 0, 0});
    MoveTo({-2.8f, 0, 0}, 1);
    Seconds(0.3);
    ASSERT_EQ(1, stamps_);
    // Creeping on within a unit of the stamp, inside a second of it: the spawner holds the drags back.
    MoveTo({-2.5f, 0, 0}, 6);
    Seconds(0.3);
    EXPECT_NEAR(-2.8f, GraterAt().x, 1e-3f) << "the grater does not follow a slow drag";
    // A second later the next drag gets through, and the grater catches up.
    Seconds(0.5);
    MoveTo({-2.4f, 0, 0}, 1);
    Seconds(0.3);
    EXPECT_NEAR(-2.4f, GraterAt().x, 1e-3f);
    EXPECT_EQ(2, stamps_);
    Release();
}

}  // namespace
}  // namespace cheesegametest
}  // namespace cheesetest
