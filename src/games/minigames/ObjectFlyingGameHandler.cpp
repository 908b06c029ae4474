/*
 * Throws toppings in waves with two routines that start each other. Throwing goes round the spawn
 * points until count reaches five, then hands over to PizzaChange, which zeroes count, slides the
 * pizza out and in, and starts Throwing again. Tapped toppings find the handler through instance
 * and raise count with CountTopping.
 */
#include "games/minigames/ObjectFlyingGameHandler.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "games/minigames/Sound.h"
#include "platform/Log.h"

namespace MiniGames {

engine::Handle<ObjectFlyingGameHandler> ObjectFlyingGameHandler::instance;

void ObjectFlyingGameHandler::Describe(engine::Type<ObjectFlyingGameHandler>& type) {
    type.Field("spawnPos", &ObjectFlyingGameHandler::spawnPos)
        .Field("pizzaInOutSound", &ObjectFlyingGameHandler::pizzaInOutSound)
        .Field("_pizza", &ObjectFlyingGameHandler::_pizza)
        .Field("flyingObjectsCenter", &ObjectFlyingGameHandler::flyingObjectsCenter)
        .Field("flyingObjectsMiddel", &ObjectFlyingGameHandler::flyingObjectsMiddel)
        .Field("flyingObjectsBottom", &ObjectFlyingGameHandler::flyingObjectsBottom)
        .Field("randomObjects", &ObjectFlyingGameHandler::randomObjects)
        .Field("onToppingPlaced", &ObjectFlyingGameHandler::onToppingPlaced)
        .Operation("SpawnPizzaUPward", &ObjectFlyingGameHandler::SpawnPizzaUPward);
}

void ObjectFlyingGameHandler::Awake() {
    if (instance && instance.TryGet() != this) {
        Destroy(GetObject());
        return;
    }
    instance = engine::Handle<ObjectFlyingGameHandler>(*this);
}

// A duplicate removed in Awake also comes through here; the comparison keeps it from clearing the
// live handler's entry.
void ObjectFlyingGameHandler::OnDestroy() {
    if (instance.TryGet() == this) instance = nullptr;
}

void ObjectFlyingGameHandler::Start() { count = 0; }

void ObjectFlyingGameHandler::SpawnPizzaUPward() { StartRoutine(Throwing()); }

bool ObjectFlyingGameHandler::CountTopping() {
    if (count >= kToppingsAWave) return false;
    ++count;
    return true;
}

// The copy becomes a child of the pizza, so position and upright rotation are set in world space
// afterwards.
void ObjectFlyingGameHandler::Throw(const engine::Handle<engine::Object>& flying, const engine::Transform& at) {
    if (!flying || !_pizza) return;
    engine::Object& made = Instantiate(*flying, &_pizza->GetTransform());
    made.GetTransform().SetPosition(at.Position());
    made.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
}

engine::Routine ObjectFlyingGameHandler::Throwing() {
    for (;;) {
        if (count >= kToppingsAWave) {
            StartRoutine(PizzaChange());
            co_return;
        }
        if (flyingObjectsCenter.empty() || spawnPos.empty()) co_return;
        // One index serves all three lists, drawn from the centre's size. With four centre kinds
        // and three middle ones, an index of 3 throws nothing from points 1 and 2.
        const size_t r = size_t(engine::Random::Instance().Range(0, int(flyingObjectsCenter.size())));
        Throw(flyingObjectsCenter[r], *spawnPos[0]);
        // This wait adds to the one inside the loop: five points throw at 0, 2, 3, 4 and 5 s, and
        // the next round starts at 7.5 s.
        co_await engine::Seconds(1);
        for (size_t i = 1; i < spawnPos.size() && count < kToppingsAWave; ++i) {
            const auto& kinds = i < 3 ? flyingObjectsMiddel : flyingObjectsBottom;
            co_await engine::Seconds(1);
            if (r < kinds.size()) Throw(kinds[r], *spawnPos[i]);
        }
        co_await engine::Seconds(2.5);
    }
}

void ObjectFlyingGameHandler::MovePizza(float y) {
    PlayClip(pizzaInOutSound);
    if (!_pizza) return;
    glm::vec3 to = _pizza->GetTransform().Position();
    to.y = y;
    tween::Move(engine::Handle<engine::Transform>(_pizza->GetTransform()), to, 1);
}

// Zeroing count first means that toppings tapped during the change count towards the next wave.
// The pizza leaves at 2 s, returns at 4 s and throwing resumes at 6 s; each slide takes one
// second, so it ends before the next step.
engine::Routine ObjectFlyingGameHandler::PizzaChange() {
    count = 0;
    platform::Log("stopped");
    co_await engine::Seconds(2);
    MovePizza(kOutY);
    co_await engine::Seconds(2);
    MovePizza(kInY);
    co_await engine::Seconds(2);
    StartRoutine(Throwing());
}

}  // namespace MiniGames
