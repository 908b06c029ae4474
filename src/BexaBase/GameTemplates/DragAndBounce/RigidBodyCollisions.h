#pragma once
// Contacts between things that carry the same tag, passed on as events.

#include <string>

#include "engine/data/Type.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameTemplates::DragAndBounce {

/// Reports contacts with objects whose own collision reporter carries the same tag; a contact begun against a body
/// moving at least 10 units a second is an impact too.
class RigidBodyCollisions : public engine::Component, public engine::physics2d::ContactHandler2D {
public:
    static constexpr float kImpactSpeed = 10;
    using Contact = engine::physics2d::Collision2D;

    static void Describe(engine::Type<RigidBodyCollisions>& type);

    void SetTag(std::string tag) { _tagToCompare = std::move(tag); }
    const std::string& Tag() const { return _tagToCompare; }
    void CheckImpactAndPlayResponse(const Contact& contact);

    void OnCollisionEnter2D(const Contact& contact) override;
    void OnCollisionStay2D(const Contact& contact) override;
    void OnCollisionExit2D(const Contact& contact) override;

    std::string _tagToCompare;
    engine::EventList<> OnContactEnter, OnContactStay, OnContactExit, OnImpactEvent;

private:
    bool SameTag(const Contact& contact) const;
};

}  // namespace BexaBase::GameTemplates::DragAndBounce
