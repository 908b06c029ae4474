#pragma once
// A topping thrown up in the flying-topping game: a press on it puts its topping on the pizza where the finger is.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace MiniGames {

/// Leaves with one push up along its own up of 6.2 to `thrust` and falls back; a press while the wave still takes
/// a topping puts `toppings` on the pizza at the finger, plays its sparkle and the slice sound, and goes.
class PizzaSlicer : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Type<PizzaSlicer>& type);

    static constexpr float kLeastThrust = 6.2f;

    void OnPointerDown(engine::PointerEvent& e) override;

    engine::Handle<engine::Object> toppings;
    std::shared_ptr<const engine::AudioClip> sliceSound;
    engine::Handle<engine::physics2d::Rigidbody2D> rb;
    float thrust = 6.35f;

protected:
    void Start() override;
};

}  // namespace MiniGames
