#pragma once
// A customer waiting at a door for a pizza box.

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace PizzaRunner {

/// Holds the box it is given, cheers, and sends the scooter on; goes back to the pool once far behind.
class Charcter : public engine::Component {
public:
    static void Describe(engine::Type<Charcter>& type);

    void ResetCharacter();

    engine::Handle<engine::Transform> PizzaHoldingPoint;
    engine::Handle<engine::Animator> CharcterAnimator;

    /// Behind the player by more than this, a customer leaves the road.
    static constexpr float kBehind = 60;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Reset();
};

}  // namespace PizzaRunner
