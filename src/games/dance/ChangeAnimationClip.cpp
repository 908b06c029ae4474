/*
 * Puts a new move into the dancer's animator and sets it off. Start publishes the component
 * through the handle below and keeps the animator's first controller, and each ChangeClip starts a
 * routine that builds a fresh override from it.
 */
#include "games/dance/ChangeAnimationClip.h"

#include "engine/animation/OverrideController.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace TapOnAnimation {

namespace {
engine::Handle<ChangeAnimationClip> gClipChanger;
}

void ChangeAnimationClip::Describe(engine::Type<ChangeAnimationClip>& type) {
    type.Field("animator", &ChangeAnimationClip::animator);
}

ChangeAnimationClip* ChangeAnimationClip::Instance() { return gClipChanger.TryGet(); }

void ChangeAnimationClip::Start() {
    gClipChanger = engine::Handle<ChangeAnimationClip>(this);
    if (engine::Animator* a = animator.TryGet()) base_ = a->controller;
}

void ChangeAnimationClip::OnDestroy() {
    // Cleared only while it still points here, so a dancer that started later stays reachable.
    if (gClipChanger.TryGet() == this) gClipChanger = {};
}

void ChangeAnimationClip::ChangeClip(std::shared_ptr<const engine::Clip> clip) { StartRoutine(AnimationRoutine(clip)); }

engine::Routine ChangeAnimationClip::AnimationRoutine(std::shared_ptr<const engine::Clip> clip) {
    engine::Animator& a = animator.Get();
    engine::OverrideController over(base_ ? base_ : a.controller);
    auto pairs = over.GetOverrides();
    // The slot is 1, so fewer than two clips ends the routine with the animator unchanged.
    if (pairs.size() <= kMoveSlot) {
        platform::Log("the dancer's controller needs a second clip for the move");
        co_return;
    }
    pairs[kMoveSlot].replacement = clip;
    over.ApplyOverrides(pairs);
    a.controller = over.Build();
    // Set after the swap, so the trigger goes to the controller that holds the new clip.
    a.SetTrigger(kMoveTrigger);
    co_await engine::NextFrame();
}

}  // namespace TapOnAnimation
