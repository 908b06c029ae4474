#pragma once
// Gives a falling object its first push and spin, each time it is enabled.

#include <string>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::BasketCatch {

/// A minimum and a maximum.
struct FloatRange {
    static void Describe(engine::Type<FloatRange>& type) {
        type.Field("min", &FloatRange::min).Field("max", &FloatRange::max);
    }
    float min = 0, max = 0;
};

/// With a deviation: from rest, an impulse of (r × force, −force), r drawn in [min, max]; with a spin: an angular
/// speed drawn from its range, in degrees a second.
class SimpleRigidBody : public engine::Component {
public:
    static void Describe(engine::Type<SimpleRigidBody>& type);

    /// "Dynamic", "Kinematic" or "Static"; any other name is logged and changes nothing.
    void UpdateBodyType(std::string name);

    bool haveInitialDeviation = false;
    float minDeviation = 0, maxDeviation = 0;
    float force = 0;
    bool haveInitialAngularVelocity = false;
    FloatRange angularVelocityRange;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Handle<engine::physics2d::Rigidbody2D> _body;
};

}  // namespace BexaBase::GameTemplates::BasketCatch
