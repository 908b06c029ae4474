/*
 * Turns linear progress t into eased progress, using a formula picked by the easing. Evaluate
 * settles both ends itself, so the formulas work strictly between 0 and 1 and need not land
 * exactly on either. In between, the back and elastic curves leave that range, so callers must
 * accept results below 0 or above 1. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kPi = std::numbers::pi_v<float>;
/// The legs of the in-flash ease: odd, so that it ends at the end.
constexpr int kFlashLegs = 3;

// Four parabolas that share one steepness, each shifted to its own low point. Since n equals d *
// d, neighbouring arcs meet at 1: at t = 1 / d the first gives 1, and the second gives 0.25 +
// 0.75.
float OutBounceCurve(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // The comma operator shifts t first, so the product after it uses the shifted value.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Easing ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Linear:
            return t;
        case InSine:
            return 1 - std::cos(t * kPi / 2);
        case OutSine:
            return std::sin(t * kPi / 2);
        case InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case InQuad:
            return t * t;
        case OutQuad:
            return 1 - (1 - t) * (1 - t);
        case InOutQuad:
            // The halves meet at 0.5: the first gives 2 * 0.25, the second 1 - 1 / 2. The other
            // in-out curves join there too.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case InCubic:
            return t * t * t;
        case OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case InQuart:
            return t * t * t * t;
        case OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case InQuint:
            return t * t * t * t * t;
        case OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case InOutQuint:
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        case InExpo:
            // Near t = 0 this tends to 2^-10, about 0.001, not 0; the early return supplies the
            // exact start.
            return std::pow(2.f, 10 * t - 10);
        case OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case InCirc:
            // The root stays real only because t cannot pass 1 here.
            return 1 - std::sqrt(1 - t * t);
        case OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case InBack:
            // Dips below 0 first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case InOutBack: {
            const float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case InElastic:
            // The phase offset puts the sine at -1 when t reaches 1, so the swing ends on its
            // peak, at 1.
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case InOutElastic: {
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case InBounce:
            return 1 - OutBounceCurve(1 - t);
        case OutBounce:
            return OutBounceCurve(t);
        case InOutBounce:
            // Each half runs the bounce at double speed and half height; t = 0.25 gives (1 -
            // 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounceCurve(1 - 2 * t)) / 2 : (1 + OutBounceCurve(2 * t - 1)) / 2;
        case InFlash: {
            // Equal legs, out and back in turn, each accelerating from where it turns.
            const float legs = t * kFlashLegs;
            // With three legs, t = 0.5 gives legs = 1.5, so leg 1 at u = 0.5, returning 0.75 on
            // the way back.
            const int leg = std::min(int(legs), kFlashLegs - 1);
            const float u = legs - float(leg);
            return leg % 2 == 0 ? u * u : 1 - u * u;
        }
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace tween
