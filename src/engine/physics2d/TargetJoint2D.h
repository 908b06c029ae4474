#pragma once
// A spring that pulls a point of a body towards a target in the world, as a finger drags a ball.

#include "engine/physics2d/Joint2D.h"

namespace engine::physics2d {

/// Pulls `anchor` (in the body's own frame) towards `target` (a world point) with a spring of the given frequency and
/// damping ratio, using at most `maxForce`. `connectedBody` and `connectedAnchor` are not used.
class TargetJoint2D : public Joint2D {
public:
    static void Describe(engine::Type<TargetJoint2D>& type);

    glm::vec2 target{0};
    float frequency = 5;
    float dampingRatio = 1;
    float maxForce = 1000;

protected:
    b2Joint* Create(b2World& world, b2Body& own, b2Body& other) override;
    void Apply(b2Joint& joint) override;
};

}  // namespace engine::physics2d
