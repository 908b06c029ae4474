/*
 * Drives the knife from touches and handles what it hits. Update starts a chop, which moves the
 * knife down and back with a tween, and OnCollisionEnter changes the look of a tagged pizza met on
 * the way. _isTweening links the two ends of a chop: it is set at the start and cleared by the
 * tween's completion, and Update ignores touches in between.
 */
#include "games/cook3d/PizzaSlicer3D.h"

#include "Quibbo/Modules/PopUp/TouchBlockBoolHandler.h"
#include "SceneKit/EffectSound.h"
#include "SceneKit/SceneTag.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace Pizza3D {

void PizzaSlicer3D::Update() {
    const auto& block = TouchBlockBoolHandler::Instance;
    if ((block && block->isOnTouchBlock()) || _isTweening) return;
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty()) return;
    const engine::Touch& first = touches.front();
    if (first.phase != engine::TouchPhase::Began) return;
    // Touch y grows upwards: on a screen 1920 high with a banner of 200, touches above 1720 are
    // ignored.
    if (first.position.y > engine::Screen::Height() - float(_topBannerHeight)) return;
    Chop();
}

void PizzaSlicer3D::Chop() {
    if (handtuto) handtuto->SetActive(false);
    SceneKit::PlayEffectSound(_clip);
    _isTweening = true;
    // The tween's end may come after this component is gone, so the callback holds a handle and
    // tests it.
    engine::Handle<PizzaSlicer3D> self(this);
    glm::vec3 down = GetTransform().Position();
    down.y = kChopY;
    // Two loops of a yoyo are one leg down and one back up, 0.4 s in all; x and z stay as they
    // were.
    tween::Move(GetTransform(), down, kChopLegSeconds)
        .Loops(2, tween::LoopType::Yoyo)
        .Ease(tween::Linear)
        .OnComplete([self] {
            if (self) self->_isTweening = false;
        });
}

void PizzaSlicer3D::OnCollisionEnter(const engine::physics3d::Collision& collision) {
    if (!collision.collider) return;
    engine::Object& pizza = collision.collider->GetObject();
    if (!SceneKit::SceneTag::Has(pizza, kCutterTag)) return;
    // The order of the children carries the meaning: index 0 is the whole look and index 1 the cut
    // one.
    const auto children = pizza.GetTransform().ChildObjects();
    if (children.size() < 2) {
        platform::Error("PizzaSlicer3D: {} needs its whole look and its cut look as children", pizza.Path());
        return;
    }
    SceneKit::PlayEffectSound(_pizzaCut);
    if (_particle) _particle->Play();
    children[1]->SetActive(true);
    children[0]->SetActive(false);
}

}  // namespace Pizza3D
