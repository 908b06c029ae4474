/*
 * Plays the press's effect on the dough as two tweens in a row: the dough is squashed, and when
 * that ends the base takes its place and scales to its resting size.
 */
#include "games/cook3d/DoughHandler.h"

#include "SceneKit/EffectSound.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace Cook3D {

void DoughHandler::OnTriggerEnter(engine::physics3d::Collider&) {
    if (_pizzas.size() < 2 || !_pizzas[0] || !_pizzas[1]) {
        platform::Error("DoughHandler on {}: _pizzas needs the dough and the flat base", GetObject().Path());
        return;
    }
    SceneKit::PlayEffectSound(cutSound);
    // Copied into the callback as handles, because either object may be gone by the time the
    // squash ends; the callback doesn't touch this component.
    engine::Handle<engine::Object> dough = _pizzas[0], base = _pizzas[1];
    tween::Scale(dough->GetTransform(), kSquashedScale, kSquashSeconds).OnComplete([dough, base] {
        if (!dough || !base) return;
        dough->SetActive(false);
        base->SetActive(true);
        tween::Scale(base->GetTransform(), kBaseScale, kBaseSeconds);
    });
}

}  // namespace Cook3D
