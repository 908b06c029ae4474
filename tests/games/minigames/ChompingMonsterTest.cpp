// The chomping-monster game: its sets taken in turn, a little game that ends once and goes, and the cross and sad
// answers taking turns.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "BexaBase/GameUtils/Container.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"
#include "games/Families.h"
#include "games/minigames/ChompingMonsterCharacterController.h"
#include "games/minigames/ChompingMonsterGameManager.h"
#include "games/minigames/ChompingMonsterObject.h"

namespace kittest {
namespace chompingmonstertest {
namespace {

using MiniGames::ChompingMonsterCharacterController;
using MiniGames::ChompingMonsterGameManager;
using MiniGames::ChompingMonsterObject;

// Runs the chomping-monster manager through whole little games and through wrong answers. Manager
// builds the scene: sets of templates, one monster with a mouth, and a food sprite. The manager's
// start and end events feed two counters, which the first test compares with the number of rounds
// it played. A round goes from StartRandomGame through the current game's own end call to its
// removal after a delay, so time must pass before the next one begins.
class ChompingMonster : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::PathTapping::Register();  // the family builds on the tapping template
        games::minigames::Register();
    }
    /// A manager with `sets` sets of two little games each, named "S<set>T<template>", and one monster.
    ChompingMonsterGameManager& Manager(int sets, ChompingMonsterGameManager::GameType type) {
        // The templates' parent is inactive, which keeps them out of play although their own
        // active flags stay on.
        engine::Object& asleep = world_->CreateObject("Asleep");
        asleep.SetActive(false);
        engine::Object& o = world_->CreateObject("Manager");
        // The object stays inactive until its fields are filled and its listeners added, so the
        // manager does not come to life half set up.
        o.SetActive(false);
        auto& m = o.AddComponent<ChompingMonsterGameManager>();
        m._gameType = type;
        for (int s = 0; s < sets; ++s) {
            MiniGames::ChompingMonsterGameTemplates set;
            for (int t = 0; t < 2; ++t) {
                engine::Object& game =
                    world_->CreateObject("S" + std::to_string(s) + "T" + std::to_string(t), &asleep.GetTransform());
                game.AddComponent<ChompingMonsterObject>();
                set.gameTemplates.emplace_back(game);
            }
            m._gameTemplates.push_back(set);
        }
        engine::Object& monster = world_->CreateObject("Monster");
        m._characters.emplace_back(&monster.AddComponent<ChompingMonsterCharacterController>());
        engine::Object& mouth = world_->CreateObject("Mouth", &monster.GetTransform());
        mouth.AddComponent<engine::physics2d::BoxCollider2D>();
        mouth.AddComponent<BexaBase::GameUtils::Container>();
        engine::Object& food = world_->CreateObject("Food");
        m._foodSprite = &food.AddComponent<engine::SpriteRenderer>();
        m.OnMiniGameStart.AddListener([this] { ++started_; });
        m.OnMiniGameEnd.AddListener([this] { ++ended_; });
        o.SetActive(true);
        Frames(1);
        return m;
    }
    int started_ = 0, ended_ = 0;
};

TEST_F(ChompingMonster, SetsComeInTurnAndEachLittleGameEndsOnceAndGoes) {
    auto& m = Manager(3, ChompingMonsterGameManager::GameType::Sequencial_Random);
    std::string sets;
    for (int i = 0; i < 4; ++i) {
        m.StartRandomGame();
        Frames(1);
        ASSERT_TRUE(m.CurrentGame());
        // Keeps only the set's digit: "S1T0" gives "1". Which of the set's two templates was taken
        // is left open. One character is read, so this holds for up to ten sets.
        sets += m.CurrentGame()->GetObject().Name().substr(1, 1);
        EXPECT_EQ(m.CurrentGame()->ChompingMonsterGameManager.TryGet(), &m);
        ChompingMonsterObject* game = m.CurrentGame();
        game->OnMiniGameEnd();
        // The second call is deliberate: an end told twice must still raise the end event once.
        game->OnMiniGameEnd();
        Seconds(0.6);
        EXPECT_EQ(nullptr, m.CurrentGame()) << "it went half a second after its end";
    }
    // Three sets over four rounds go 0, 1, 2 and wrap to 0, so the last round proves that the turn
    // starts over.
    EXPECT_EQ("0120", sets);
    EXPECT_EQ(4, started_);
    EXPECT_EQ(4, ended_) << "a little game ends once, however often it is told";
}

TEST_F(ChompingMonster, CrossAndSadTakeTurnsSadFirst) {
    auto& m = Manager(1, ChompingMonsterGameManager::GameType::Random);
    // Picks the current monster, which the next line dereferences. With a single monster in the
    // list the random pick has one possible result.
    m.GetRandomCharacter();
    ChompingMonsterCharacterController& monster = *m.CurrentCharacter();
    EXPECT_FALSE(monster._canToggleangrySadAnim);
    m.OnIncorrectHandler();
    EXPECT_TRUE(monster._canToggleangrySadAnim) << "sad first, cross next";
    m.OnIncorrectHandler();
    // A second wrong answer brings the flag back to its first value, so the two reactions keep
    // alternating.
    EXPECT_FALSE(monster._canToggleangrySadAnim);
}

}  // namespace
}  // namespace chompingmonstertest
}  // namespace kittest
