// The dance cards: the dancer's move swapped in over its own controller however often it is tapped, fixed cards
// that come back with a move, drifting cards that go past their line and a set of cards that grows, and the hooks
// for trying the game out.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "games/Families.h"
#include "games/dance/ChangeAnimationClip.h"
#include "games/dance/DanceMoveImage.h"
#include "games/dance/InputHandler.h"
#include "games/dance/Spawner.h"
#include "games/dance/TestScript.h"

namespace kittest {
namespace dancetest {
namespace {

using namespace TapOnAnimation;

// Two calls with the same name give two different clips. The tests compare clips by pointer, so
// they tell which clip object was passed on, not which name.
std::shared_ptr<engine::Clip> MakeClip(const std::string& name) {
    auto clip = std::make_shared<engine::Clip>();
    clip->name = name;
    clip->length = 0.5f;
    return clip;
}

// The helpers build on each other: MakeCardTemplate gives the hidden card that MakeSpawner copies
// from, and Shown reads the spawner's pool. MakeDancer loads the dancer and is needed before
// anything that taps a card or changes the dancer's clip.
class Dance : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        games::dance::Register();
    }

    /// A dancer idling in "Idle" whose "Move" (the second clip) starts on "MakeMove" from any state.
    engine::Animator& MakeDancer() {
        File("d/idle.clip.yaml", "length: 1\nloop: true\n");
        File("d/sway.clip.yaml", "length: 0.5\n");
        // The order of the states matters to the tests: "Idle" is states[0] and "Move" is
        // states[1], and the tests look the swapped clip up by those indexes.
        File("d/pig.anim.yaml", R"(
parameters: [{name: MakeMove, type: trigger}]
default: Idle
states: [{name: Idle, clip: d/idle}, {name: Move, clip: d/sway}]
transitions: [{from: Any, to: Move, conditions: [{param: MakeMove}]}, {from: Move, to: Idle, exitTime: 1}]
)");
        File("d/Floor.scene.yaml", R"(
name: Floor
children:
  - name: Pig
    components: {Animator: {controller: d/pig}, TapOnAnimation.ChangeAnimationClip: {animator: Pig}}
)");
        engine::animation::AddAssetKinds(Content());
        std::string error;
        EXPECT_TRUE(world_->LoadSceneNow("Floor", engine::LoadMode::Additive, &error)) << error << log_;
        Frames(1);
        auto& animator = *world_->Find("Pig")->GetComponent<engine::Animator>();
        // Taken before any tap, while the animator still has the controller from its file. Taken
        // later, it could be an override, and the comparisons with it would prove nothing.
        base_ = animator.controller;
        return animator;
    }

    /// A hidden card: a picture, a collider and the card's parts, moving as `direction` says.
    engine::Object& MakeCardTemplate(Direction direction = Direction::Upward, float line = 5) {
        engine::Object& card = world_->CreateObject("Card");
        // Hidden before its parts go on, so the template itself is never on show. The spawner's
        // copies are what the tests look at.
        card.SetActive(false);
        card.AddComponent<engine::SpriteRenderer>();
        card.AddComponent<engine::physics2d::BoxCollider2D>().size = {1, 1};
        auto& image = card.AddComponent<DanceMoveImage>();
        image._directionToMove = direction;
        // In spite of the field's name this is a coordinate, not a length travelled: a card rising
        // from -4 with the line at 5 covers 9 units before it goes.
        image._disableAfterDistance = line;
        card.AddComponent<InputHandler>();
        return card;
    }

    // Fills in the type, the template and the moves, then runs one frame so that the spawner has
    // started. Positions and delays are left to the test, which sets them before OnGameStart.
    Spawner& MakeSpawner(engine::Object& card, Spawner::SpawnerType type) {
        engine::Object& o = world_->CreateObject("Cards");
        auto& spawner = o.AddComponent<Spawner>();
        spawner.TypeOfSpawner = type;
        spawner._spawnerObject = engine::Handle<engine::Object>(card);
        // Two moves, each with a sprite of its own, so a card's sprite can be matched to the clip
        // it was given.
        for (const char* name : {"spin", "hop"})
            spawner.danceMove.push_back({MakeClip(name), std::make_shared<engine::Sprite>()});
        Frames(1);
        return spawner;
    }

    // The cards come in pool order, which lets a test pair the first shown card with the first
    // fixed position. Handles whose object is gone are passed over.
    std::vector<engine::Object*> Shown(Spawner& spawner) const {
        std::vector<engine::Object*> shown;
        for (const auto& card : spawner.PooledObjects())
            if (card && card->ActiveSelf()) shown.push_back(card.TryGet());
        return shown;
    }

    // Empty until MakeDancer has run.
    std::shared_ptr<const engine::Controller> base_;
    int pressed_ = 0;
};

// If an override were laid over the one before, its base would be that override and the chain
// would grow by one with each of the twelve taps. Comparing the base with base_ after every tap
// catches this at the second tap.
TEST_F(Dance, EveryTapLaysOneOverrideOverTheDancersOwnControllerAndStartsTheMove) {
    engine::Animator& animator = MakeDancer();
    std::shared_ptr<const engine::Clip> last;
    for (int tap = 0; tap < 12; ++tap) {
        last = MakeClip("move " + std::to_string(tap));
        ChangeAnimationClip::Instance()->ChangeClip(last);
        Frames(2);
        ASSERT_TRUE(animator.controller->base) << "an override";
        EXPECT_EQ(base_, animator.controller->base) << "over the dancer's own controller, not the last override";
    }
    // Read two frames after the last tap, well inside the half-second move, so the dancer has not
    // gone back to "Idle" yet.
    EXPECT_EQ("Move", animator.GetCurrentState().name);
    EXPECT_EQ(last, animator.controller->states[1].clip);
    EXPECT_EQ(base_->states[0].clip, animator.controller->states[0].clip) << "the idle stays";
}

// The dancer is made first because the tap on the card has to reach its animator. Two positions
// must give exactly two shown cards, the rest of the pool staying hidden.
TEST_F(Dance, AFixedCardTappedComesBackAtItsPlaceWithAMoveAndOnlyInThatMode) {
    MakeDancer();
    engine::Object& card = MakeCardTemplate();
    Spawner& spawner = MakeSpawner(card, Spawner::SpawnerType::FixedPosition);
    spawner.FixedPositions = {{-3, 0, 0}, {3, 0, 0}};
    spawner.OnGameStart();
    Frames(1);
    auto shown = Shown(spawner);
    ASSERT_EQ(2u, shown.size());
    engine::Object& left = *shown[0];
    EXPECT_EQ(glm::vec3(-3, 0, 0), left.GetTransform().Position());
    auto* input = left.GetComponent<InputHandler>();
    ASSERT_TRUE(input->animationClip);
    // Which move a card gets is not fixed, so the test finds the entry from the clip and then asks
    // for the sprite of that same entry.
    const auto& chosen =
        input->animationClip == spawner.danceMove[0].DanceAnimation ? spawner.danceMove[0] : spawner.danceMove[1];
    EXPECT_EQ(chosen.DanceSprite, left.GetComponent<engine::SpriteRenderer>()->sprite) << "the card shows its move";

    // Tapped, it dances its move; the scene hides it and asks for it back.
    const auto move = input->animationClip;
    // The card asks for its return while it is still active and is hidden right after, so the wait
    // of half a second has to go on while the card is inactive.
    input->PointerDownEvent.AddListener([this, &left, input] {
        ++pressed_;
        input->FixedPositionSpawner(0.5f);
        left.SetActive(false);
    });
    // The card at -3 has a collider one unit wide, from -3.5 to -2.5, so this press cannot touch
    // the other card at 3.
    Press({-3, 0, 0});
    Release();
    EXPECT_EQ(1, pressed_);
    Frames(2);
    EXPECT_EQ(move, world_->Find("Pig")->GetComponent<engine::Animator>()->controller->states[1].clip);
    EXPECT_FALSE(left.ActiveSelf());
    // Moved far off while hidden. Without this the position check below would pass even if nobody
    // put the card back.
    left.GetTransform().SetPosition({0, 40, 0});
    Seconds(0.6);
    EXPECT_TRUE(left.ActiveSelf());
    EXPECT_EQ(glm::vec3(-3, 0, 0), left.GetTransform().Position()) << "back at its own place";
    EXPECT_FALSE(left.GetComponent<DanceMoveImage>()->IsMoving());

    // In a drifting mode the same call brings nothing back.
    spawner.TypeOfSpawner = Spawner::SpawnerType::Normal;
    // The wait of 0.5 s is five times the delay asked for, so a card that was going to return
    // would have done so.
    left.SetActive(false);
    input->FixedPositionSpawner(0.1f);
    Seconds(0.5);
    EXPECT_FALSE(left.ActiveSelf());
}

TEST_F(Dance, DriftingCardsGoPastTheirLineAndTheSetGrowsWhenAllAreOut) {
    engine::Object& card = MakeCardTemplate(Direction::Upward, 5);
    Spawner& spawner = MakeSpawner(card, Spawner::SpawnerType::Normal);
    spawner._spawnPositions = {{0, -4, 0}};
    // Equal limits take the chance out of the delay, which the counts below depend on.
    spawner._minSpawnDelay = spawner._maxSpawnDelay = 0.25f;
    spawner.OnGameStart();
    EXPECT_EQ(5u, spawner.PooledObjects().size());
    // Rising at 2 a second from -4, a card passes 5 after 4.5 s: until then every spawn takes a card of its own.
    Seconds(1.4);
    // With one spawn at the start and one every 0.25 s after it, the sixth comes at 1.25 s and the
    // seventh at 1.5 s, so 1.4 s lies between them.
    EXPECT_EQ(6u, spawner.PooledObjects().size()) << "a sixth card for the sixth spawn";
    Seconds(4);
    for (engine::Object* shown : Shown(spawner)) EXPECT_LE(shown->GetTransform().Position().y, 5.f);
    // Now 5.4 s in, the first cards have passed the line and are free again. A card is out for 4.5
    // s, about 18 spawns, and the pool need not grow beyond that.
    const size_t grown = spawner.PooledObjects().size();
    Seconds(2);
    EXPECT_EQ(grown, spawner.PooledObjects().size()) << "once cards go past the line, they come round again";
    spawner.StopSpawning();
    // Longer than the 4.5 s a card needs, so even one spawned just before the stop has gone by.
    Seconds(5);
    EXPECT_TRUE(Shown(spawner).empty()) << "every card went past the line";

    // Spread from near a spawn point across the cards' way; the other coordinates come out doubled.
    spawner._spawnPositions = {{1, -4, 0}};
    spawner._radiusToSpawnRandom = 2;
    // The x is random, so it is drawn twenty times: around 1 with a radius of 2 it stays from -1
    // to 3. The y is -4 doubled, -8, and the z stays 0.
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 p = spawner.RandomSpawning();
        EXPECT_GE(p.x, -1.f);
        EXPECT_LE(p.x, 3.f);
        EXPECT_EQ(-8.f, p.y);
        EXPECT_EQ(0.f, p.z);
    }
}

TEST_F(Dance, TheTestHooksSwitchTheModeAndStartTheSceneAfresh) {
    File("d/Dance.scene.yaml",
         "name: Dance\nchildren:\n  - {name: Hooks, components: {TapOnAnimation.TestScript: {}}}\n"
         "  - {name: Cards, components: {TapOnAnimation.Spawner: {}}}\n");
    Content();
    ASSERT_TRUE(world_->LoadSceneNow("Dance", engine::LoadMode::Single));
    Frames(1);
    auto* hooks = world_->Find("Hooks")->GetComponent<TestScript>();
    hooks->SetType(2);
    EXPECT_EQ(Spawner::SpawnerType::FixedPosition, Spawner::Instance()->TypeOfSpawner);
    // The id is kept as a value because the object goes with the old scene. Both copies are called
    // "Hooks", so only the id tells them apart.
    const auto before = world_->Find("Hooks")->Id();
    hooks->RestartGame();
    Frames(2);
    ASSERT_TRUE(world_->Find("Hooks"));
    EXPECT_NE(before, world_->Find("Hooks")->Id()) << "a new copy of the scene";
    // The spawner is asked for again, since the old one went with its scene. The new one has the
    // default mode, so the switch made by SetType does not outlast a restart.
    EXPECT_EQ(Spawner::SpawnerType::Normal, Spawner::Instance()->TypeOfSpawner);
}

}  // namespace
}  // namespace dancetest
}  // namespace kittest
