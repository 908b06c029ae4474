/*
 * Describes 2D collider shapes as pieces and answers questions about them in world space. Each
 * shape's Pieces builds its outline in local space with the offset already added. Enabling a
 * collider registers it with the Simulation; disabling or destroying it takes it out. Bounds and
 * OverlapPoint read the fixtures the Simulation holds for the collider, not Pieces, so their
 * answers reflect what has been built there.
 */
#include "engine/physics2d/Collider2D.h"

#include <atomic>
#include <limits>

#include "engine/data/Type.h"
#include "engine/physics2d/Decompose.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/Simulation_b2.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine::physics2d {

namespace {
// Counting starts at 1, so 0 is not handed out unless the counter wraps. Being atomic, it gives
// distinct numbers to colliders made on different threads.
std::atomic<std::uint64_t> gNextSerial{1};
}  // namespace

std::uint64_t NextSerial() { return gNextSerial++; }

void PhysicsMaterial2D::Describe(engine::Type<PhysicsMaterial2D>& type) {
    type.Field("friction", &PhysicsMaterial2D::friction)
        .Field("bounciness", &PhysicsMaterial2D::bounciness)
        .Field("bounceThreshold", &PhysicsMaterial2D::bounceThreshold);
}

// Edges count as inside, and z is ignored. With the centre at 0 and extents of 0.5, x = 0.5 is in
// and x = 0.6 is not.
bool Bounds2D::Contains(glm::vec2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
}

// Two boxes meet when their centres are no further apart on either axis than their extents added
// together. Centres at x = 0 and 3 with extents 1 and 2 just touch, which counts.
bool Bounds2D::Intersects2D(const Bounds2D& o) const {
    return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
           std::abs(center.y - o.center.y) <= extents.y + o.extents.y;
}

// Collider2D -------------------------------------------------------------------------------------------------------

void Collider2D::Describe(engine::Type<Collider2D>& type) {
    type.Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Field("material", &Collider2D::material);
}

Collider2D::Collider2D() : serial_(NextSerial()) {}

// A collider disabled before it is destroyed reaches RemoveCollider more than once, so that call
// must accept one it no longer holds. The derived shape is already gone at this point, so it must
// not call Pieces either.
Collider2D::~Collider2D() { Simulation::Instance().RemoveCollider(*this); }

void Collider2D::OnEnable() { Simulation::Instance().AddCollider(*this); }
void Collider2D::OnDisable() { Simulation::Instance().RemoveCollider(*this); }

// The search starts at the collider's own object and goes up. A disabled or inactive body is
// passed over and the walk continues, so a body higher up can take its place; null means there is
// none.
Rigidbody2D* Collider2D::AttachedRigidbody() const {
    static hierarchy::UpwardCache<Collider2D, Rigidbody2D> found;  // asked for every collider at every step
    return found.Get(*this, [this]() -> Rigidbody2D* {
        for (const Object* o = &GetObject(); o; o = o->Parent())
            if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->IsActiveAndEnabled()) return rb;
        return nullptr;
    });
}

// Merges the boxes of the fixtures at their body's current transform. They lie in the plane, so z
// is taken from the collider's transform.
Bounds2D Collider2D::Bounds() const {
    const glm::vec3 at = GetTransform().Position();
    const auto* fixtures = Simulation::Instance().FixturesOf(*this);
    if (!fixtures || fixtures->empty()) return {at, glm::vec3(0)};
    b2AABB box;
    // A b2AABB starts uninitialised, so the first box must be assigned rather than combined.
    bool first = true;
    for (b2Fixture* f : *fixtures) {
        b2AABB piece;
        f->GetShape()->ComputeAABB(&piece, f->GetBody()->GetTransform(), 0);
        // Box2D widens a polygon's box by its radius, which is only a margin there. A circle's
        // radius is its real size, so it must not be taken off.
        if (f->GetType() == b2Shape::e_polygon) {  // without the polygon's collision skin
            const b2Vec2 skin(f->GetShape()->m_radius, f->GetShape()->m_radius);
            piece.lowerBound += skin;
            piece.upperBound -= skin;
        }
        if (first)
            box = piece;
        else
            box.Combine(piece);
        first = false;
    }
    // Box2D's extents are half sizes, as in Bounds2D: a box from (0,0) to (4,2) has centre (2,1)
    // and extents (2,1).
    const b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    return {{c.x, c.y, at.z}, {e.x, e.y, 0}};
}

// The point is in world space, and TestPoint takes the body's transform into account. One fixture
// containing it is enough, and a collider without fixtures contains nothing.
bool Collider2D::OverlapPoint(glm::vec2 point) const {
    const auto* fixtures = Simulation::Instance().FixturesOf(*this);
    if (!fixtures) return false;
    for (b2Fixture* f : *fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

// The shapes -------------------------------------------------------------------------------------------------------

void BoxCollider2D::Describe(engine::Type<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

// Corners run counter-clockwise from the lower left for a positive size: a size of (2,1) without
// offset gives (-1,-0.5), (1,-0.5), (1,0.5) and (-1,0.5).
std::vector<ShapePiece> BoxCollider2D::Pieces() const {
    const glm::vec2 h = size * 0.5f;
    ShapePiece p;
    p.points = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y), offset + glm::vec2(h.x, h.y),
                offset + glm::vec2(-h.x, h.y)};
    return {p};
}

void CircleCollider2D::Describe(engine::Type<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

std::vector<ShapePiece> CircleCollider2D::Pieces() const {
    ShapePiece p;
    // The kind has to be set, since a ShapePiece is a polygon by default.
    p.kind = ShapePiece::Kind::Circle;
    p.center = offset;
    p.radius = radius;
    return {p};
}

void PolygonCollider2D::Describe(engine::Type<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("points", &PolygonCollider2D::points);
}

// Gives one polygon for each convex part, so a concave outline yields several. An outline without
// area yields none, as DecomposeConvex returns an empty list for it.
std::vector<ShapePiece> PolygonCollider2D::Pieces() const {
    std::vector<glm::vec2> outline;
    for (glm::vec2 q : points) outline.push_back(q + offset);
    std::vector<ShapePiece> out;
    for (auto& piece : DecomposeConvex(std::move(outline))) {
        ShapePiece p;
        p.points = std::move(piece);
        out.push_back(std::move(p));
    }
    return out;
}

void EdgeCollider2D::Describe(engine::Type<EdgeCollider2D>& type) {
    type.Base<Collider2D>().Field("points", &EdgeCollider2D::points);
}

std::vector<ShapePiece> EdgeCollider2D::Pieces() const {
    std::vector<ShapePiece> out;
    // Each pair of neighbours makes one edge, so 3 points give 2 edges, and fewer than two give
    // none. The last point is not joined back to the first.
    for (size_t i = 1; i < points.size(); ++i) {
        ShapePiece p;
        p.kind = ShapePiece::Kind::Edge;
        p.points = {points[i - 1] + offset, points[i] + offset};
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace engine::physics2d
