#include "BexaBase/GameUtils/Pickup.h"

#include "BexaBase/GameUtils/TriggerZone.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameUtils {

void Pickup::Describe(engine::Type<Pickup>& type) {
    type.Field("collector", &Pickup::collector)
        .Field("hop", &Pickup::hop)
        .Field("seconds", &Pickup::seconds)
        .Field("onPicked", &Pickup::onPicked);
}

void Pickup::OnEnable() { taken_ = false; }

void Pickup::OnTriggerEnter(engine::physics3d::Collider& other) {
    if (taken_ || !TriggerZone::IsOf(collector, other)) return;
    taken_ = true;
    onPicked.Raise();
    engine::Transform& t = GetTransform();
    tween::LocalMove(t, t.LocalPosition() + glm::vec3(0, hop, 0), seconds);
    const engine::Handle<engine::Object> self(&GetObject());
    tween::Scale(t, 0.f, seconds).Ease(tween::InBack).OnComplete([self] {
        if (engine::Object* o = self.TryGet()) o->SetActive(false);
    });
}

}  // namespace BexaBase::GameUtils
