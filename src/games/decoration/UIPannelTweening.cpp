#include "games/decoration/UIPannelTweening.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

void UIPannelTweening::OnEnable() {
    engine::Handle<engine::Transform> self(&GetTransform());
    tween::Kill(self);
    self->SetLocalScale(glm::vec3(0));
    tween::Scale(self, 1.f, kSeconds).Ease(tween::InOutQuad);
}

void UIPannelTweening::OnDisable() {
    // Tweens run on inactive objects too, so the panel is small again when it next shows.
    engine::Handle<engine::Transform> self(&GetTransform());
    tween::Kill(self);
    tween::Scale(self, 0.f, kSeconds).Ease(tween::InOutQuad);
}
