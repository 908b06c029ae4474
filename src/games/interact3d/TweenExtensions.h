#pragma once
// Small helpers around a tween described in content: one that calls off every tween it makes while asked, a picture
// that fills in over time, and one that aims an animation's end at another object.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

namespace BexaCore3d::Utils::TweenExtensions {

/// While disabled, an animation's every new tween is killed as soon as it is made.
class TweenDisabler : public engine::Component {
public:
    static void Describe(engine::Type<TweenDisabler>& type);

    void DisableTween();
    void ReEnableTween();
    /// Kills the animation's present tween without completing it.
    void DestroyTween();

    engine::Handle<engine::TweenAnimation> _tweenAnimation;

private:
    int listener_ = 0;
};

/// Fills its picture from nothing to whole over `Duration`.
class TweenImageFill : public engine::Component {
public:
    static void Describe(engine::Type<TweenImageFill>& type);

    void Play();

    float Duration = 1;
    bool AutoPlay = false;
    tween::Easing Ease = tween::Linear;
    engine::EventList<> OnStart, OnComplete;

protected:
    void OnEnable() override;

private:
    bool _enabledOnce = false;
    engine::Handle<engine::Image> _image;
};

/// Sets an animation's end, on the chosen axes, to another object's place as the animated object's parent sees it.
class TweenPositionProvider : public engine::Component {
public:
    static void Describe(engine::Type<TweenPositionProvider>& type);

    void FetchPosition();

    engine::Handle<engine::TweenAnimation> _tweenAnimation;
    engine::Handle<engine::Transform> _targetTransform;
    glm::vec3 _offset{0};
    bool _x = false, _y = false, _z = false;
};

}  // namespace BexaCore3d::Utils::TweenExtensions
