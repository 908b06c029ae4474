/*
 * Pushes a thrown topping up once in Start, then waits for a press. The press asks the live
 * ObjectFlyingGameHandler for a place in the wave, and only if it gets one puts a copy of
 * `toppings` on the pizza, raises onToppingPlaced and destroys the thrown object.
 */
#include "games/minigames/PizzaSlicer.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "games/minigames/ObjectFlyingGameHandler.h"
#include "games/minigames/Sound.h"
#include "platform/Log.h"

namespace MiniGames {

void PizzaSlicer::Describe(engine::Type<PizzaSlicer>& type) {
    type.Field("toppings", &PizzaSlicer::toppings)
        .Field("sliceSound", &PizzaSlicer::sliceSound)
        .Field("thrust", &PizzaSlicer::thrust);
}

void PizzaSlicer::Start() {
    rb = engine::Handle<engine::physics2d::Rigidbody2D>(GetObject().GetComponent<engine::physics2d::Rigidbody2D>());
    if (rb) rb->AddImpulse(glm::vec2(GetTransform().Up()) * engine::Random::Instance().Range(kLeastThrust, thrust));
}

// CountTopping both tests and takes a place, so it comes last in the condition and before any
// effect. A sixth press in a wave is refused and leaves the topping flying.
void PizzaSlicer::OnPointerDown(engine::PointerEvent& e) {
    auto handler = ObjectFlyingGameHandler::instance;
    if (!handler || !handler->CountTopping()) return;
    engine::Camera* camera = engine::Camera::Main();
    // With no main camera the topping lands where the thrown one is.
    const glm::vec3 at = camera ? camera->ScreenToWorld(e.position) : GetTransform().Position();
    PlayClip(sliceSound);
    if (toppings && handler->_pizza) {
        engine::Object& placed = Instantiate(*toppings, &handler->_pizza->GetTransform());
        placed.GetTransform().SetPosition({at.x, at.y, 0});
        placed.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        if (auto* sparkle = placed.GetComponentInChildren<engine::ParticleSystem>()) sparkle->Play();
    }
    handler->onToppingPlaced.Raise();
    platform::Log("clicked");
    Destroy(GetObject());
}

}  // namespace MiniGames
