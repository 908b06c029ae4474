#pragma once
// The flying-topping game: toppings are thrown up past a pizza, and each one tapped lands on the pizza.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace MiniGames {

/// One per scene (a later one removes its own object while the first lives). A wave throws one topping from each
/// spawn point, a second apart, all of one random kind: the centre's from point 0, the middle's from points 1 and 2,
/// the bottom's from the rest. Five tapped end the wave: the pizza slides away and back with its toppings, and
/// the throwing starts again.
class ObjectFlyingGameHandler : public engine::Component {
public:
    static void Describe(engine::Type<ObjectFlyingGameHandler>& type);

    static constexpr int kToppingsAWave = 5;
    static constexpr float kOutY = -13, kInY = -3.78f;

    /// The one live handler, or none.
    static engine::Handle<ObjectFlyingGameHandler> instance;

    /// Starts the throwing.
    void SpawnPizzaUPward();
    /// Counts a topping put on the pizza, while the wave still takes one; false once it has its five.
    bool CountTopping();

    std::vector<engine::Handle<engine::Transform>> spawnPos;
    std::shared_ptr<const engine::AudioClip> pizzaInOutSound;
    engine::Handle<engine::Object> _pizza;
    std::vector<engine::Handle<engine::Object>> flyingObjectsCenter;
    std::vector<engine::Handle<engine::Object>> flyingObjectsMiddel;
    std::vector<engine::Handle<engine::Object>> flyingObjectsBottom;
    int count = 0;
    int randomObjects = 0;
    /// Raised for each topping put on the pizza.
    engine::EventList<> onToppingPlaced;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Throwing();
    engine::Routine PizzaChange();
    void Throw(const engine::Handle<engine::Object>& flying, const engine::Transform& at);
    void MovePizza(float y);
};

}  // namespace MiniGames
