/*
 * Turns pointer events into scale tweens, a sound and onClick. A press shrinks the transform from
 * the scale Awake recorded, and the release springs back to that recorded scale rather than to the
 * current one, so interrupted tweens don't add up. The click sound goes through one player shared
 * by all buttons.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FadeGroup.h"

namespace engine {
namespace {
constexpr float kPressSeconds = 0.08f;
constexpr float kReleaseSeconds = 0.25f;
std::function<void(const std::shared_ptr<const AudioClip>&)> gSoundPlayer;
}  // namespace

void Button::SetSoundPlayer(std::function<void(const std::shared_ptr<const AudioClip>&)> player) {
    gSoundPlayer = std::move(player);
}

bool Button::IsInteractable() const { return interactable && FadeGroup::Of(GetObject()).interactable; }

void Button::Awake() { restScale_ = GetTransform().LocalScale(); }

void Button::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Handle<Transform> t(&GetTransform());
    tween::Kill(t);
    tween::Scale(t, restScale_ * pressedScale, kPressSeconds);
}

void Button::OnPointerUp(PointerEvent&) {
    // Interactability is not asked here: a button disabled while held must still return to its
    // rest scale.
    if (!pressed_) return;
    pressed_ = false;
    Handle<Transform> t(&GetTransform());
    tween::Kill(t);
    tween::Scale(t, restScale_, kReleaseSeconds).Ease(tween::OutBack);
}

void Button::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (gSoundPlayer) gSoundPlayer(clickSound);
    onClick.Raise();
}

}  // namespace engine
