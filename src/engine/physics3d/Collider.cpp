/*
 * Enters each collider into the one Simulation while it is enabled and turns its fields into the
 * ShapeDescription that the simulation builds from. A write to a size, radius or mesh field
 * reaches the built shape only at a rebuild, which ShapeChanged asks for by raising the version.
 * The body a collider belongs to is found by walking up its ancestors.
 */
#include "engine/physics3d/Collider.h"

#include <stdexcept>

#include "engine/data/Type.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/Simulation.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Object.h"

namespace engine::physics3d {

void Collider::Describe(engine::Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

// Does nothing when OnDisable has already taken it out, as Remove then finds no entry.
Collider::~Collider() { Simulation::Instance().Remove(*this); }

void Collider::OnEnable() { Simulation::Instance().Add(*this); }
void Collider::OnDisable() { Simulation::Instance().Remove(*this); }
void Collider::ShapeChanged() { ++shapeVersion_; }

Rigidbody* Collider::AttachedRigidbody() const {
    static hierarchy::UpwardCache<Collider, Rigidbody> found;  // asked for every collider at every step
    return found.Get(*this, [this]() -> Rigidbody* {
        // Starts at the collider's own object, and the nearest active body wins. A disabled one is
        // passed over, so a body further up takes the collider.
        for (const Object* o = &GetObject(); o; o = o->Parent())
            for (Rigidbody* b : o->GetComponents<Rigidbody>())
                if (b->IsActiveAndEnabled()) return b;
        return nullptr;
    });
}

void BoxCollider::Describe(engine::Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }
ShapeDescription BoxCollider::Shape() const { return {ShapeDescription::Kind::Box, size}; }

void SphereCollider::Describe(engine::Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}
ShapeDescription SphereCollider::Shape() const {
    ShapeDescription d{ShapeDescription::Kind::Sphere};
    d.radius = radius;
    return d;
}

void CapsuleCollider::Describe(engine::Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}
ShapeDescription CapsuleCollider::Shape() const {
    ShapeDescription d{ShapeDescription::Kind::Capsule};
    d.radius = radius;
    d.height = height;
    // The axis later serves as an index into a vec3, so a wrong one has to stop here.
    if (direction < 0 || direction > 2) throw std::out_of_range("a capsule's direction is 0, 1 or 2");
    d.axis = direction;
    return d;
}

void MeshCollider::Describe(engine::Type<MeshCollider>& type) {
    type.Base<Collider>().Field("convex", &MeshCollider::convex);
}
ShapeDescription MeshCollider::Shape() const {
    ShapeDescription d{convex ? ShapeDescription::Kind::ConvexMesh : ShapeDescription::Kind::Mesh};
    d.mesh = mesh;
    // The renderer's own mesh goes before its model's. With neither, `mesh` stays null and the
    // simulation builds no shape.
    if (!d.mesh)
        if (auto* r = GetObject().GetComponent<render3d::MeshRenderer3D>()) {
            // Shares the drawn mesh without owning it apart from its renderer's model or mesh.
            if (r->mesh)
                d.mesh = r->mesh;
            else if (r->model)
                d.mesh = std::shared_ptr<const render3d::Mesh>(r->model, r->model->mesh.get());
        }
    return d;
}

}  // namespace engine::physics3d
