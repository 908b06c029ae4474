/*
 * Takes an object out of play when a collider of its collector enters its trigger. The contact
 * sets a flag, raises the event, then starts a move and a shrink of equal length, and the end of
 * the shrink switches the object off. Enabling the component clears the flag.
 */
#include "BexaBase/GameUtils/Pickup.h"

#include "BexaBase/GameUtils/TriggerZone.h"

#include "engine/physics3d/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameUtils {

void Pickup::Describe(engine::Type<Pickup>& type) {
    type.Field("collector", &Pickup::collector)
        .Field("hop", &Pickup::hop)
        .Field("leap", &Pickup::leap)
        .Field("seconds", &Pickup::seconds)
        .Field("onPicked", &Pickup::onPicked);
}

void Pickup::OnEnable() { taken_ = false; }

void Pickup::OnTriggerEnter(engine::physics3d::Collider& other) {
    if (taken_ || !TriggerZone::IsOf(collector, other)) return;
    // Set before the event is raised, so a further contact during the listeners or the shrink is
    // ignored.
    taken_ = true;
    onPicked.Raise();
    engine::Transform& t = GetTransform();
    glm::vec3 to = t.LocalPosition() + glm::vec3(0, hop, 0);
    glm::vec3 away = t.Position() - other.GetTransform().Position();
    away.y = 0;
    // A mover exactly above or below leaves no ground direction, and normalizing a zero vector
    // gives NaN; the thing then only hops.
    if (leap != 0 && glm::length(away) > 0) {
        // Along the ground in the world, carried into the parent's space the hop is given in.
        const glm::vec3 ahead = t.Position() + glm::normalize(away) * leap;
        const engine::Transform* parent = t.Parent();
        // The difference of two transformed points drops the parent's translation: under an
        // unrotated parent of scale 2, a leap of 1 becomes 0.5 in local units.
        to += parent ? parent->InverseTransformPoint(ahead) - parent->InverseTransformPoint(t.Position())
                     : ahead - t.Position();
    }
    tween::LocalMove(t, to, seconds);
    const engine::Handle<engine::Object> self(&GetObject());
    // The handle is resolved only when the shrink ends, as the object may be destroyed before
    // then.
    tween::Scale(t, 0.f, seconds).Ease(tween::InBack).OnComplete([self] {
        if (engine::Object* o = self.TryGet()) o->SetActive(false);
    });
}

}  // namespace BexaBase::GameUtils
