/*
 * Keeps a Box2D world in step with the 2D components. Components register under their serial, and
 * Sync later builds or updates the Box2D bodies, fixtures and joints by comparing each entry with
 * its component. Step syncs, runs Box2D, writes the results to the transforms and then reports
 * contacts, while queries sync first and then search the fixtures. Box2D user data holds serials,
 * so a fixture leads back to its collider through the maps. Entries keep raw Box2D pointers, so
 * code that destroys a Box2D object must also clear them there.
 */
#include "engine/physics2d/Simulation_b2.h"

#include "engine/Services.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics2d/Decompose.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::physics2d {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kDensity = 1;
constexpr float kKeyTolerance = 1e-5f;
constexpr float kMinArea2 = 1e-6f;                  // twice the smallest piece area worth a fixture
constexpr float kMinRadius = 0.5f * b2_linearSlop;  // smaller circles are skipped
constexpr float kDefaultInertia = 0.1f;             // per unit of mass, for a body with no shapes
constexpr float kPointProbe = 1e-4f;
constexpr float kMinScale = 1e-6f;

struct Frame2D {
    glm::vec2 position;
    float angle;  // radians
};

// Reduces a 3D transform to the plane: the angle is where the rotated x axis points, between -pi
// and pi. A quarter turn about z gives (0, 1) and so pi/2.
Frame2D FrameOf(const Transform& t) {
    const glm::vec3 p = t.Position();
    const glm::vec3 right = t.Rotation() * glm::vec3(1, 0, 0);
    return {{p.x, p.y}, std::atan2(right.y, right.x)};
}

glm::mat4 FrameMatrix(const Frame2D& f) {
    return glm::rotate(glm::translate(glm::mat4(1), glm::vec3(f.position, 0)), f.angle, glm::vec3(0, 0, 1));
}

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// The matrix part of a key is recomputed on every sync and picks up rounding as bodies move; exact
// equality would rebuild fixtures needlessly. The tolerance is 1e-5 up to magnitude 1, then grows
// with the value: 200 allows 0.002.
bool SameKey(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > kKeyTolerance * std::max(1.0f, std::abs(a[i]))) return false;
    return true;
}

/// A convex polygon Box2D accepts: 3 to 8 corners, none welded together, some area.
bool Acceptable(const std::vector<glm::vec2>& poly) {
    if (poly.size() < 3 || poly.size() > size_t(b2_maxPolygonVertices)) return false;
    for (size_t i = 0; i < poly.size(); ++i)
        for (size_t j = i + 1; j < poly.size(); ++j)
            if (glm::distance(poly[i], poly[j]) <= b2_linearSlop) return false;
    // The sign is ignored because Box2D orders the corners itself, so a mirrored collider still
    // passes. A NaN area fails the comparison.
    return std::abs(SignedArea2(poly)) > kMinArea2;
}

float LayerOrderZ(const Collider2D* c) { return c->GetTransform().Position().z; }

void SortByDepth(std::vector<Collider2D*>& list) {
    std::sort(list.begin(), list.end(), [](Collider2D* a, Collider2D* b) {
        const float za = LayerOrderZ(a), zb = LayerOrderZ(b);
        if (za != zb) return za < zb;
        return a->Serial() < b->Serial();
    });
}

/// Collects the fixtures whose boxes meet a box.
class FixtureQuery : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

/// Collects every fixture a ray crosses, with where.
class RayQuery : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        return 1;  // keep going: all hits are wanted
    }
    std::vector<Hit> hits;
};

}  // namespace

Simulation& Simulation::Instance() { return *Services::Get().physics2d; }

Simulation::Simulation() = default;

// Creates the world on first use, with the stored gravity, so it comes back by itself after Reset.
// Setting the contact filter is what routes Box2D's pair checks to ShouldCollide.
b2World& Simulation::World() {
    if (!world_) {
        world_ = std::make_unique<b2World>(ToB2(gravity_));
        world_->SetContactFilter(this);
    }
    return *world_;
}

// Throws away the Box2D side but keeps the registered components, so the next Sync rebuilds from
// them. Entry pointers are cleared because what they point to is freed with the world. The
// remembered pairs go too, so contacts of the old world produce no exits.
void Simulation::Reset() {
    for (auto& [serial, e] : colliders_) {
        e.body = nullptr;
        e.ownBody = false;
        e.fixtures.clear();
        e.key.clear();
        e.version = 0;
    }
    for (auto& [serial, e] : bodies_) {
        e.body = nullptr;
        e.massDirty = true;
    }
    for (auto& [serial, e] : joints_) {
        e.joint = nullptr;
        e.a = e.b = nullptr;
    }
    ground_ = nullptr;
    world_.reset();
    touching_.clear();
    triggering_.clear();
    gravity_ = {0, -9.81f};
    ignore_ = {};
}

// Registration -----------------------------------------------------------------------------------------------------

void Simulation::AddCollider(Collider2D& collider) {
    ColliderEntry& e = colliders_[collider.Serial()];
    e.component = &collider;
    // Kept apart from the entry so that it outlives RemoveCollider: the next CollectReports can
    // still name a removed collider in its exit report.
    handles_[collider.Serial()] = Handle<Collider2D>(collider);
}

void Simulation::RemoveCollider(const Collider2D& collider) {
    auto it = colliders_.find(collider.Serial());
    if (it == colliders_.end()) return;
    DestroyFixtures(it->second);
    if (it->second.ownBody && it->second.body) World().DestroyBody(it->second.body);
    colliders_.erase(it);
}

void Simulation::AddBody(Rigidbody2D& body) { bodies_[body.Serial()].component = &body; }

void Simulation::RemoveBody(const Rigidbody2D& body) {
    auto it = bodies_.find(body.Serial());
    if (it == bodies_.end()) return;
    if (it->second.body) {
        // The order matters: Box2D frees a body's fixtures and joints along with it, so the
        // entries pointing at them are cleared first.
        DetachFromBody(it->second.body);
        DropJointsOn(it->second.body);
        World().DestroyBody(it->second.body);
    }
    bodies_.erase(it);
}

void Simulation::AddJoint(Joint2D& joint) { joints_[joint.Serial()].component = &joint; }

void Simulation::RemoveJoint(const Joint2D& joint) {
    auto it = joints_.find(joint.Serial());
    if (it == joints_.end()) return;
    if (it->second.joint) World().DestroyJoint(it->second.joint);
    joints_.erase(it);
}

// Null for an unregistered joint. A registered but unbuilt one triggers a full Sync, which may
// still leave it null, for example when one of its bodies is missing.
b2Joint* Simulation::JointOf(const Joint2D& joint) {
    auto it = joints_.find(joint.Serial());
    if (it == joints_.end()) return nullptr;
    if (!it->second.joint) Sync();
    return it->second.joint;
}

void Simulation::DropJointsOn(b2Body* body) {
    for (auto& [serial, e] : joints_)
        if (e.joint && (e.a == body || e.b == body)) {
            World().DestroyJoint(e.joint);
            e.joint = nullptr;
        }
}

b2Body& Simulation::Ground() {
    if (!ground_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        ground_ = World().CreateBody(&def);
    }
    return *ground_;
}

bool Simulation::Live(const Collider2D& collider) const { return colliders_.count(collider.Serial()) != 0; }

Collider2D* Simulation::ColliderOf(b2Fixture& fixture) const {
    auto it = colliders_.find(std::uint64_t(fixture.GetUserData().pointer));
    return it == colliders_.end() ? nullptr : it->second.component;
}

// Syncs only when the body has not been built yet, so calls on a live body stay cheap but do not
// pick up fresh transform writes.
b2Body* Simulation::BodyOf(const Rigidbody2D& body) {
    auto it = bodies_.find(body.Serial());
    if (it == bodies_.end()) return nullptr;
    if (!it->second.body) Sync();
    return it->second.body;
}

const std::vector<b2Fixture*>* Simulation::FixturesOf(const Collider2D& collider) {
    Sync();
    auto it = colliders_.find(collider.Serial());
    return it == colliders_.end() ? nullptr : &it->second.fixtures;
}

// Settings ---------------------------------------------------------------------------------------------------------

void Simulation::SetGravity(glm::vec2 gravity) {
    gravity_ = gravity;
    World().SetGravity(ToB2(gravity));
}

void Simulation::IgnoreLayers(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) throw std::out_of_range("layers are 0 to 31");
    ignore_[a][b] = ignore;
    ignore_[b][a] = ignore;
    // Box2D asks the filter when it creates a contact, so each fixture is flagged to have its
    // pairs asked again; otherwise colliders already in contact would keep following the old rule.
    for (auto& [serial, e] : colliders_)
        for (b2Fixture* f : e.fixtures) f->Refilter();
}

bool Simulation::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
    return !ignore_[a][b];
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D* ca = ColliderOf(*a);
    Collider2D* cb = ColliderOf(*b);
    if (!ca || !cb) return false;
    return LayersCollide(ca->GetObject().Layer(), cb->GetObject().Layer());
}

// Synchronisation --------------------------------------------------------------------------------------------------

void Simulation::Sync() {
    // The order is needed. Colliders attach to bodies, so bodies come first; mass is spread over
    // the shapes, so it waits for the fixtures; joints need both bodies, and their springs are
    // worked out from the final masses.
    for (auto& [serial, e] : bodies_) SyncBody(e);
    for (auto& [serial, e] : colliders_) SyncCollider(e);
    for (auto& [serial, e] : bodies_) ApplyMass(e);
    for (auto& [serial, e] : joints_) SyncJoint(e);
}

// Keeps a joint only while both ends are the bodies it was built for. When an end changes, the old
// joint is destroyed and a new one is made in the same pass if both ends exist.
void Simulation::SyncJoint(JointEntry& e) {
    Joint2D& j = *e.component;
    auto bodyOf = [this](const Rigidbody2D* rb) -> b2Body* {
        if (!rb || !rb->IsActiveAndEnabled()) return nullptr;
        auto it = bodies_.find(rb->Serial());
        return it == bodies_.end() ? nullptr : it->second.body;
    };
    // As a collider does, a joint on an object without a body of its own ties the nearest ancestor's: a car's
    // second axle sits on a child of the body, as one object can be named for only one joint of a kind.
    const Rigidbody2D* own = nullptr;
    for (const Object* o = &j.GetObject(); o && !own; o = o->Parent()) own = o->GetComponent<Rigidbody2D>();
    b2Body* a = bodyOf(own);
    // No body named means the world; a named body that has gone means no joint.
    b2Body* b = j.connectedBody.RawAnchor() ? bodyOf(j.connectedBody.TryGet()) : &Ground();
    if (a == b) b = nullptr;
    if (e.joint && (e.a != a || e.b != b)) {
        World().DestroyJoint(e.joint);
        e.joint = nullptr;
    }
    if (!e.joint && a && b) {
        e.joint = j.Create(World(), *a, *b);
        e.a = a;
        e.b = b;
        return;
    }
    if (e.joint) j.Apply(*e.joint);
}

// Creates the body on the first pass and carries changed settings over on later ones. The
// transform's version tells an outside write from the simulation's own, because WriteBack records
// the version it leaves behind.
void Simulation::SyncBody(BodyEntry& e) {
    Rigidbody2D& rb = *e.component;
    const Transform& t = rb.GetTransform();
    if (!e.body) {
        const Frame2D f = FrameOf(t);
        b2BodyDef def;
        def.type = ToB2(rb.bodyType);
        def.position = ToB2(f.position);
        def.angle = f.angle;
        def.userData.pointer = uintptr_t(rb.Serial());
        e.body = World().CreateBody(&def);
        e.type = rb.bodyType;
        e.version = t.Version();
        e.massDirty = true;
    } else if (t.Version() != e.version) {
        const Frame2D f = FrameOf(t);
        // An outside write teleports the body; nothing in between is swept. Without the wake-up, a
        // sleeping body would hang where it was put.
        e.body->SetTransform(ToB2(f.position), f.angle);
        e.body->SetAwake(true);
        e.version = t.Version();
    }
    // SetType and SetFixedRotation make Box2D recompute the mass from the shapes, so the
    // component's mass has to be applied again.
    if (rb.bodyType != e.type) {
        e.body->SetType(ToB2(rb.bodyType));
        e.type = rb.bodyType;
        e.massDirty = true;
    }
    e.body->SetGravityScale(rb.gravityScale);
    e.body->SetLinearDamping(rb.drag);
    e.body->SetAngularDamping(rb.angularDrag);
    if (e.body->IsFixedRotation() != rb.freezeRotation) {
        e.body->SetFixedRotation(rb.freezeRotation);
        e.massDirty = true;
    }
    if (e.body->IsEnabled() != rb.simulated) e.body->SetEnabled(rb.simulated);
    if (e.body->IsSleepingAllowed() != rb.sleepingAllowed) e.body->SetSleepingAllowed(rb.sleepingAllowed);
    if (rb.mass != e.mass) e.massDirty = true;
}

Simulation::BodyEntry* Simulation::AttachedEntry(const Collider2D& collider) {
    // The nearest enabled body is kept on the collider until the trees change, and is nearly always the one: only a
    // body this world does not know yet sends the walk on up past it.
    Rigidbody2D* nearest = collider.AttachedRigidbody();
    if (!nearest) return nullptr;
    if (auto it = bodies_.find(nearest->Serial()); it != bodies_.end()) return &it->second;
    for (const Object* o = &collider.GetObject(); o; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->IsActiveAndEnabled()) {
            auto it = bodies_.find(rb->Serial());
            if (it != bodies_.end()) return &it->second;
        }
    return nullptr;
}

void Simulation::SyncCollider(ColliderEntry& e) {
    Collider2D& c = *e.component;
    const Transform& t = c.GetTransform();
    BodyEntry* attached = AttachedEntry(c);
    b2Body* target = attached ? attached->body : nullptr;

    // A collider that gained a rigidbody gives up its private static body, which would otherwise
    // stay in the world with no owner.
    if (e.ownBody && target) {
        DestroyFixtures(e);
        World().DestroyBody(e.body);
        e.body = nullptr;
        e.ownBody = false;
    }
    // Box2D cannot move fixtures between bodies, so they are destroyed here, and the emptied key
    // forces a rebuild further down.
    if (!e.ownBody && e.body != target) {
        DestroyFixtures(e);
        e.body = target;
    }
    if (!target) {
        if (!e.body) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.userData.pointer = 0;
            e.body = World().CreateBody(&def);
            e.ownBody = true;
            e.version = 0;
        }
        if (t.Version() != e.version) {
            const Frame2D f = FrameOf(t);
            e.body->SetTransform(ToB2(f.position), f.angle);
            // Moving a static body does not wake what rests on it, so its neighbours are woken by
            // hand; otherwise a sleeping box would float after its floor has moved away.
            for (b2ContactEdge* edge = e.body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
            e.version = t.Version();
        }
    }

    const Transform& frameOwner = attached ? attached->component->GetTransform() : t;
    // Maps collider space into the body's frame, which has position and angle but no scale, so
    // scale ends up in the corner coordinates. With the body at x = 5 and an unrotated collider at
    // x = 7 scaled by 2, local x = 1 is 9 in the world and 4 on the body.
    const glm::mat4 toBody = glm::inverse(FrameMatrix(FrameOf(frameOwner))) * t.LocalToWorld();
    const std::vector<ShapePiece> pieces = c.Pieces();

    // Collects the owner's serial, trigger flag, material and layer values, six numbers of
    // placement, then each piece. A body and collider moving together leave the placement as it
    // was, so ordinary motion causes no rebuild. Even without pieces the key has 11 numbers, so an
    // empty key means the fixtures were never built or were torn down.
    std::vector<float> key = {float(attached ? attached->component->Serial() : 0), c.isTrigger ? 1.0f : 0.0f,
                              c.material.friction, c.material.bounciness, float(c.GetObject().Layer())};
    for (int col : {0, 1, 3})
        for (int row : {0, 1}) key.push_back(toBody[col][row]);
    for (const ShapePiece& p : pieces) {
        key.insert(key.end(), {float(p.kind), p.center.x, p.center.y, p.radius, float(p.points.size())});
        for (glm::vec2 q : p.points) key.insert(key.end(), {q.x, q.y});
    }
    if (!e.key.empty() && SameKey(key, e.key)) return;

    DestroyFixtures(e);
    e.key = std::move(key);
    auto map = [&toBody](glm::vec2 q) { return glm::vec2(toBody * glm::vec4(q, 0, 1)); };
    const float scaleX = glm::length(glm::vec2(toBody[0])), scaleY = glm::length(glm::vec2(toBody[1]));
    // Box2D has no ellipses, so a circle takes the larger of the two axis scales: radius 0.5 under
    // a scale of (2, 3) becomes 1.5.
    const float radiusScale = std::max(scaleX, scaleY), minScale = std::min(scaleX, scaleY);

    b2FixtureDef def;
    // On a dynamic body with a positive mass, the density only sets how the weight is shared
    // between shapes; ApplyMass rescales the total.
    def.density = kDensity;
    def.friction = c.material.friction;
    def.restitution = c.material.bounciness;
    def.restitutionThreshold = c.material.bounceThreshold;
    def.isSensor = c.isTrigger;
    def.userData.pointer = uintptr_t(c.Serial());
    for (const ShapePiece& p : pieces) {
        if (p.kind == ShapePiece::Kind::Circle) {
            const float radius = p.radius * radiusScale;
            if (!(minScale > kMinScale)) continue;                           // flattened on an axis: no fixture
            if (!(radius > kMinRadius) || !std::isfinite(radius)) continue;  // degenerate: no fixture
            b2CircleShape circle;
            circle.m_p = ToB2(map(p.center));
            circle.m_radius = radius;
            def.shape = &circle;
            e.fixtures.push_back(e.body->CreateFixture(&def));
            continue;
        }
        std::vector<glm::vec2> corners;
        for (glm::vec2 q : p.points) corners.push_back(map(q));
        if (p.kind == ShapePiece::Kind::Edge) {
            const float length = glm::distance(corners[0], corners[1]);
            if (!(length > b2_linearSlop) || !std::isfinite(length)) continue;  // too short to have a side
            b2EdgeShape edge;
            edge.SetTwoSided(ToB2(corners[0]), ToB2(corners[1]));
            def.shape = &edge;
            e.fixtures.push_back(e.body->CreateFixture(&def));
            continue;
        }
        if (!Acceptable(corners)) continue;  // degenerate (a zero scale, say): no fixture
        std::vector<b2Vec2> verts;
        for (glm::vec2 q : corners) verts.push_back(ToB2(q));
        b2PolygonShape poly;
        poly.Set(verts.data(), int(verts.size()));
        def.shape = &poly;
        e.fixtures.push_back(e.body->CreateFixture(&def));
    }
    if (attached) attached->massDirty = true;
}

// An entry without a body just has its lists cleared. Losing shapes changes a shared body's mass,
// so its rigidbody is found through the user data and marked for ApplyMass. The cleared key makes
// the next SyncCollider build again.
void Simulation::DestroyFixtures(ColliderEntry& e) {
    if (e.body) {
        for (b2Fixture* f : e.fixtures) e.body->DestroyFixture(f);
        if (!e.ownBody && !e.fixtures.empty()) {
            auto it = bodies_.find(std::uint64_t(e.body->GetUserData().pointer));
            if (it != bodies_.end()) it->second.massDirty = true;
        }
    }
    e.fixtures.clear();
    e.key.clear();
}

void Simulation::DetachFromBody(b2Body* body) {
    for (auto& [serial, e] : colliders_)
        if (e.body == body && !e.ownBody) {
            e.fixtures.clear();  // they go with the body
            e.key.clear();
            e.body = nullptr;
        }
}

// Scales the mass Box2D derives from the shapes to the component's mass, keeping the centre.
// Bodies that are not dynamic, or whose mass is not above zero, keep what ResetMassData gives.
void Simulation::ApplyMass(BodyEntry& e) {
    if (!e.massDirty || !e.body) return;
    e.massDirty = false;
    e.mass = e.component->mass;
    e.body->ResetMassData();
    if (e.body->GetType() != b2_dynamicBody || !(e.component->mass > 0)) return;
    b2MassData data;
    e.body->GetMassData(&data);
    const float mass = e.component->mass;
    if (data.mass > 0) {
        const float centreTerm = b2Dot(data.center, data.center);
        // Box2D gives inertia about the body's origin, so it is shifted to the centre of mass,
        // scaled and shifted back. A 2 by 2 box centred at (1, 0) has mass 4 and inertia 6.67, or
        // 2.67 about its centre; for mass 8 that becomes 5.33, and 5.33 + 8 * 1 = 13.33.
        const float inertia = (data.I - data.mass * centreTerm) * (mass / data.mass);
        data.I = inertia + mass * centreTerm;
    } else {
        // With no shapes to scale, inertia is a fixed share of the mass: mass 2 gives 0.2. Zero
        // inertia would leave the body unable to turn.
        data.center.SetZero();
        data.I = mass * kDefaultInertia;
    }
    data.mass = mass;
    e.body->SetMassData(&data);
}

// Moves ------------------------------------------------------------------------------------------------------------

void Simulation::MoveBody(const Rigidbody2D& body, glm::vec2 position) {
    // Only records the target for the next Step; a second call before then replaces the first, and
    // an unregistered body is ignored.
    auto it = bodies_.find(body.Serial());
    if (it == bodies_.end()) return;
    it->second.hasMove = true;
    it->second.moveTarget = position;
}

void Simulation::RotateBody(const Rigidbody2D& body, float degrees) {
    auto it = bodies_.find(body.Serial());
    if (it == bodies_.end()) return;
    it->second.hasTurn = true;
    it->second.turnTarget = glm::radians(degrees);
}

// The step ---------------------------------------------------------------------------------------------------------

void Simulation::Step(float seconds) {
    // Steers bodies with pending moves, lets Box2D solve, then settles them on their targets.
    // Handlers run only at the very end, so one that removes a component does not change the world
    // in the middle of a solve.
    Sync();
    struct Saved {
        b2Vec2 velocity;
        float spin;
    };
    std::map<std::uint64_t, Saved> saved;
    for (auto& [serial, e] : bodies_) {
        if (!e.body || (!e.hasMove && !e.hasTurn)) continue;
        saved[serial] = {e.body->GetLinearVelocity(), e.body->GetAngularVelocity()};
        // Picks the velocity that covers the whole way in one step, so the body pushes what it
        // meets: 1 unit in 0.02 s needs 50 units a second. The step length must be above zero
        // here.
        if (e.hasMove) e.body->SetLinearVelocity((1.0f / seconds) * (ToB2(e.moveTarget) - e.body->GetPosition()));
        if (e.hasTurn) e.body->SetAngularVelocity((e.turnTarget - e.body->GetAngle()) / seconds);
        e.body->SetAwake(true);
    }
    stepping_ = true;
    World().Step(seconds, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    for (auto& [serial, s] : saved) {
        BodyEntry& e = bodies_.at(serial);
        // Contacts can hold a body back and Box2D caps the distance covered in one step, so the
        // target is set exactly afterwards. Without a target, position or angle stays as solved.
        const b2Vec2 at = e.hasMove ? ToB2(e.moveTarget) : e.body->GetPosition();
        const float angle = e.hasTurn ? e.turnTarget : e.body->GetAngle();
        e.body->SetTransform(at, angle);
        // A kinematic body gets back the velocity it had before the move; for other types the
        // solver's velocity stays.
        if (e.type == BodyType2D::Kinematic) {
            e.body->SetLinearVelocity(s.velocity);
            e.body->SetAngularVelocity(s.spin);
        }
        e.hasMove = e.hasTurn = false;
    }
    WriteBack();
    CollectReports();
}

// Copies results to the transforms of enabled bodies that are not static. The position is written
// only when it differs, and z is kept because the plane has no depth to give back.
void Simulation::WriteBack() {
    for (auto& [serial, e] : bodies_) {
        if (!e.body || e.type == BodyType2D::Static || !e.body->IsEnabled()) continue;
        Transform& t = e.component->GetTransform();
        const b2Vec2 p = e.body->GetPosition();
        const glm::vec3 old = t.Position();
        if (old.x != p.x || old.y != p.y) t.SetPosition({p.x, p.y, old.z});
        if (!e.component->freezeRotation) {
            const Frame2D f = FrameOf(t);
            if (std::abs(f.angle - e.body->GetAngle()) > 1e-6f) {
                const glm::vec3 euler = t.Euler();
                t.SetEuler({euler.x, euler.y, glm::degrees(e.body->GetAngle())});
            }
        }
        // Without this, the next SyncBody would take the write above for an outside move, and
        // would set and wake the body again.
        e.version = t.Version();
    }
}

// Reports ----------------------------------------------------------------------------------------------------------

void Simulation::CollectReports() {
    // Builds the current colliding and triggering pairs and compares them with the last step's to
    // tell enter, stay and exit. Pairs put the lower serial first, so a pair has one key whichever
    // side Box2D lists first.
    std::map<Pair, Touch> touching;
    for (b2Contact* c = World().GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        auto sa = std::uint64_t(fa->GetUserData().pointer), sb = std::uint64_t(fb->GetUserData().pointer);
        if (sa == sb) continue;
        b2WorldManifold manifold;
        c->GetWorldManifold(&manifold);
        Touch touch{ToGlm(manifold.points[0]), ToGlm(manifold.normal)};
        if (sa > sb) {
            std::swap(sa, sb);
            // Box2D's normal points from fixture A to fixture B. Swapping the serials means
            // flipping it, so that it still points from the first of the pair to the second.
            touch.normal = -touch.normal;
        }
        // emplace keeps the first contact found, so colliders made of several pieces still give
        // one touch per pair.
        touching.emplace(Pair{sa, sb}, touch);
    }

    std::set<Pair> triggering;
    FixtureQuery query;
    // Trigger pairs are searched for directly, because Box2D makes no contact unless one of the
    // two bodies is dynamic. A box query does not pass through ShouldCollide, so layers are
    // checked by hand.
    for (auto& [serial, e] : colliders_) {
        if (!e.component->isTrigger) continue;
        const int layer = e.component->GetObject().Layer();
        for (b2Fixture* f : e.fixtures) {
            query.found.clear();
            World().QueryAABB(&query, f->GetAABB(0));
            for (b2Fixture* g : query.found) {
                const auto other = std::uint64_t(g->GetUserData().pointer);
                Collider2D* oc = ColliderOf(*g);
                if (!oc || other == serial || g->GetBody() == f->GetBody()) continue;
                if (!LayersCollide(layer, oc->GetObject().Layer())) continue;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    continue;
                triggering.insert({std::min(serial, other), std::max(serial, other)});
            }
        }
    }

    std::vector<Report> reports;
    auto handle = [this](std::uint64_t serial) {
        auto it = handles_.find(serial);
        return it == handles_.end() ? Handle<Collider2D>() : it->second;
    };
    auto add = [&](Report::Kind kind, bool trigger, const Pair& p, Touch touch) {
        reports.push_back({kind, trigger, handle(p.first), handle(p.second), touch});
    };
    // If the last step had pairs 1-2 and 1-3 and this one has 1-3 and 2-3, then 1-3 is a stay, 2-3
    // an enter and 1-2 an exit. A collision exit carries the touch stored when the pair last met.
    for (auto& [p, touch] : touching) add(touching_.count(p) ? Report::Stay : Report::Enter, false, p, touch);
    for (auto& [p, touch] : touching_)
        if (!touching.count(p)) add(Report::Exit, false, p, touch);
    for (const Pair& p : triggering) add(triggering_.count(p) ? Report::Stay : Report::Enter, true, p, {});
    for (const Pair& p : triggering_)
        if (!triggering.count(p)) add(Report::Exit, true, p, {});
    std::stable_sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) {
        if (a.trigger != b.trigger) return !a.trigger;
        if (a.kind != b.kind) return a.kind == Report::Exit;  // exits first, so a re-entry reads in order
        return false;
    });

    // The new state is stored before any handler runs, so a handler that steps again compares
    // against this step. Reports hold their own handles, so those of removed colliders can go.
    touching_ = std::move(touching);
    triggering_ = std::move(triggering);
    std::erase_if(handles_, [this](const auto& kv) { return !colliders_.count(kv.first); });
    Deliver(reports);
}

void Simulation::Deliver(const std::vector<Report>& reports) {
    if (!engine::World::Exists()) return;
    engine::World& world = engine::World::Current();
    // Rows follow the trigger flag and columns the numeric value of the report kind, so the order
    // here must match that enum.
    static constexpr const char* kHooks[2][3] = {{"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
                                                 {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}};

    auto side = [&](const Report& r, const Handle<Collider2D>& self, const Handle<Collider2D>& other,
                    glm::vec2 normal) {
        if (!self || !other) return;
        // Targets are gathered as handles before the first call, because a handler may destroy
        // components or add new ones while the list is worked through.
        std::vector<Handle<Component>> targets;
        auto gather = [&targets](const Object& o) {
            for (auto& c : o.Components())
                if (dynamic_cast<ContactHandler2D*>(c.get())) targets.emplace_back(c.get());
        };
        gather(self->GetObject());
        // Handlers on the rigidbody's object hear about its child colliders too; the comparison
        // prevents a second call when body and collider share one object.
        if (Rigidbody2D* rb = self->AttachedRigidbody(); rb && &rb->GetObject() != &self->GetObject())
            gather(rb->GetObject());
        for (const Handle<Component>& target : targets) {
            if (!self || !other) return;
            Component* c = target.TryGet();
            if (!c || !c->GetObject().ActiveInHierarchy()) continue;
            auto* handler = dynamic_cast<ContactHandler2D*>(c);
            world.Guard(c, kHooks[r.trigger][r.kind], [&] {
                if (r.trigger) {
                    Collider2D& o = other.Get();
                    if (r.kind == Report::Enter) handler->OnTriggerEnter2D(o);
                    if (r.kind == Report::Stay) handler->OnTriggerStay2D(o);
                    if (r.kind == Report::Exit) handler->OnTriggerExit2D(o);
                    return;
                }
                Collision2D info;
                info.collider = other;
                info.otherCollider = self;
                Rigidbody2D* otherBody = other->AttachedRigidbody();
                Rigidbody2D* selfBody = self->AttachedRigidbody();
                info.rigidbody = Handle<Rigidbody2D>(otherBody);
                info.point = r.touch.point;
                info.normal = normal;
                // The other body's velocity as seen from this one, read after the step; a side
                // without a rigidbody counts as still. Moving at (3, 0) into a bare wall gives
                // (-3, 0).
                info.relativeVelocity = (otherBody ? otherBody->Velocity() : glm::vec2(0)) -
                                        (selfBody ? selfBody->Velocity() : glm::vec2(0));
                if (r.kind == Report::Enter) handler->OnCollisionEnter2D(info);
                if (r.kind == Report::Stay) handler->OnCollisionStay2D(info);
                if (r.kind == Report::Exit) handler->OnCollisionExit2D(info);
            });
        }
    };
    for (const Report& r : reports) {
        side(r, r.a, r.b, r.touch.normal);
        side(r, r.b, r.a, -r.touch.normal);
    }
}

// Queries ----------------------------------------------------------------------------------------------------------

std::vector<Collider2D*> Simulation::OverlapPoint(glm::vec2 point, const ContactFilter2D& filter) {
    Sync();
    FixtureQuery query;
    b2AABB box;
    // The tiny box only gives candidates and TestPoint decides. Edge shapes have no inside, so
    // TestPoint is false for them and a point query does not find edge colliders.
    box.lowerBound = ToB2(point - glm::vec2(kPointProbe));
    box.upperBound = ToB2(point + glm::vec2(kPointProbe));
    World().QueryAABB(&query, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(*f);
        if (!c || !filter.Accepts(*c) || !f->TestPoint(ToB2(point))) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    SortByDepth(out);
    return out;
}

std::vector<Collider2D*> Simulation::Overlap(const b2Shape& shape, const b2Transform& where,
                                             const ContactFilter2D& filter, const Collider2D* exclude) {
    Sync();
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    FixtureQuery query;
    World().QueryAABB(&query, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(*f);
        if (!c || c == exclude || !filter.Accepts(*c)) continue;
        if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, where, f->GetBody()->GetTransform())) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    SortByDepth(out);
    return out;
}

// Tests each of the collider's fixtures in turn and merges the lists, hence the final sort. Only
// the filter decides here; pairs on ignored layers are still returned.
std::vector<Collider2D*> Simulation::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter) {
    Sync();
    auto it = colliders_.find(collider.Serial());
    if (it == colliders_.end()) return {};
    const std::vector<b2Fixture*> fixtures = it->second.fixtures;
    std::vector<Collider2D*> out;
    for (b2Fixture* f : fixtures)
        for (Collider2D* c : Overlap(*f->GetShape(), f->GetBody()->GetTransform(), filter, &collider))
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    SortByDepth(out);
    return out;
}

// Gives at most one hit per collider. The direction is normalised and only sets the heading; a
// zero direction, or a distance that is not positive and finite, gives no hits.
std::vector<RaycastHit2D> Simulation::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                              const ContactFilter2D& filter) {
    Sync();
    const float length = glm::length(direction);
    if (!(length > 0) || !(distance > 0) || !std::isfinite(distance)) return {};
    const glm::vec2 dir = direction / length;
    RayQuery query;
    World().RayCast(&query, ToB2(origin), ToB2(origin + dir * distance));

    std::map<Collider2D*, RayQuery::Hit> nearest;
    for (const RayQuery::Hit& h : query.hits) {
        Collider2D* c = ColliderOf(*h.fixture);
        if (!c || !filter.Accepts(*c)) continue;
        auto [at, fresh] = nearest.emplace(c, h);
        // Box2D reports fixtures in no set order, so a collider of several pieces keeps its
        // smallest fraction.
        if (!fresh && h.fraction < at->second.fraction) at->second = h;
    }
    std::vector<RaycastHit2D> out;
    for (auto& [c, h] : nearest) {
        bool inside = false;
        // The collider's whole fixture list is tested, since a ray that starts inside one piece
        // can still cross another piece of the same collider.
        for (b2Fixture* f : colliders_.at(c->Serial()).fixtures) inside = inside || f->TestPoint(ToB2(origin));
        if (inside) continue;  // the ray starts in this one
        out.push_back({c, ToGlm(h.point), ToGlm(h.normal), h.fraction * distance, h.fraction});
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->Serial() < b.collider->Serial();
    });
    return out;
}

}  // namespace engine::physics2d
