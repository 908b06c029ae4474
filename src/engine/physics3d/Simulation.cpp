/*
 * Mirrors the enabled colliders and bodies in a Bullet world and answers queries against it. Add
 * only lists a component; Sync later builds its Bullet objects, rebuilds what has changed and
 * carries transform writes over. Step syncs, advances Bullet, writes the poses of moving bodies
 * back to their transforms and then reports contacts by comparing the touching pairs with those of
 * the step before. Queries and most body calls sync first too, so they see the latest transforms.
 * Bullet holds raw pointers to shapes and objects, so each of them leaves the world before it is
 * freed.
 */
#include "engine/physics3d/Simulation.h"

#include "engine/Services.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::physics3d {
namespace {

// The least scale of a shape along an axis: a flattened object still gets a shape with some
// thickness, and StartsInside can divide by the scale.
constexpr float kMinScale = 1e-4f;
// Slack for rounding, so a ray that starts on a collider's surface counts as starting inside.
constexpr float kInside = 1e-5f;
constexpr float kGrazing = 0.02f;  // the cosine under which a swept shape only slides along a surface
// Bullet keeps contact points for shapes that are near but still apart, with a positive distance.
// At this limit only those that touch or overlap are reported.
constexpr float kContactDistance = 0.0f;
// Changes of scale or of relative rotation below this are taken for rounding and cause no rebuild.
constexpr float kPoseTolerance = 1e-5f;
// Bullet lays out room for 4096 contact manifolds and as many pair algorithms up front, some 4 MiB written through
// at once; a game's scene meets a few dozen pairs. Past the pools Bullet takes more from the heap, so nothing changes
// but the memory held from the start.
constexpr int kPooledManifolds = 256;
constexpr int kPooledAlgorithms = 256;

btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledAlgorithms;
    return info;
}

btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// glm's constructor takes w first and Bullet's takes it last, hence the different order in these
// two.
btQuaternion Bt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::quat Glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A mirrored axis loses its sign and a zero one is lifted to the least scale: (-2, 0, 1) becomes
// (2, 0.0001, 1).
glm::vec3 SafeScale(glm::vec3 s) { return glm::max(glm::abs(s), glm::vec3(kMinScale)); }

/// A capsule's radius and whole length once scaled: the length by its own axis, the radius by the larger other one.
std::pair<float, float> CapsuleExtent(const ShapeDescription& d, glm::vec3 scale) {
    // For axis 1 and scale (2, 3, 1), `across` is the larger of scale z = 1 and scale x = 2.
    // Radius 0.5 and height 2 then become radius 1 and length 6.
    const int along = std::clamp(d.axis, 0, 2);
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return {std::abs(d.radius) * across, std::abs(d.height) * scale[along]};
}

}  // namespace

struct BodyEntry;

/// One enabled collider and what Bullet holds for it.
struct ColliderEntry {
    Collider* collider = nullptr;
    // Turns false once the component is gone; tested before `collider` is followed, as that
    // pointer may then dangle.
    Handle<Collider> alive;
    // Grows in the order of enabling. It orders the two sides of a pair and settles ties between
    // ray hits.
    uint64_t serial = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    // Bullet's triangle array points into `indices` and `points` without copying them, so neither
    // may change while the shape lives.
    std::vector<int> indices;       // flattened triangles of every submesh
    std::vector<glm::vec3> points;  // Bullet's own copy: the mesh's arrays may move under it
    // One entry for each triangle kept, so a triangle number from a ray hit indexes it directly.
    std::vector<int> submeshOfTriangle;
    std::shared_ptr<const render3d::Mesh> mesh;
    std::unique_ptr<btCollisionObject> object;  // when it stands alone
    BodyEntry* body = nullptr;
    // Its place in the body's compound, by which EntryOf gets from a Bullet hit back to this
    // collider; -1 while in none.
    int child = -1;
    // Set once BuildShape has run, even if it gave no shape.
    bool built = false;
    unsigned transformVersion = 0, shapeVersion = 0, meshVersion = 0;
    glm::vec3 scale{1};
    bool trigger = false;
    btTransform relative;  // pose in its body
};

struct BodyEntry {
    // `rigid` and `compound` are null while none of the body's colliders has a shape. `dirty` asks
    // the next Sync to build both anew.
    Rigidbody* body = nullptr;
    Handle<Rigidbody> alive;
    uint64_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderEntry*> children;
    unsigned transformVersion = 0;
    bool dirty = true;
    // The kinematic flag and mass of the last build, which Sync compares with the component's to
    // notice a change.
    bool kinematic = false;
    float mass = 0;
    btVector3 velocity{0, 0, 0}, spin{0, 0, 0};  // kept across rebuilds
};

struct PairKey {
    // The smaller serial is `a`, so a pair has one key whichever way round Bullet lists it. The
    // ordering also makes the map, and the events drawn from it, follow the order of enabling.
    uint64_t a, b;
    auto operator<=>(const PairKey&) const = default;
};

struct PairState {
    // What a step found out about one touching pair. It is kept until the next step, so an exit
    // can still tell the last points and normal.
    Handle<Collider> a, b;
    bool trigger = false;
    std::vector<glm::vec3> points;
    glm::vec3 normal{0};  // from b towards a
};

struct Simulation::Impl {
    // The dispatcher is made from the configuration, and the world from the four members before
    // it, so these have to stay declared in this order.
    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in the order they were enabled
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    // The pairs that touched in the last step, against which Report tells enter, stay and exit
    // apart.
    std::map<PairKey, PairState> pairs;
    uint64_t nextSerial = 1;

    ColliderEntry* Find(const Collider& c) {
        for (auto& e : colliders)
            if (e->collider == &c) return e.get();
        return nullptr;
    }
    BodyEntry* Find(const Rigidbody& b) {
        for (auto& e : bodies)
            if (e->body == &b) return e.get();
        return nullptr;
    }

    void Unbuild(ColliderEntry& e) {
        // The world keeps a raw pointer to the object, so it is taken out before it is freed.
        if (e.object) world.removeCollisionObject(e.object.get());
        e.object.reset();
        // The body's compound points at this shape: take the body out of the world before the shape goes.
        if (e.body) {
            RemoveRigid(*e.body);
            std::erase(e.body->children, &e);
        }
        e.body = nullptr;
        e.child = -1;
        e.shape.reset();
        e.triangles.reset();
        e.built = false;
    }
    void RemoveRigid(BodyEntry& b) {
        // The speeds are saved so that a rebuild in mid-flight does not stop the body. A second
        // call finds no rigid body and leaves the saved speeds alone.
        if (b.rigid) {
            b.velocity = b.rigid->getLinearVelocity();
            b.spin = b.rigid->getAngularVelocity();
            world.removeRigidBody(b.rigid.get());
        }
        // The rigid body points at the compound, so it goes first.
        b.rigid.reset();
        b.compound.reset();
        b.dirty = true;
    }
    // Lets the colliders go but leaves their shapes built. Remove then clears `built` on the
    // entries, so that the next Sync finds each a new owner.
    void Unbuild(BodyEntry& b) {
        RemoveRigid(b);
        for (ColliderEntry* c : b.children) {
            c->body = nullptr;
            c->child = -1;
        }
        b.children.clear();
        b.dirty = true;
    }

    // Makes the shape from the collider's current fields, with the scale worked in, and refills
    // the entry's mesh data from nothing. Returns null when there is no mesh or no usable
    // triangle. The old shape must be gone by now, since the arrays it points into are cleared
    // here.
    std::unique_ptr<btCollisionShape> BuildShape(ColliderEntry& e, glm::vec3 scale) {
        const ShapeDescription d = e.collider->Shape();
        e.mesh.reset();
        e.indices.clear();
        e.submeshOfTriangle.clear();
        e.triangles.reset();
        switch (d.kind) {
            case ShapeDescription::Kind::Box:
                // Bullet wants half extents: a size of 2 at scale 3 gives 3.
                return std::make_unique<btBoxShape>(Bt(glm::abs(d.size) * scale * 0.5f));
            case ShapeDescription::Kind::Sphere:
                return std::make_unique<btSphereShape>(std::abs(d.radius) * std::max({scale.x, scale.y, scale.z}));
            case ShapeDescription::Kind::Capsule: {
                const auto [r, length] = CapsuleExtent(d, scale);
                // Bullet's capsule height leaves out the round ends: radius 0.5 and length 2 give
                // a straight part of 1. A length below two radii gives 0, which leaves a sphere.
                const float straight = std::max(length - 2 * r, 0.0f);
                if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
                if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
                return std::make_unique<btCapsuleShape>(r, straight);
            }
            case ShapeDescription::Kind::Mesh:
            case ShapeDescription::Kind::ConvexMesh:
                break;
        }
        // Kept even while empty, so a mesh filled later (a ground made at run time) is noticed and built.
        e.mesh = d.mesh;
        if (!d.mesh) return nullptr;
        // Noted before the test for an empty mesh, so that filling it, which raises the version,
        // is seen by SyncCollider as a change.
        e.meshVersion = d.mesh->Version();
        if (d.mesh->positions.empty() || d.mesh->TriangleCount() == 0) return nullptr;
        const render3d::Mesh& m = *d.mesh;
        if (d.kind == ShapeDescription::Kind::ConvexMesh) {
            auto hull = std::make_unique<btConvexHullShape>();
            // `false` puts off the bounding box, which is worked out once below instead of after
            // each point.
            for (const glm::vec3& p : m.positions) hull->addPoint(Bt(p), false);
            // Only the corners of the hull: a cut piece repeats its cap's points and has many inside the hull,
            // which would slow every contact test without changing the shape.
            hull->optimizeConvexHull();
            hull->recalcLocalAabb();
            hull->setLocalScaling(Bt(scale));
            return hull;
        }
        // Arrays changed without Changed() may not match: triangles past the positions are left out.
        const size_t count = m.positions.size();
        for (size_t s = 0; s < m.submeshes.size(); ++s)
            for (size_t i = 0; i + 2 < m.submeshes[s].size(); i += 3) {
                const auto& sub = m.submeshes[s];
                // With 4 positions, a triangle that names index 4 is dropped. It gets no entry in
                // `submeshOfTriangle` either, so the two lists stay in step.
                if (sub[i] >= count || sub[i + 1] >= count || sub[i + 2] >= count) continue;
                for (int k = 0; k < 3; ++k) e.indices.push_back(int(sub[i + size_t(k)]));
                e.submeshOfTriangle.push_back(int(s));
            }
        if (e.indices.empty()) return nullptr;
        btIndexedMesh part;
        part.m_numTriangles = int(e.indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(e.indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        // The copy is made before its address is handed to Bullet below; copying later could move
        // the storage.
        e.points = m.positions;
        part.m_numVertices = int(e.points.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(e.points.data());
        part.m_vertexStride = sizeof(glm::vec3);
        part.m_vertexType = PHY_FLOAT;
        e.triangles = std::make_unique<btTriangleIndexVertexArray>();
        e.triangles->addIndexedMesh(part, PHY_INTEGER);
        // The shape refers to `e.triangles` without owning it, so the entry keeps both. `true`
        // asks for compressed bounds in the tree of triangles.
        auto shape = std::make_unique<btBvhTriangleMeshShape>(e.triangles.get(), true);
        shape->setLocalScaling(Bt(scale));
        return shape;
    }

    // The centre goes through the whole transform, scale included, while the pose itself carries
    // only place and rotation: the scale is already in the shape.
    static btTransform WorldPose(const Collider& c) {
        const Transform& t = c.GetTransform();
        btTransform pose;
        pose.setOrigin(Bt(t.TransformPoint(c.center)));
        pose.setRotation(Bt(t.Rotation()));
        return pose;
    }
    static btTransform BodyPose(const Rigidbody& b) {
        const Transform& t = b.GetTransform();
        btTransform pose;
        pose.setOrigin(Bt(t.Position()));
        pose.setRotation(Bt(t.Rotation()));
        return pose;
    }

    // Brings one collider up to date in three steps: rebuild if anything the shape or its owner
    // depends on has changed, move a standalone object if its transform was written, and compare
    // its place in its body. A collider in a body is not put into the world here; it marks the
    // body dirty and Sync builds that afterwards.
    void SyncCollider(ColliderEntry& e) {
        Collider& c = *e.collider;
        Rigidbody* owner = c.AttachedRigidbody();
        // An owner without an entry here counts as none, and the collider stands alone until Add
        // brings the body in and clears `built`.
        BodyEntry* body = owner ? Find(*owner) : nullptr;
        const Transform& t = c.GetTransform();
        const glm::vec3 scale = SafeScale(t.LossyScale());
        const bool meshChanged = e.mesh && e.mesh->Version() != e.meshVersion;
        const bool rebuild = !e.built || e.shapeVersion != c.ShapeVersion() || meshChanged ||
                             glm::any(glm::greaterThan(glm::abs(scale - e.scale), glm::vec3(kPoseTolerance))) ||
                             body != e.body || e.trigger != c.isTrigger;
        if (rebuild) {
            // The old object or body still points at the old shape, so it is taken down before a
            // new shape replaces it.
            Unbuild(e);
            e.shapeVersion = c.ShapeVersion();
            e.scale = scale;
            e.trigger = c.isTrigger;
            e.shape = BuildShape(e, scale);
            e.built = true;
            // Without a shape there is nothing to place: the entry stays listed but holds no
            // object and joins no body.
            if (!e.shape) return;
            if (body) {
                e.body = body;
                body->dirty = true;
            } else {
                e.object = std::make_unique<btCollisionObject>();
                e.object->setCollisionShape(e.shape.get());
                e.object->setUserPointer(&e);
                // Triggers without a body still meet everything: they move as kinematic objects.
                if (c.isTrigger) {
                    // The second flag lets Bullet find the contacts without pushing anything
                    // apart.
                    e.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
                    e.object->setActivationState(DISABLE_DEACTIVATION);
                    world.addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter,
                                             btBroadphaseProxy::AllFilter);
                } else {
                    // The mask leaves out the static group, so two walls that touch make no pair
                    // and cost the step nothing.
                    e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
                    world.addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                }
                // Forgets the version last seen, so the check below gives the new object its pose.
                e.transformVersion = 0;
            }
        }
        if (e.object && e.transformVersion != t.Version()) {
            e.object->setWorldTransform(WorldPose(c));
            // Bullet finds candidates by their bounding boxes; without this, rays and contacts
            // would still look for the object at its old place.
            world.updateSingleAabb(e.object.get());
            e.transformVersion = t.Version();
        }
        if (e.body) {
            // With the body at (5, 0, 0) and the collider at (5, 1, 0), both unturned, this is (0,
            // 1, 0). Moving the two together leaves it the same, so only a shift of the collider
            // within its body calls for a rebuild.
            const btTransform relative = BodyPose(*e.body->body).inverse() * WorldPose(c);
            if (!(relative.getOrigin() - e.relative.getOrigin()).fuzzyZero() ||
                std::abs(relative.getRotation().dot(e.relative.getRotation())) < 1 - kPoseTolerance)
                e.body->dirty = true;
            e.relative = relative;
        }
    }

    // Makes the compound and the rigid body anew from the entries that name this body as theirs.
    // SyncCollider must have run for all colliders before, as it sets their shapes, owners and
    // relative poses.
    void BuildBody(BodyEntry& b) {
        RemoveRigid(b);
        b.children.clear();
        Rigidbody& r = *b.body;
        for (auto& c : colliders)
            if (c->body == &b && c->shape) b.children.push_back(c.get());
        // Cleared before the early return below, or a body without shapes would be built again at
        // each Sync.
        b.dirty = false;
        b.kinematic = r.isKinematic;
        b.mass = r.mass;
        if (b.children.empty()) return;
        b.compound = std::make_unique<btCompoundShape>();
        for (ColliderEntry* c : b.children) {
            c->child = b.compound->getNumChildShapes();
            b.compound->addChildShape(c->relative, c->shape.get());
        }
        // Bullet takes a mass of 0 as immovable, which suits a kinematic body. Others get at least
        // 0.001, so a mass of 0 in the component still falls and can be pushed.
        const float mass = r.isKinematic ? 0.0f : std::max(r.mass, 1e-3f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) b.compound->calculateLocalInertia(mass, inertia);
        // No motion state is given: Sync and Step copy the poses between transform and body
        // themselves.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
        info.m_startWorldTransform = BodyPose(r);
        info.m_friction = r.friction;
        info.m_restitution = r.bounciness;
        info.m_linearDamping = std::clamp(r.drag, 0.0f, 1.0f);
        info.m_angularDamping = std::clamp(r.angularDrag, 0.0f, 1.0f);
        b.rigid = std::make_unique<btRigidBody>(info);
        b.rigid->setUserPointer(&b);
        if (r.freezePosition) b.rigid->setLinearFactor(btVector3(0, 0, 0));
        if (r.freezeRotation) b.rigid->setAngularFactor(btVector3(0, 0, 0));
        // Stay reports come every step, asleep or not.
        b.rigid->setActivationState(DISABLE_DEACTIVATION);
        if (r.isKinematic)
            b.rigid->setCollisionFlags(b.rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // The flag holds for the whole rigid body, so one solid collider among the triggers is
        // enough to leave it off.
        if (std::all_of(b.children.begin(), b.children.end(), [](ColliderEntry* c) { return c->trigger; }))
            b.rigid->setCollisionFlags(b.rigid->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addRigidBody(b.rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // Adding a body to the world gives it the world's gravity, so its own choice has to come
        // after that.
        b.rigid->setGravity(r.useGravity && !r.isKinematic ? world.getGravity() : btVector3(0, 0, 0));
        // The pose just used is current, so Sync need not write it again.
        b.transformVersion = r.GetTransform().Version();
    }

    // Order matters: entries of vanished components go first, then changed settings mark their
    // bodies, then colliders are synced, which can mark more bodies, and only then are the marked
    // bodies built from the finished shapes. Version numbers keep a repeated call from redoing
    // work, so queries can call this freely.
    void Sync() {
        std::erase_if(colliders, [&](const std::unique_ptr<ColliderEntry>& e) {
            if (e->alive) return false;
            Unbuild(*e);
            return true;
        });
        std::erase_if(bodies, [&](const std::unique_ptr<BodyEntry>& b) {
            if (b->alive) return false;
            Unbuild(*b);
            return true;
        });
        for (auto& b : bodies)
            if (b->alive && (b->kinematic != b->body->isKinematic || b->mass != b->body->mass)) b->dirty = true;
        for (auto& e : colliders) SyncCollider(*e);
        for (auto& b : bodies) {
            if (!b->alive) continue;
            if (b->dirty) {
                BuildBody(*b);
                // A new rigid body starts at rest; this gives it the speeds that RemoveRigid saved
                // from the old one.
                if (b->rigid && !b->kinematic) {
                    b->rigid->setLinearVelocity(b->velocity);
                    b->rigid->setAngularVelocity(b->spin);
                }
            }
            if (!b->rigid) continue;
            const Transform& t = b->body->GetTransform();
            // Step notes the version after its own writes, so a difference here means that someone
            // else moved the transform.
            if (t.Version() != b->transformVersion) {
                // A transform write moves the body there at once (kinematic bodies move only so).
                const btTransform pose = BodyPose(*b->body);
                b->rigid->setWorldTransform(pose);
                b->rigid->setInterpolationWorldTransform(pose);
                world.updateSingleAabb(b->rigid.get());
                b->transformVersion = t.Version();
            }
        }
    }

    // Gets from a Bullet object back to the collider entry. For a body, `childIndex` picks the
    // collider in its compound; a standalone object carries its entry directly and the index is
    // ignored.
    ColliderEntry* EntryOf(const btCollisionObject* object, int childIndex) {
        if (!object) return nullptr;
        // A rigid body's user pointer is a BodyEntry and a standalone object's a ColliderEntry, so
        // the kind must be known before the cast at the end.
        if (const auto* rigid = btRigidBody::upcast(object); rigid && rigid->getUserPointer()) {
            for (auto& b : bodies)
                if (b->rigid.get() == rigid) {
                    for (ColliderEntry* c : b->children)
                        if (c->child == childIndex) return c;
                    // With a single collider there is no doubt which one is meant, even if the
                    // index matches none.
                    return b->children.size() == 1 ? b->children.front() : nullptr;
                }
            return nullptr;
        }
        return static_cast<ColliderEntry*>(object->getUserPointer());
    }

    void Report();
};

Simulation::Simulation() = default;
Simulation::~Simulation() = default;

Simulation& Simulation::Instance() { return *Services::Get().physics3d; }

// Makes the Bullet world on first use, with whatever gravity was set before. Methods that have
// nothing to do without a world test `impl_` first, so they do not create one.
Simulation::Impl& Simulation::Sim() {
    if (!impl_) {
        impl_ = std::make_unique<Impl>();
        impl_->world.setGravity(Bt(gravity_));
    }
    return *impl_;
}

void Simulation::Reset() {
    gravity_ = {0, -9.81f, 0};
    if (!impl_) return;
    // Everything is taken out of the Bullet world before the lists are cleared, because clearing
    // frees the objects. The world itself is kept, and serials go on from where they were.
    for (auto& b : Sim().bodies) Sim().Unbuild(*b);
    for (auto& c : Sim().colliders) Sim().Unbuild(*c);
    Sim().colliders.clear();
    Sim().bodies.clear();
    Sim().pairs.clear();
    Sim().world.setGravity(Bt(gravity_));
}

void Simulation::Add(Collider& collider) {
    // Adding twice changes nothing. A new entry holds no Bullet objects until the next Sync.
    if (Sim().Find(collider)) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &collider;
    e->alive = Handle<Collider>(collider);
    e->serial = Sim().nextSerial++;
    Sim().colliders.push_back(std::move(e));
}

void Simulation::Remove(const Collider& collider) {
    // Destructors come here too, and they should not bring a world into being just to find it
    // empty.
    if (!impl_) return;
    auto& list = Sim().colliders;
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->collider == &collider) {
            Sim().Unbuild(**it);
            list.erase(it);
            return;
        }
}

void Simulation::Add(Rigidbody& body) {
    if (Sim().Find(body)) return;
    auto b = std::make_unique<BodyEntry>();
    b->body = &body;
    b->alive = Handle<Rigidbody>(body);
    b->serial = Sim().nextSerial++;
    Sim().bodies.push_back(std::move(b));
    for (auto& c : Sim().colliders) c->built = false;  // colliders beneath it join it
}

void Simulation::Remove(const Rigidbody& body) {
    if (!impl_) return;
    auto& list = Sim().bodies;
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->body == &body) {
            Sim().Unbuild(**it);
            list.erase(it);
            // Colliders that belonged to this body have to look for another owner or stand alone.
            // All are rebuilt, not just those beneath it.
            for (auto& c : Sim().colliders) c->built = false;
            return;
        }
}

void Simulation::Sync() {
    if (impl_) impl_->Sync();
}

void Simulation::SetGravity(glm::vec3 gravity) {
    gravity_ = gravity;
    if (!impl_) return;  // taken up when the world is made
    Sim().world.setGravity(Bt(gravity));
    for (auto& b : Sim().bodies)
        if (b->rigid && b->body->useGravity && !b->kinematic) b->rigid->setGravity(Bt(gravity));
}

void Simulation::Step(float seconds) {
    if (!impl_) return;
    Impl& s = Sim();
    s.Sync();
    if (s.colliders.empty()) return;
    // With 0 substeps Bullet advances by exactly `seconds` in one go, instead of cutting the time
    // into fixed steps of its own.
    s.world.stepSimulation(seconds, 0);
    for (auto& b : s.bodies) {
        // For a kinematic body the transform is the source of the pose, so nothing is written
        // back.
        if (!b->alive || !b->rigid || b->kinematic) continue;
        // A body put to sleep and woken by a touch stays awake again, so its stay reports keep coming.
        if (b->rigid->getActivationState() == ACTIVE_TAG) b->rigid->forceActivationState(DISABLE_DEACTIVATION);
        Transform& t = b->body->GetTransform();
        const btTransform& pose = b->rigid->getWorldTransform();
        t.SetPosition(Glm(pose.getOrigin()));
        t.SetRotation(Glm(pose.getRotation()));
        // Read after both writes, so the next Sync does not take them for a move made from
        // outside.
        b->transformVersion = t.Version();
    }
    // Comes after the loop, so that handlers find the transforms already at their new poses.
    s.Report();
}

// Collects the pairs that touch now from Bullet's manifolds, compares them with the last step's
// and calls the handlers on both sides. The events are complete before the first handler runs.
void Simulation::Impl::Report() {
    std::map<PairKey, PairState> now;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kContactDistance) continue;
            ColliderEntry* a = EntryOf(manifold->getBody0(), point.m_index0);
            ColliderEntry* b = EntryOf(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b || !a->alive || !b->alive) continue;
            // If Bullet lists serials 7 and 3, they are swapped to give the key {3, 7}, and the
            // normal is negated below so that it still points from `b` towards `a`.
            const bool swap = a->serial > b->serial;
            if (swap) std::swap(a, b);
            PairState& state = now[{a->serial, b->serial}];
            state.a = a->alive;
            state.b = b->alive;
            state.trigger = a->trigger || b->trigger;
            // Points from all manifolds of the pair gather here, while the normal is that of the
            // last point read.
            state.points.push_back(Glm(point.getPositionWorldOnB()));
            // Bullet's normal points from body 1 to body 0.
            state.normal = Glm(point.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
        }
    }
    struct Event {
        int phase;  // 0 enter, 1 stay, 2 exit
        PairState state;
    };
    std::vector<Event> events;
    // A pair known from the last step stays, a new one enters, and one found only in the old map
    // exits with its old state. Exits come after the others.
    for (auto& [key, state] : now) events.push_back({pairs.count(key) ? 1 : 0, state});
    for (auto& [key, state] : pairs)
        if (!now.count(key)) events.push_back({2, state});
    // Replaced before any handler runs. The events hold copies of the states, so a handler that
    // changes the world does not disturb the loop over them.
    pairs = std::move(now);

    World& w = World::Current();
    // Tells one side of the pair about the other. Both handles are tested because an earlier
    // handler may have destroyed either collider.
    auto deliver = [&](const Handle<Collider>& self, const Handle<Collider>& other, const PairState& state, int phase,
                       float normalSign) {
        if (!self || !other) return;
        std::vector<Object*> targets{&self->GetObject()};
        Rigidbody* otherBody = other->AttachedRigidbody();
        // A collider on the same object as its body must not have its handlers called twice.
        if (Rigidbody* body = self->AttachedRigidbody(); body && &body->GetObject() != targets[0])
            targets.push_back(&body->GetObject());
        for (Object* target : targets) {
            // A handler may destroy the object it is on, so this is tested again before each
            // further handler.
            Handle<Object> keep(target);
            for (ContactHandler* h : target->GetComponents<ContactHandler>()) {
                // ContactHandler is not a Component, so a cast across is needed to learn whether
                // the component is enabled.
                auto* c = dynamic_cast<Component*>(h);
                if (!keep || !c || !c->IsActiveAndEnabled() || !other) continue;
                w.Guard(c, "contact", [&] {
                    if (state.trigger) {
                        if (phase == 0) h->OnTriggerEnter(*other);
                        if (phase == 1) h->OnTriggerStay(*other);
                        if (phase == 2) h->OnTriggerExit(*other);
                        return;
                    }
                    Collision collision;
                    collision.collider = other.TryGet();
                    collision.rigidbody = otherBody;
                    collision.points = state.points;
                    collision.normal = state.normal * normalSign;
                    if (phase == 0) h->OnCollisionEnter(collision);
                    if (phase == 1) h->OnCollisionStay(collision);
                    if (phase == 2) h->OnCollisionExit(collision);
                });
            }
        }
    };
    for (const Event& e : events) {
        // The stored normal points from `b` to `a`, which is away from the other one as seen from
        // `a`; for `b` it is turned round.
        deliver(e.state.a, e.state.b, e.state, e.phase, 1);
        deliver(e.state.b, e.state.a, e.state, e.phase, -1);
    }
}

namespace {

/// Gathers every hit along a ray, with the triangle struck on meshes.
struct AllHits : btCollisionWorld::RayResultCallback {
    struct Raw {
        const btCollisionObject* object;
        float fraction;
        btVector3 normal;
        int part, triangle;
    };
    std::vector<Raw> hits;
    std::function<bool(const btCollisionObject*)> accept;

    // Replaces Bullet's own group and mask test, so that layers and triggers are judged by
    // `accept` alone.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // The normal may come in the space of the object struck; its rotation turns it into world
        // space.
        btVector3 normal = r.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = r.m_collisionObject->getWorldTransform().getBasis() * normal;
        // For a compound, Bullet puts the child's index where a mesh has its triangle number, and
        // Raycast reads it accordingly.
        hits.push_back({r.m_collisionObject, float(r.m_hitFraction), normal,
                        r.m_localShapeInfo ? r.m_localShapeInfo->m_shapePart : -1,
                        r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep looking: every hit is wanted
    }
};

/// True when a world point lies inside a convex collider.
bool StartsInside(const ColliderEntry& e, glm::vec3 world) {
    const Collider& c = *e.collider;
    const ShapeDescription d = c.Shape();
    const Transform& t = c.GetTransform();
    // Turned into the collider's axes but still in world lengths, so the sizes it is compared with
    // below are scaled ones.
    const glm::vec3 p = glm::conjugate(t.Rotation()) * (world - t.TransformPoint(c.center));  // unscaled local
    const glm::vec3 s = e.scale;
    switch (d.kind) {
        case ShapeDescription::Kind::Box: {
            const glm::vec3 half = glm::abs(d.size) * s * 0.5f;
            return glm::all(glm::lessThanEqual(glm::abs(p), half + kInside));
        }
        case ShapeDescription::Kind::Sphere:
            return glm::length(p) <= std::abs(d.radius) * std::max({s.x, s.y, s.z}) + kInside;
        case ShapeDescription::Kind::Capsule: {
            const auto [r, length] = CapsuleExtent(d, s);
            // The distance is taken from the nearest point of the middle line. With radius 0.5 and
            // length 2, `half` is 0.5; the point (0.3, 0.9, 0) of an upright capsule is clamped to
            // y = 0.5 and lies 0.5 away, just inside.
            const float half = std::max(length / 2 - r, 0.0f);
            glm::vec3 axis{0};
            axis[d.axis] = std::clamp(p[d.axis], -half, half);
            return glm::length(p - axis) <= r + kInside;
        }
        case ShapeDescription::Kind::ConvexMesh: {
            if (!e.mesh) return false;
            // The mesh's positions are unscaled, so the point is brought to their size instead of
            // scaling each corner.
            const glm::vec3 local = p / s;
            for (const auto& sub : e.mesh->submeshes)
                for (size_t i = 0; i + 2 < sub.size(); i += 3) {
                    const glm::vec3 a = e.mesh->positions[sub[i]], b = e.mesh->positions[sub[i + 1]],
                                    cc = e.mesh->positions[sub[i + 2]];
                    // In front of one face is enough to be outside. This counts on triangles wound
                    // counter-clockwise as seen from outside.
                    if (glm::dot(glm::cross(b - a, cc - a), local - a) > kInside) return false;
                }
            return true;
        }
        case ShapeDescription::Kind::Mesh:
            return false;  // an open or concave surface has no inside to start in
    }
    return false;
}

}  // namespace

// Bullet delivers the hits in no set order; each is traced back to its collider, filtered again,
// given mesh details where there are any, and sorted at the end.
std::vector<RaycastHit> Simulation::Raycast(glm::vec3 origin, glm::vec3 direction, float distance,
                                            std::uint32_t layerMask, bool hitTriggers) {
    Impl& s = Sim();
    s.Sync();
    std::vector<RaycastHit> out;
    const float length = glm::length(direction);
    // Written as a negation so that a NaN distance is turned away too. An infinite one would give
    // the ray no end point.
    if (length <= 0 || !(distance > 0) || !std::isfinite(distance)) return out;
    const glm::vec3 dir = direction / length;
    AllHits callback;
    auto accepts = [&](const ColliderEntry* e) {
        if (!e || !e->alive || (e->trigger && !hitTriggers)) return false;
        const int layer = e->collider->GetObject().Layer();
        // Layers outside 0 to 31 are never hit, since the shift is only defined within the mask's
        // width. A mask of 5 lets through layers 0 and 2.
        return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
    };
    callback.accept = [&](const btCollisionObject* object) {
        if (btRigidBody::upcast(object) && object->getUserPointer()) return true;  // children are checked per hit
        return accepts(static_cast<const ColliderEntry*>(object->getUserPointer()));
    };
    const glm::vec3 to = origin + dir * distance;
    s.world.rayTest(Bt(origin), Bt(to), callback);
    for (const auto& raw : callback.hits) {
        const bool compound = btRigidBody::upcast(raw.object) && raw.object->getUserPointer();
        ColliderEntry* e = s.EntryOf(raw.object, compound ? raw.triangle : -1);
        // Bodies were let through whole, so the layer and trigger of the collider actually struck
        // are judged here.
        if (!accepts(e) || StartsInside(*e, origin)) continue;
        RaycastHit hit;
        hit.collider = e->collider;
        // A fraction of 0.25 on a ray of length 8 is a distance of 2.
        hit.distance = raw.fraction * distance;
        hit.point = origin + dir * hit.distance;
        hit.normal = glm::normalize(Glm(raw.normal));
        // Triangle details are for standalone meshes only: in a compound, `raw.triangle` is the
        // child's index.
        if (!compound && e->mesh && !e->indices.empty() && raw.triangle >= 0 &&
            size_t(raw.triangle) * 3 + 2 < e->indices.size()) {
            const render3d::Mesh& m = *e->mesh;
            const size_t t = size_t(raw.triangle) * 3;
            const uint32_t i0 = uint32_t(e->indices[t]), i1 = uint32_t(e->indices[t + 1]),
                           i2 = uint32_t(e->indices[t + 2]);
            // If the largest of the three indices fits an array, the other two do as well, so one
            // test for each array will do.
            const uint32_t top = std::max({i0, i1, i2});
            if (top >= m.positions.size()) {
                out.push_back(hit);  // the mesh shrank since the shape was built: no coordinates to give
                continue;
            }
            hit.triangle = raw.triangle;
            hit.submesh = e->submeshOfTriangle[size_t(raw.triangle)];
            // Barycentric weights of the hit in the mesh's own space.
            const Transform& tr = e->collider->GetTransform();
            // The shape was placed with the mesh's origin at `center`, so that offset comes off to
            // reach the mesh's own coordinates.
            const glm::vec3 p = tr.InverseTransformPoint(hit.point) - e->collider->center;
            const glm::vec3 a = m.positions[i0], b = m.positions[i1], c = m.positions[i2];
            const glm::vec3 v0 = b - a, v1 = c - a, v2 = p - a;
            const float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
            const float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
            // For a = (0, 0), b = (1, 0), c = (0, 1) and p = (0.25, 0.5), the weights come out as
            // wb = 0.25, wc = 0.5 and wa = 0.25. A triangle without area gives 0 here, and the
            // coordinates stay at zero.
            const float denom = d00 * d11 - d01 * d01;
            if (denom != 0) {
                const float wb = (d11 * d20 - d01 * d21) / denom, wc = (d00 * d21 - d01 * d20) / denom;
                const float wa = 1 - wb - wc;
                // A mesh may have fewer texture coordinates than positions, or none; then the hit
                // keeps zeros.
                if (top < m.uv0.size()) hit.textureCoord = wa * m.uv0[i0] + wb * m.uv0[i1] + wc * m.uv0[i2];
                if (top < m.uv1.size()) hit.textureCoord2 = wa * m.uv1[i0] + wb * m.uv1[i1] + wc * m.uv1[i2];
            }
        }
        out.push_back(hit);
    }
    // A hit knows only its collider, so this finds the serial that settles equal distances.
    std::map<const Collider*, uint64_t> serials;
    for (auto& e : s.colliders) serials[e->collider] = e->serial;
    std::stable_sort(out.begin(), out.end(), [&](const RaycastHit& a, const RaycastHit& b) {
        return std::tie(a.distance, serials[a.collider]) < std::tie(b.distance, serials[b.collider]);
    });
    return out;
}

namespace {

/// Keeps the deepest overlap between two shapes.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    // Starting at 0 means that shapes which merely touch are not recorded.
    float depth = 0;
    btVector3 normal{0, 0, 0};
    bool flipped = false;
    const btCollisionObject* first = nullptr;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet gives overlap as a negative distance: -0.3 is a depth of 0.3.
        const float d = -float(point.getDistance());
        if (d > depth) {
            depth = d;
            // The normal points from the second shape to the first; Bullet may hand the pair over swapped.
            normal = a->getCollisionObject() == first ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0;
    }
};

/// The nearest hit of a swept shape that `accept` lets through; a surface the shape moves away from or only grazes
/// along is not in its way.
struct NearestSweep : btCollisionWorld::ConvexResultCallback {
    std::function<bool(const btCollisionObject*, int child)> accept;
    // The coarse test for a whole object before its shape is tried; `accept` then judges the very
    // collider that was hit.
    std::function<bool(const btCollisionObject*)> mayMeet;
    btVector3 direction;
    const btCollisionObject* object = nullptr;
    int child = -1;
    btVector3 normal{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return mayMeet(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = r.m_hitNormalLocal;
        if (!normalInWorldSpace) n = r.m_hitCollisionObject->getWorldTransform().getBasis() * n;
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // A head-on hit has a cosine of -1 and counts; one of -0.01 is above -0.02 and is passed
        // over, or a capsule sliding along a wall would be stopped by it. Returning the old
        // fraction lets the sweep go on looking.
        if (n.dot(direction) > -kGrazing || r.m_hitFraction >= m_closestHitFraction ||
            !accept(r.m_hitCollisionObject, index))
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        object = r.m_hitCollisionObject;
        child = index;
        normal = n;
        return r.m_hitFraction;
    }
};

}  // namespace

// Tests the two shapes alone, through temporary objects that never enter the world, so colliders
// inside a body can be compared just like standalone ones. The outputs are written only when it
// returns true.
bool Simulation::Penetration(const Collider& a, const Collider& b, glm::vec3& direction, float& distance) {
    Impl& s = Sim();
    s.Sync();
    ColliderEntry* ea = s.Find(a);
    ColliderEntry* eb = s.Find(b);
    if (!ea || !eb || ea == eb || !ea->shape || !eb->shape) return false;
    btCollisionObject oa, ob;
    oa.setCollisionShape(ea->shape.get());
    oa.setWorldTransform(Impl::WorldPose(a));
    ob.setCollisionShape(eb->shape.get());
    ob.setWorldTransform(Impl::WorldPose(b));
    DeepestContact contact;
    // Lets the callback see whether Bullet swapped the two, so the normal always moves `a` out of
    // `b`.
    contact.first = &oa;
    s.world.contactPairTest(&oa, &ob, contact);
    if (!(contact.depth > 0) || contact.normal.fuzzyZero()) return false;
    direction = glm::normalize(Glm(contact.normal));
    distance = contact.depth;
    return true;
}

// Sweeps an upright capsule's middle from `from` to `to` and returns the first solid collider in
// its way. Triggers, layers outside the mask and colliders at or under `ignore` are passed over.
RaycastHit Simulation::CapsuleCast(glm::vec3 from, glm::vec3 to, float radius, float height, std::uint32_t layerMask,
                                   const Transform* ignore) {
    Impl& s = Sim();
    s.Sync();
    RaycastHit hit;
    const float length = glm::distance(from, to);
    // A sweep of no length has no direction to divide out, so it counts as a miss.
    if (!(length > 0) || !std::isfinite(length) || !(radius > 0)) return hit;
    auto accepts = [&](const ColliderEntry* e) {
        if (!e || !e->alive || e->trigger) return false;
        const int layer = e->collider->GetObject().Layer();
        if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) return false;
        // Walks up from the collider: it is skipped if `ignore` is its own transform or an
        // ancestor's. A null `ignore` skips nothing.
        for (const Transform* t = &e->collider->GetTransform(); ignore && t; t = t->Parent())
            if (t == ignore) return false;
        return true;
    };
    btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.0f));
    NearestSweep callback;
    callback.direction = Bt((to - from) / length);
    callback.mayMeet = [&](const btCollisionObject* object) {
        if (btRigidBody::upcast(object) && object->getUserPointer()) return true;  // children are checked per hit
        return accepts(static_cast<const ColliderEntry*>(object->getUserPointer()));
    };
    callback.accept = [&](const btCollisionObject* object, int child) {
        const bool compound = btRigidBody::upcast(object) && object->getUserPointer();
        return accepts(s.EntryOf(object, compound ? child : -1));
    };
    // A btTransform starts uninitialized; the identity gives both ends an unturned, upright pose.
    btTransform start, end;
    start.setIdentity();
    end.setIdentity();
    start.setOrigin(Bt(from));
    end.setOrigin(Bt(to));
    s.world.convexSweepTest(&capsule, start, end, callback);
    if (!callback.object) return hit;
    const bool compound = btRigidBody::upcast(callback.object) && callback.object->getUserPointer();
    ColliderEntry* e = s.EntryOf(callback.object, compound ? callback.child : -1);
    if (!e) return hit;
    hit.collider = e->collider;
    hit.distance = float(callback.m_closestHitFraction) * length;
    // This is where the capsule's middle is when it touches, not the point of contact.
    hit.point = from + (to - from) * float(callback.m_closestHitFraction);
    hit.normal = glm::length(Glm(callback.normal)) > 0 ? glm::normalize(Glm(callback.normal)) : glm::vec3(0);
    return hit;
}

glm::vec3 Simulation::Velocity(const Rigidbody& body) {
    // A body enabled since the last step has no rigid body until this builds it. One without a
    // shape reads as zero.
    Sim().Sync();
    BodyEntry* b = Sim().Find(body);
    return b && b->rigid ? Glm(b->rigid->getLinearVelocity()) : glm::vec3(0);
}

void Simulation::SetVelocity(const Rigidbody& body, glm::vec3 velocity) {
    Sim().Sync();
    if (BodyEntry* b = Sim().Find(body); b && b->rigid) b->rigid->setLinearVelocity(Bt(velocity));
}

glm::vec3 Simulation::AngularVelocity(const Rigidbody& body) {
    Sim().Sync();
    BodyEntry* b = Sim().Find(body);
    return b && b->rigid ? glm::degrees(Glm(b->rigid->getAngularVelocity())) : glm::vec3(0);
}

// Kinds 0 and 2 add up in Bullet until the next step, while 1 and 3 change the speed at once.
// Kinematic bodies and those without a shape ignore the push.
void Simulation::Push(const Rigidbody& body, glm::vec3 amount, int kind) {
    Sim().Sync();
    BodyEntry* b = Sim().Find(body);
    if (!b || !b->rigid || b->kinematic) return;
    if (kind == 0) b->rigid->applyCentralForce(Bt(amount));
    if (kind == 1) b->rigid->applyCentralImpulse(Bt(amount));
    if (kind == 2) b->rigid->applyTorque(Bt(amount));
    if (kind == 3) b->rigid->applyTorqueImpulse(Bt(amount));
    // Wakes a sleeping body, which the step would otherwise leave where it is, and puts it back
    // into the state that BuildBody gives.
    b->rigid->forceActivationState(DISABLE_DEACTIVATION);
}

void Simulation::SetAngularVelocity(const Rigidbody& body, glm::vec3 degreesPerSecond) {
    Sim().Sync();
    BodyEntry* b = Sim().Find(body);
    if (!b || !b->rigid || b->kinematic) return;
    // Bullet counts in radians: 180 degrees a second become about 3.14.
    b->rigid->setAngularVelocity(Bt(glm::radians(degreesPerSecond)));
    b->rigid->forceActivationState(DISABLE_DEACTIVATION);
}

void Simulation::WakeUp(const Rigidbody& body) {
    // No Sync is needed: a body not built yet starts awake anyway.
    if (BodyEntry* b = Sim().Find(body); b && b->rigid) b->rigid->forceActivationState(DISABLE_DEACTIVATION);
}

void Simulation::Sleep(const Rigidbody& body) {
    Sim().Sync();
    BodyEntry* b = Sim().Find(body);
    if (!b || !b->rigid) return;
    // Cleared so that the body does not go on with its old speeds once something wakes it.
    b->rigid->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid->setAngularVelocity(btVector3(0, 0, 0));
    // Has to be forced, because Bullet's plain setter does not leave DISABLE_DEACTIVATION.
    b->rigid->forceActivationState(ISLAND_SLEEPING);
}

bool Simulation::IsSleeping(const Rigidbody& body) {
    Sim().Sync();
    BodyEntry* b = Sim().Find(body);
    // A body without a rigid body counts as awake.
    return b && b->rigid && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine::physics3d
