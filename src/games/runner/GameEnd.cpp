/*
 * Plays the opening and the ending of a run. StartSceneAnimation jumps the pizza boxes onto the
 * scooter one after another and then starts the player's run. ConfettiEffect plays the victory,
 * starts the screen transition and ends in RestartGame, which resets the slider, tiles, obstacles,
 * boxes and player in turn. Both sequences are routines, since their steps are spread over time.
 */
#include "games/runner/GameEnd.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "games/runner/ObstacleSpawner.h"
#include "games/runner/Player.h"
#include "games/runner/SoundManager.h"
#include "games/runner/TileSpawner.h"
#include "games/runner/UIManager.h"

namespace PizzaRunner {
namespace {
constexpr float kFullVolume = 1;
constexpr float kVictoryPause = 1;
constexpr float kConfettiPause = 2;
}  // namespace

void GameEnd::Describe(engine::Type<GameEnd>& type) {
    type.Field("Character", &GameEnd::Character)
        .Field("Confetti", &GameEnd::Confetti)
        .Field("transitionSettings", &GameEnd::transitionSettings)
        .Field("PizzaPointOnScooter", &GameEnd::PizzaPointOnScooter)
        .Field("StartCharcterPizza", &GameEnd::StartCharcterPizza)
        .Field("AfterCollision", &GameEnd::AfterCollision)
        .Operation("StartSceneAnimation", &GameEnd::StartSceneAnimation)
        .Operation("ConfettiEffect", &GameEnd::ConfettiEffect)
        .Operation("RestartGame", &GameEnd::RestartGame)
        .Operation("RestartPizzaPosition", &GameEnd::RestartPizzaPosition);
}

void GameEnd::StartSceneAnimation() {
    if (auto sounds = SoundManager::instance()) {
        sounds->HigherBackgroundSound(kFullVolume);
        sounds->PlayBackgroundSound(0);
    }
    StartRoutine(Boxes());
}

engine::Routine GameEnd::Boxes() {
    if (!Player::Instance) co_return;
    for (size_t i = 0; i < PizzaPointOnScooter.size(); ++i) {
        auto& boxes = Player::Instance->PizzaBoxes;
        if (i >= boxes.size()) break;
        // Boxes are taken from the back of the list: with three boxes and three points, points 0,
        // 1 and 2 get boxes 2, 1 and 0. Box 0, the first that Charcter's routine hides, is thus
        // loaded last.
        engine::Handle<engine::Object> box = boxes[boxes.size() - 1 - i];
        if (box && PizzaPointOnScooter[i]) {
            // The box joins its point first, so the jump to local zero ends on that point.
            box->GetTransform().SetParent(&PizzaPointOnScooter[i]->GetTransform());
            tween::LocalJump(engine::Handle<engine::Transform>(&box->GetTransform()), glm::vec3(0), kBoxJumpPower, 1,
                             kBoxJumpSeconds);
        }
        // The wait also follows a missing box or point, which keeps the rhythm of the others.
        co_await engine::Seconds(kBoxInterval);
    }
    if (Player::Instance) Player::Instance->StartRunRoutine();
}

void GameEnd::ConfettiEffect() { StartRoutine(End()); }

engine::Routine GameEnd::End() {
    if (auto sounds = SoundManager::instance(); sounds && Player::Instance)
        sounds->PlaySoundEffect("Victory", Player::Instance->GetObject());
    co_await engine::Seconds(kVictoryPause);
    if (Confetti) Confetti->SetActive(true);
    SceneKit::ScreenTransition::Start(*this, transitionSettings, kTransitionDelay);
    // The restart comes 2 s after the transition is started, 3 s after the routine began.
    co_await engine::Seconds(kConfettiPause);
    RestartGame();
}

void GameEnd::RestartGame() {
    if (UIManager::Instance) {
        UIManager::Instance->ResetSlider();
        if (UIManager::Instance->SliderImage) UIManager::Instance->SliderImage->SetActive(false);
    }
    if (Confetti) Confetti->SetActive(false);
    if (TileSpawner::Instance) TileSpawner::Instance->RestartTileSpawning();
    if (ObstacleSpawner::Instance) ObstacleSpawner::Instance->RestartObstacleSpawning();
    RestartPizzaPosition();
    if (Player::Instance) Player::Instance->RestartPlayerSetting();
}

void GameEnd::RestartPizzaPosition() {
    if (!Player::Instance) return;
    auto& boxes = Player::Instance->PizzaBoxes;
    // Here the indices match directly, unlike the reversed loading in Boxes, and the shorter list
    // sets the end.
    for (size_t i = 0; i < StartCharcterPizza.size() && i < boxes.size(); ++i) {
        if (!boxes[i] || !StartCharcterPizza[i]) continue;
        engine::Transform& t = boxes[i]->GetTransform();
        t.SetParent(StartCharcterPizza[i].TryGet());
        t.SetLocalPosition(glm::vec3(0));
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        // Delivered boxes were switched off one by one during the run, so each is shown again.
        boxes[i]->SetActive(true);
    }
}

}  // namespace PizzaRunner
