#pragma once
// The Box2D world behind the 2D physics components: keeps bodies and fixtures in step with transforms, steps, and
// works out contact and trigger reports.

#include <box2d/box2d.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
class Services;
}

namespace engine::physics2d {

/// The one Box2D world; components register while enabled and are synchronised lazily.
class Simulation : public b2ContactFilter {
public:
    static Simulation& Instance();

    /// Drops the Box2D world and the settings; registered components rebuild on the next sync.
    void Reset();

    void AddCollider(Collider2D& collider);
    void RemoveCollider(const Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(const Rigidbody2D& body);
    void AddJoint(Joint2D& joint);
    void RemoveJoint(const Joint2D& joint);
    /// The built Box2D joint of a joint component; null until both its bodies exist.
    b2Joint* JointOf(const Joint2D& joint);

    /// Applies transform writes and field changes to Box2D.
    void Sync();
    void Step(float seconds);

    b2Body* BodyOf(const Rigidbody2D& body);
    /// The Box2D body a collider's fixtures are on (synchronised first); null when it has none.
    const std::vector<b2Fixture*>* FixturesOf(const Collider2D& collider);
    Collider2D* ColliderOf(b2Fixture& fixture) const;
    /// Is the collider registered and built?
    bool Live(const Collider2D& collider) const;

    void MoveBody(const Rigidbody2D& body, glm::vec2 position);
    void RotateBody(const Rigidbody2D& body, float degrees);

    glm::vec2 Gravity() const { return gravity_; }
    void SetGravity(glm::vec2 gravity);
    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;

    // Queries (each syncs first) ---------------------------------------------------------------------------------
    std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& where, const ContactFilter2D& filter,
                                     const Collider2D* exclude);
    std::vector<Collider2D*> OverlapPoint(glm::vec2 point, const ContactFilter2D& filter);
    std::vector<Collider2D*> OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter);
    std::vector<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                      const ContactFilter2D& filter);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    struct BodyEntry {
        Rigidbody2D* component = nullptr;
        b2Body* body = nullptr;
        unsigned version = 0;
        BodyType2D type = BodyType2D::Dynamic;
        float mass = -1;
        bool massDirty = true;
        bool hasMove = false, hasTurn = false;
        glm::vec2 moveTarget{0};
        float turnTarget = 0;
    };
    struct ColliderEntry {
        Collider2D* component = nullptr;
        b2Body* body = nullptr;  // the attached body's, or its own
        bool ownBody = false;
        unsigned version = 0;
        std::vector<float> key;
        std::vector<b2Fixture*> fixtures;
    };
    struct JointEntry {
        Joint2D* component = nullptr;
        b2Joint* joint = nullptr;
        b2Body* a = nullptr;  // the joint's own body and the other, as built
        b2Body* b = nullptr;
    };
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct Touch {
        glm::vec2 point{0};
        glm::vec2 normal{0};  // from the first towards the second
    };
    struct Report {
        enum Kind { Enter, Stay, Exit } kind;
        bool trigger = false;
        Handle<Collider2D> a, b;
        Touch touch;
    };

    friend class engine::Services;
    Simulation();
    b2World& World();
    void SyncBody(BodyEntry& entry);
    void SyncCollider(ColliderEntry& entry);
    void DestroyFixtures(ColliderEntry& entry);
    void DetachFromBody(b2Body* body);
    void ApplyMass(BodyEntry& entry);
    void SyncJoint(JointEntry& entry);
    /// Takes down the joints on a body about to go, which Box2D would otherwise free behind our back.
    void DropJointsOn(b2Body* body);
    /// A static body at the origin that joints tied to the world hang from.
    b2Body& Ground();
    BodyEntry* AttachedEntry(const Collider2D& collider);
    void WriteBack();
    void CollectReports();
    void Deliver(const std::vector<Report>& reports);

    std::unique_ptr<b2World> world_;
    std::map<std::uint64_t, BodyEntry> bodies_;
    std::map<std::uint64_t, ColliderEntry> colliders_;
    std::map<std::uint64_t, JointEntry> joints_;
    b2Body* ground_ = nullptr;
    std::map<Pair, Touch> touching_;
    std::set<Pair> triggering_;
    std::map<std::uint64_t, Handle<Collider2D>> handles_;  // for exits of colliders that left
    glm::vec2 gravity_{0, -9.81f};
    std::array<std::bitset<kLayerCount>, kLayerCount> ignore_{};
    bool stepping_ = false;
};

}  // namespace engine::physics2d
