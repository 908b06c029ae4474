/*
 * Counts time since the last touch and switches the tweens and particle systems below this object
 * between held and moving. Update decides, Hold records what it halted, and Wake releases just
 * those records. Emitters stay recorded through nudges, until a touch or a disable.
 */
#include "engine/tween/RestWhenIdle.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

void RestWhenIdle::Describe(Type<RestWhenIdle>& type) {
    type.Field("after", &RestWhenIdle::after).Field("rest", &RestWhenIdle::rest).Field("nudge", &RestWhenIdle::nudge);
}

void RestWhenIdle::Update() {
    if (Input::Instance().AnyTouch()) {
        idle_ = 0;
        Wake();
        return;
    }
    idle_ += Time().deltaTime;
    // Past `after`, rests and nudges take turns.
    const float cycle = std::max(rest + nudge, 0.01f);
    // With the defaults a cycle is 13 seconds: rest from 2.5 to 14.5 idle seconds, nudge until
    // 15.5, then rest again. The 0.01 floor keeps fmod from dividing by zero.
    const bool shouldRest = idle_ >= after && std::fmod(idle_ - after, cycle) < rest;
    if (shouldRest && !resting_) Hold();
    if (!shouldRest && resting_) Wake(false);
}

void RestWhenIdle::Hold() {
    resting_ = true;
    for (TweenAnimation* t : GetObject().GetComponentsInChildren<TweenAnimation>())
        if (t->Pause()) heldTweens_.emplace_back(t);
    for (ParticleSystem* p : GetObject().GetComponentsInChildren<ParticleSystem>()) {
        // Only looping emitters are stopped and recorded; a one-shot is left to finish emitting.
        if (p->Emitting() && p->loop) {
            p->Stop();
            heldEmitters_.emplace_back(p);
        }
        // What is alive holds still where it is, rather than drifting on (and being drawn) for the rest of its life.
        if (p->Count() > 0 && !p->Frozen()) {
            p->Freeze();
            frozen_.emplace_back(p);
        }
    }
}

void RestWhenIdle::Wake(bool emitters) {
    resting_ = false;
    // Handles are tested because a held object may have been destroyed during the rest.
    for (auto& t : heldTweens_)
        if (t) t->Resume();
    heldTweens_.clear();
    for (auto& p : frozen_)
        if (p) p->Thaw();
    frozen_.clear();
    // A nudge leaves here with heldEmitters_ intact, so a later full wake can still resume them.
    if (!emitters) return;
    for (auto& p : heldEmitters_)
        if (p) p->Resume();
    heldEmitters_.clear();
}

}  // namespace engine
