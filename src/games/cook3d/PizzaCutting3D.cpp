/*
 * Swaps the whole pizza for the cut one when something enters the trigger, whatever the collider
 * belongs to. Both objects are checked first, so an incomplete setup gives an error without sound
 * or crumbs.
 */
#include "games/cook3d/PizzaCutting3D.h"

#include "SceneKit/EffectSound.h"
#include "platform/Log.h"

namespace Cook3D {

void PizzaCutting3D::OnTriggerEnter(engine::physics3d::Collider&) {
    if (_pizzas.size() < 2 || !_pizzas[0] || !_pizzas[1]) {
        platform::Error("PizzaCutting3D on {}: _pizzas needs the whole and the cut pizza", GetObject().Path());
        return;
    }
    SceneKit::PlayEffectSound(cutSound);
    if (_particle) _particle->Play();
    _pizzas[0]->SetActive(false);
    _pizzas[1]->SetActive(true);
}

}  // namespace Cook3D
