#pragma once
// Easing curves: f(0) = 0 and f(1) = 1 exactly.

namespace tween {

enum Easing {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Flashes to the end and back and to the end again, each leg faster as it goes: a thud that jolts.
    InFlash,
};

constexpr Easing kDefaultEase = OutQuad;

float Evaluate(Easing ease, float t);

}  // namespace tween
