#pragma once
// The chopping conveyor: a spawner that sends pizzas out, and the motion that carries each one off to the right.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace Cook3D {

/// Sends out a random pizza at once and then every two seconds, for as long as it lives.
class PizzaSpawnerOnConveyor : public engine::Component {
public:
    static void Describe(engine::Type<PizzaSpawnerOnConveyor>& type) {
        type.Field("pizza", &PizzaSpawnerOnConveyor::pizza)
            .Operation("SpawnPizza", &PizzaSpawnerOnConveyor::SpawnPizza);
    }

    static constexpr float kSpawnSeconds = 2;

    /// A copy of one of `pizza`, chosen at random, where that template stands; nothing when the list is empty.
    void SpawnPizza();

    std::vector<engine::Handle<engine::Object>> pizza;

protected:
    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run();
};

/// Carries its object along world +x and removes it once it is far past the end of the belt.
class PizzaCutPieces : public engine::Component {
public:
    static void Describe(engine::Type<PizzaCutPieces>& type) { type.Field("speed", &PizzaCutPieces::speed); }

    static constexpr float kEndX = 60;

    float speed = 7;

protected:
    void Update() override;
};

}  // namespace Cook3D
