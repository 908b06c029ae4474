// The scratch game: the finger takes the scratch dots it passes over and a food is found with its last one, the tap
// hint goes to the last food found in the first set only, a tap (and only a tap, once) takes a food away, every set
// counts against the first one's size, and the pictures, tints and decorations come in turn.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "engine/scene/Object.h"
#include "games/Families.h"
#include "games/minigames/ScratchSceneObject.h"
#include "games/minigames/ScratchingGameManager.h"

namespace kittest {
namespace scratchfoodtest {
namespace {

using BexaBase::GameUtils::Counter;
using MiniGames::ScratchingGameManager;
using MiniGames::ScratchSceneObject;

class ScratchFood : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::PathTapping::Register();  // the family builds on the tapping template
        games::minigames::Register();
    }

    /// A food template, kept in an inactive holder: a square with two scratch dots side by side, nearer the camera.
    engine::Object& Food() {
        engine::Object& templates = world_->CreateObject("Templates");
        templates.SetActive(false);
        engine::Object& o = world_->CreateObject("Food", &templates.GetTransform());
        o.SetActive(false);
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = square_;
        sprite.raycastTarget = false;
        o.AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.6f;
        engine::Object& dots = world_->CreateObject("Dots", &o.GetTransform());
        dots.GetTransform().SetLocalPosition({0, 0, -1});
        for (float x : {-0.3f, 0.3f}) {
            engine::Object& dot = world_->CreateObject("Dot", &dots.GetTransform());
            dot.GetTransform().SetLocalPosition({x, 0, 0});
            dot.AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.25f;
        }
        o.AddComponent<ScratchSceneObject>()._colliderParent = engine::Handle<engine::Transform>(&dots.GetTransform());
        o.SetActive(true);
        return o;
    }
    /// A set of places along y = `y`.
    engine::Transform& Places(const std::string& name, std::vector<float> xs, float y = 0) {
        engine::Object& set = world_->CreateObject(name);
        for (float x : xs) world_->CreateObject("Place", &set.GetTransform()).GetTransform().SetPosition({x, y, 0});
        return set.GetTransform();
    }
    /// The cover over the middle of the screen, with its counters and the manager; a set of two places, then three.
    ScratchingGameManager& Game() {
        engine::Object& o = world_->CreateObject("Cover");
        o.SetActive(false);
        auto& renderer = o.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = square_;
        renderer.size = {10, 6};
        renderer.layer = engine::DrawLayer::Foreground;
        renderer.raycastTarget = false;
        o.AddComponent<engine::physics2d::BoxCollider2D>().size = {10, 6};
        o.AddComponent<BexaBase::GameUtils::SpriteRendererGroup>().populateOnStart = true;
        cover_ = &o.AddComponent<engine::paint::ScratchCover>();
        found_ = &o.AddComponent<Counter>();
        tapped_ = &o.AddComponent<Counter>();
        auto& m = o.AddComponent<ScratchingGameManager>();
        m._bgPaintManager = engine::Handle<engine::paint::ScratchCover>(cover_);
        m._currentFGSprite = engine::Handle<engine::SpriteRenderer>(&renderer);
        m._scratchSceneObjectList.emplace_back(Food());
        m._spawnPoints.emplace_back(Places("Pair", {-2, 2}));
        m._spawnPoints.emplace_back(Places("Three", {-3, 0, 3}, 1.5f));
        engine::Object& hint = world_->CreateObject("Tap Hint");
        auto& hand = hint.AddComponent<BexaBase::GameUtils::HandTutorialHandler>();
        auto& here = world_->CreateObject("Here", &hint.GetTransform()).GetTransform();
        hand.handAnimations.push_back({BexaBase::GameUtils::HandTutorialType::Tap,
                                       engine::Handle<engine::Transform>(&here),
                                       engine::Handle<engine::Transform>(&here), 1});
        m._handTapPointer = engine::Handle<BexaBase::GameUtils::HandTutorialHandler>(&hand);
        hint_ = &hand;
        o.SetActive(true);
        Frames(1);
        return m;
    }
    /// A tap: press and lift at one point.
    void Tap(glm::vec3 world) {
        Press(world);
        Release();
    }
    static glm::vec3 At(const ScratchSceneObject& food, float dx = 0) {
        return food.GetTransform().Position() + glm::vec3(dx, 0, 0);
    }

    engine::paint::ScratchCover* cover_ = nullptr;
    Counter *found_ = nullptr, *tapped_ = nullptr;
    BexaBase::GameUtils::HandTutorialHandler* hint_ = nullptr;
};

TEST_F(ScratchFood, RubbingFindsTheFoodsAndTheirTapsTakeThemAwayOnceSetAfterSet) {
    auto& m = Game();
    m.LoadFruitsScratchingTemplate();
    Frames(1);
    ASSERT_EQ(2u, m.ActiveInstances().size());
    ScratchSceneObject& left = *m.ActiveInstances()[0];
    ScratchSceneObject& right = *m.ActiveInstances()[1];
    EXPECT_EQ(2, m.TotalFoodCount());
    int leftFound = 0;
    left.OnGameComplete.AddListener([&] { ++leftFound; });

    // With the trail off the finger hands nobody its touches.
    m.SetIsTouchTrailOn(false);
    Press(At(left, -0.3f));
    MoveTo(At(left, 0.3f));
    Release();
    EXPECT_EQ(2u, left.RemainingDots());
    m.SetIsTouchTrailOn(true);

    // The first press goes to the cover, and from then on presses reach the foods; a dot goes once, and the food is
    // found with its last.
    Press(At(left, -0.3f));
    Frames(2);
    EXPECT_EQ(1u, left.RemainingDots());
    EXPECT_FALSE(cover_->GetObject().GetComponent<engine::physics2d::Collider2D>()->Enabled());
    MoveTo(At(left, 0.3f));
    Release();
    EXPECT_EQ(0u, left.RemainingDots());
    EXPECT_EQ(2u, right.RemainingDots()) << "another food's dots stay";
    EXPECT_EQ(1, leftFound);
    EXPECT_EQ(1, m.FoodRevealedCount());
    EXPECT_EQ(0, hint_->counter) << "no hint while foods are still hidden";
    EXPECT_GT(cover_->Share(), 0) << "the finger rubbed the cover too";

    // The last food found in the first set shows where to tap.
    Press(At(right, -0.3f));
    MoveTo(At(right, 0.3f));
    Release();
    EXPECT_EQ(2, m.FoodRevealedCount());
    EXPECT_EQ(1, hint_->counter);
    EXPECT_EQ(glm::vec3(2, 0, 0), hint_->GetTransform().Position());

    // A press dragged off is no tap; a tap shrinks the food away.
    Press(At(left));
    MoveTo(At(left, 0.5f));
    Release();
    EXPECT_EQ(0, tapped_->currValue);
    Tap(At(left));
    EXPECT_EQ(1, tapped_->currValue);
    EXPECT_EQ(1u, m.ActiveInstances().size());
    Seconds(0.7);
    EXPECT_EQ(1u, world_->FindComponents<ScratchSceneObject>().size()) << "only the other food is left";

    // The next set is laid on the tapped counter, in the next places, and still counts against the first set's size.
    tapped_->onTargetReached.AddListener([&](int) {
        m.ResetPainterTools();
        m.LoadFruitsScratchingTemplate();
    });
    Tap(At(right));
    Frames(1);
    ASSERT_EQ(3u, m.ActiveInstances().size());
    EXPECT_EQ(0, found_->currValue);
    EXPECT_EQ(0, tapped_->currValue);
    EXPECT_EQ(2, m.TotalFoodCount());
    EXPECT_FALSE(m.IsHandTutorialRequired());
    EXPECT_EQ(0, cover_->Share()) << "a fresh cover";

    // A food tapped while still hidden counts as tapped only, and once: with the trail off its dots stay, and a
    // second tap on one, as it shrinks, reaches it again. None of the later sets shows the tap hint.
    ScratchSceneObject& hidden = *m.ActiveInstances()[0];
    m.SetIsTouchTrailOn(false);
    Tap(At(hidden));
    Tap(At(hidden, 0.3f));
    m.SetIsTouchTrailOn(true);
    EXPECT_EQ(1, tapped_->currValue);
    EXPECT_EQ(0, found_->currValue);
    for (size_t i = 0; i < 2; ++i) {
        ScratchSceneObject& food = *m.ActiveInstances()[i];
        Press(At(food, -0.3f));
        MoveTo(At(food, 0.3f));
        Release();
    }
    EXPECT_EQ(2, found_->currValue);
    EXPECT_EQ(1, hint_->counter);
}

TEST_F(ScratchFood, PicturesTintsAndDecorationsComeInTurnAndTintsAndDecorationsShareOneTurn) {
    auto& m = Game();
    engine::Object& awning = world_->CreateObject("Awning");
    m._adOverlaySprite = engine::Handle<engine::SpriteRenderer>(&awning.AddComponent<engine::SpriteRenderer>());
    auto& board = world_->CreateObject("Board").AddComponent<engine::SpriteRenderer>();
    m._currentBGSprite = engine::Handle<engine::SpriteRenderer>(&board);
    std::vector<engine::Object*> decorations;
    for (int i = 0; i < 3; ++i) {
        decorations.push_back(&world_->CreateObject("Decoration " + std::to_string(i)));
        decorations.back()->SetActive(false);
        m.bgobjects.emplace_back(*decorations.back());
    }
    m._adOverlayColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    auto picture = [](uint8_t v) {
        auto s = std::make_shared<engine::Sprite>();
        s->texture = engine::gfx::Texture::FromPixels(10, 10, std::vector<uint8_t>(400, v));
        return std::shared_ptr<const engine::Sprite>(s);
    };
    m._fgSprites = {picture(100), picture(200)};
    m._bgSprites = {picture(10), picture(20)};
    auto& cover = *cover_->GetObject().GetComponent<engine::SpriteRenderer>();

    // One reset turns the shared counter twice: the tint, then (a moment later) the decoration two on.
    m.ResetPainterTools();
    EXPECT_EQ(glm::vec4(0, 1, 0, 1), m._adOverlaySprite->color);
    EXPECT_EQ(100, cover.sprite->texture->Pixels()[0]) << "the cover is laid afresh from the next picture";
    EXPECT_NE(m._fgSprites[0], cover.sprite);
    EXPECT_FALSE(decorations[2]->ActiveSelf());
    Seconds(0.6);
    EXPECT_TRUE(decorations[2]->ActiveSelf());
    m.ResetPainterTools();
    EXPECT_EQ(glm::vec4(1, 0, 0, 1), m._adOverlaySprite->color);
    Seconds(0.6);
    EXPECT_TRUE(decorations[1]->ActiveSelf());
    m.BgObejctsInActive();
    EXPECT_FALSE(decorations[2]->ActiveSelf());
    m.ResetPainterTools();
    EXPECT_EQ(100, cover.sprite->texture->Pixels()[0]) << "the pictures wrap round";

    m.ChangeBG();
    m.ChangeBG();
    EXPECT_EQ(m._bgSprites[1], board.sprite);
    m.ChangeBG();
    EXPECT_EQ(m._bgSprites[0], board.sprite);
    Seconds(0.6);
}

}  // namespace
}  // namespace scratchfoodtest
}  // namespace kittest
