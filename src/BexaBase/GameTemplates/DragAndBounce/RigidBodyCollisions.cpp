/*
 * Filters 2D contacts by tag and raises them as events. Each collision callback first asks SameTag
 * whether the other side carries a matching RigidBodyCollisions. A matching new contact raises
 * OnContactEnter and then, if the contact's body is fast enough, OnImpactEvent.
 */
#include "BexaBase/GameTemplates/DragAndBounce/RigidBodyCollisions.h"

#include <glm/geometric.hpp>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::DragAndBounce {

void RigidBodyCollisions::Describe(engine::Type<RigidBodyCollisions>& type) {
    type.Field("_tagToCompare", &RigidBodyCollisions::_tagToCompare)
        .Field("OnContactEnter", &RigidBodyCollisions::OnContactEnter)
        .Field("OnContactStay", &RigidBodyCollisions::OnContactStay)
        .Field("OnContactExit", &RigidBodyCollisions::OnContactExit)
        .Field("OnImpactEvent", &RigidBodyCollisions::OnImpactEvent)
        .Operation("SetTag", &RigidBodyCollisions::SetTag);
}

bool RigidBodyCollisions::SameTag(const Contact& contact) const {
    const auto* other = contact.collider.TryGet();
    if (!other) return false;
    // The collider's own object is asked first and its rigid body's object only if that has no
    // reporter, which covers colliders placed on children of a body. A reporter on the collider
    // decides even when its tag differs.
    const auto* theirs = other->GetObject().GetComponent<RigidBodyCollisions>();
    if (!theirs)
        if (auto* body = other->AttachedRigidbody()) theirs = body->GetObject().GetComponent<RigidBodyCollisions>();
    // Two empty tags count as equal.
    return theirs && theirs->_tagToCompare == _tagToCompare;
}

void RigidBodyCollisions::CheckImpactAndPlayResponse(const Contact& contact) {
    const auto* body = contact.rigidbody.TryGet();
    // A contact without a rigid body is never an impact; a speed of exactly 10 is one.
    if (body && glm::length(body->Velocity()) >= kImpactSpeed) OnImpactEvent.Raise();
}

void RigidBodyCollisions::OnCollisionEnter2D(const Contact& contact) {
    if (!SameTag(contact)) return;
    OnContactEnter.Raise();
    CheckImpactAndPlayResponse(contact);
}

void RigidBodyCollisions::OnCollisionStay2D(const Contact& contact) {
    if (SameTag(contact)) OnContactStay.Raise();
}

void RigidBodyCollisions::OnCollisionExit2D(const Contact& contact) {
    if (SameTag(contact)) OnContactExit.Raise();
}

}  // namespace BexaBase::GameTemplates::DragAndBounce
