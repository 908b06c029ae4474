#include "engine/physics2d/TargetJoint2D.h"

#include "engine/data/Type.h"
#include "engine/physics2d/Simulation_b2.h"

namespace engine::physics2d {

void TargetJoint2D::Describe(engine::Type<TargetJoint2D>& type) {
    type.Base<Joint2D>()
        .Field("target", &TargetJoint2D::target)
        .Field("frequency", &TargetJoint2D::frequency)
        .Field("dampingRatio", &TargetJoint2D::dampingRatio)
        .Field("maxForce", &TargetJoint2D::maxForce);
}

b2Joint* TargetJoint2D::Create(b2World& world, b2Body& own, b2Body& ground) {
    b2MouseJointDef def;
    def.bodyA = &ground;
    def.bodyB = &own;
    // The joint takes its hold on the body where its first target lies: start it on the anchor, then aim.
    def.target = own.GetWorldPoint(ToB2(anchor));
    def.maxForce = maxForce;
    auto* joint = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
    Apply(*joint);
    return joint;
}

void TargetJoint2D::Apply(b2Joint& base) {
    auto& joint = static_cast<b2MouseJoint&>(base);
    joint.SetTarget(ToB2(target));
    joint.SetMaxForce(maxForce);
    SetSpring(joint, frequency, dampingRatio);
}

}  // namespace engine::physics2d
