#pragma once
// The start and the end of a run, on the finish line: the boxes hop onto the scooter at the start; crossing the line
// plays the victory, the confetti and the screen transition, behind which everything goes back to the start.

#include <memory>
#include <vector>

#include "SceneKit/ScreenTransition.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace PizzaRunner {

/// A run's frame: set-up, boxes onto the scooter, the run, the finish, the restart.
class GameEnd : public engine::Component {
public:
    static void Describe(engine::Type<GameEnd>& type);

    void StartSceneAnimation();
    void ConfettiEffect();
    void RestartGame();
    void RestartPizzaPosition();

    engine::Handle<engine::Transform> Character;
    engine::Handle<engine::Object> Confetti;
    std::shared_ptr<const SceneKit::TransitionSettings> transitionSettings;
    std::vector<engine::Handle<engine::Object>> PizzaPointOnScooter;
    std::vector<engine::Handle<engine::Transform>> StartCharcterPizza;
    engine::EventList<> AfterCollision;

    static constexpr float kBoxJumpPower = 0.1f;
    static constexpr float kBoxJumpSeconds = 1;
    static constexpr float kBoxInterval = 0.2f;
    static constexpr float kTransitionDelay = 1.5f;

private:
    engine::Routine Boxes();
    engine::Routine End();
};

}  // namespace PizzaRunner
