/*
 * Tests whether two colliders' bounds overlap and copies one collider's shape onto another. The
 * collider overload reduces both sides to centre and half sizes and hands them to the bounds test,
 * while copying picks the field to copy by the source's dynamic type.
 */
#include "utilities/Collider2DExtension.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/physics2d/Collider2D.h"

namespace utilities {
namespace {

using engine::physics2d::BoxCollider2D;
using engine::physics2d::CircleCollider2D;
using engine::physics2d::Collider2D;
using engine::physics2d::PolygonCollider2D;

Bounds BoundsOf(const Collider2D& collider) {
    const auto b = collider.Bounds();
    return {b.center, b.extents};
}

/// The destination as the source's exact kind; throws when it is of another.
template <class Kind>
Kind& SameKind(Collider2D& dest) {
    // An exact type match, so a class derived from Kind is refused too; the static_cast below
    // relies on it.
    if (typeid(dest) != typeid(Kind))
        throw std::invalid_argument("cannot copy the shape of a collider onto one of another kind");
    return static_cast<Kind&>(dest);
}

}  // namespace

bool Collider2DExtension::IsOverlapping(const Bounds& a, const Bounds& b) {
    const auto& ca = a.center;
    const auto& ea = a.extents;
    const auto& cb = b.center;
    const auto& eb = b.extents;
    const bool x = ca.x - ea.x <= cb.x + eb.x && ca.x + ea.x >= cb.x - eb.x;
    const bool y = ca.y - ea.y <= cb.y + eb.y && ca.y + ea.y >= cb.y - eb.y;
    // Only b's depth counts, so swapping the arguments can change the answer: b at z 1001 with
    // half depth 1 starts at 1000, beyond 999, and misses whatever a's own z is.
    const bool z = cb.z - eb.z <= kDepthReach && cb.z + eb.z >= -kDepthReach;
    return x && y && z;
}

bool Collider2DExtension::IsOverlapping(const Collider2D& a, const Collider2D& b) {
    return IsOverlapping(BoundsOf(a), BoundsOf(b));
}

void Collider2DExtension::CopyFrom(Collider2D& dest, const Collider2D& source) {
    const std::type_info& kind = typeid(source);
    if (kind == typeid(BoxCollider2D))
        SameKind<BoxCollider2D>(dest).size = static_cast<const BoxCollider2D&>(source).size;
    else if (kind == typeid(CircleCollider2D))
        SameKind<CircleCollider2D>(dest).radius = static_cast<const CircleCollider2D&>(source).radius;
    else if (kind == typeid(PolygonCollider2D))
        SameKind<PolygonCollider2D>(dest).points = static_cast<const PolygonCollider2D&>(source).points;
    // Comes last so that a kind mismatch throws before dest is touched.
    dest.offset = source.offset;
}

}  // namespace utilities
