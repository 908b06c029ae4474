/*
 * Lets content operations stop tweens, run an image fill and aim an animation's end point. One
 * component listens for an animation's new tweens and stops them while disabling is in force,
 * another drives a fill from 0 to 1 and passes the tween's start and finish on as its own events,
 * and the last writes the end point. Tween callbacks test a handle to their component before using
 * it, so one that fires after the component is gone does nothing.
 */
#include "games/interact3d/TweenExtensions.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace BexaCore3d::Utils::TweenExtensions {

void TweenDisabler::Describe(engine::Type<TweenDisabler>& type) {
    type.Field("_tweenAnimation", &TweenDisabler::_tweenAnimation)
        .Operation("DisableTween", &TweenDisabler::DisableTween)
        .Operation("ReEnableTween", &TweenDisabler::ReEnableTween)
        .Operation("DestroyTween", &TweenDisabler::DestroyTween);
}

void TweenDisabler::DisableTween() {
    engine::TweenAnimation& animation = *_tweenAnimation;
    animation.tweenCreatedCallback = true;
    // A nonzero listener_ marks a listener already in place, so a repeated call adds no second
    // one. ReEnableTween zeroes it, without which a later call would stop here.
    if (listener_) return;
    engine::Handle<TweenDisabler> self(this);
    listener_ = animation.onTweenCreated.AddListener([self] {
        if (self) self->DestroyTween();
    });
}

void TweenDisabler::ReEnableTween() {
    engine::TweenAnimation& animation = *_tweenAnimation;
    animation.tweenCreatedCallback = false;
    animation.onTweenCreated.RemoveListener(listener_);
    listener_ = 0;
}

void TweenDisabler::DestroyTween() { _tweenAnimation->Stop(); }

void TweenImageFill::Describe(engine::Type<TweenImageFill>& type) {
    type.Field("Duration", &TweenImageFill::Duration)
        .Field("AutoPlay", &TweenImageFill::AutoPlay)
        .Field("Ease", &TweenImageFill::Ease)
        .Field("OnStart", &TweenImageFill::OnStart)
        .Field("OnComplete", &TweenImageFill::OnComplete)
        .Operation("Play", &TweenImageFill::Play);
}

void TweenImageFill::OnEnable() {
    // Later enables do nothing, so AutoPlay plays once. Before the first enable _image is empty
    // and Play returns at once.
    if (_enabledOnce) return;
    _enabledOnce = true;
    _image = GetObject().GetComponent<engine::Image>();
    if (AutoPlay) Play();
}

void TweenImageFill::Play() {
    engine::Image* image = _image.TryGet();
    if (!image) return;
    image->SetFillAmount(0);
    engine::Handle<engine::Image> fill(image);
    engine::Handle<TweenImageFill> self(this);
    tween::To(
        image, [fill] { return fill->fillAmount; }, [fill](float v) { fill->SetFillAmount(v); }, 1, Duration)
        .Ease(Ease)
        .OnStart([self] {
            if (self) self->OnStart.Raise();
        })
        .OnComplete([self] {
            if (self) self->OnComplete.Raise();
        });
}

void TweenPositionProvider::Describe(engine::Type<TweenPositionProvider>& type) {
    type.Field("_tweenAnimation", &TweenPositionProvider::_tweenAnimation)
        .Field("_targetTransform", &TweenPositionProvider::_targetTransform)
        .Field("_offset", &TweenPositionProvider::_offset)
        .Field("_x", &TweenPositionProvider::_x)
        .Field("_y", &TweenPositionProvider::_y)
        .Field("_z", &TweenPositionProvider::_z)
        .Operation("FetchPosition", &TweenPositionProvider::FetchPosition);
}

void TweenPositionProvider::FetchPosition() {
    engine::TweenAnimation& animation = *_tweenAnimation;
    const glm::vec3 world = _targetTransform->Position();
    const engine::Transform* parent = animation.GetTransform().Parent();
    // The end point is in the parent's space: with an unturned, unscaled parent at x = 2, a target
    // at x = 5 and an offset of 0.5 give 3 + 0.5 = 3.5. Without a parent, world and local agree.
    const glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    const bool axes[3] = {_x, _y, _z};
    for (int a = 0; a < 3; ++a)
        if (axes[a]) animation.to[a] = local[a] + _offset[a];
}

}  // namespace BexaCore3d::Utils::TweenExtensions
