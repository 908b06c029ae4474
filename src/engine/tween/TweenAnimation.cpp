/*
 * Builds a tween from the component's fields and keeps a handle to it in running_. Play stops the
 * earlier run, optionally places the object at `from`, creates the tween for its kind and connects
 * the tween's callbacks to the component's events. Stop, Pause and Resume act through that handle
 * and do nothing once it is empty.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Field("id", &TweenAnimation::id)
        .Field("kind", &TweenAnimation::kind)
        .Field("to", &TweenAnimation::to)
        .Field("fromSet", &TweenAnimation::fromSet)
        .Field("from", &TweenAnimation::from)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("relative", &TweenAnimation::relative)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("vibrato", &TweenAnimation::vibrato)
        .Field("elasticity", &TweenAnimation::elasticity)
        .Field("jumpPower", &TweenAnimation::jumpPower)
        .Field("onComplete", &TweenAnimation::onComplete)
        .Field("onTurn", &TweenAnimation::onTurn)
        .Field("tweenCreatedCallback", &TweenAnimation::tweenCreatedCallback)
        .Field("onTweenCreated", &TweenAnimation::onTweenCreated)
        .Operation("Play", &TweenAnimation::Play)
        .Operation("PlayById", &TweenAnimation::PlayById)
        .Operation("PlayAllById", &TweenAnimation::PlayAllById)
        .Operation("Stop", &TweenAnimation::Stop);
}

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::PlayById(std::string wanted) {
    if (wanted == id) Play();
}

void TweenAnimation::PlayAllById(std::string wanted) {
    for (TweenAnimation* animation : FindComponents<TweenAnimation>())
        if (animation->id == wanted) animation->Play();
}

void TweenAnimation::Stop() {
    // Kills without completing, so the object stays where it is and onComplete is not raised.
    if (running_) running_->Kill();
}

bool TweenAnimation::Pause() {
    // An ended or already paused run gives false, so a caller can tell whether it was the one that
    // paused it.
    if (!running_ || !running_->IsPlaying()) return false;
    running_->Pause();
    return true;
}

void TweenAnimation::Resume() {
    if (running_) running_->Play();
}

void TweenAnimation::Play() {
    // Otherwise the old and new tweens would both write to the same transform.
    Stop();
    Handle<Transform> t(&GetTransform());
    // Applied now, not after the delay, so the object waits at `from`.
    if (fromSet) {
        if (kind == Kind::LocalMove || kind == Kind::Jump) t->SetLocalPosition(from);
        if (kind == Kind::LocalRotate) t->SetLocalEuler(from);
        if (kind == Kind::Scale) t->SetLocalScale(from);
    }
    tween::Tween* made = nullptr;
    switch (kind) {
        case Kind::LocalMove:
            made = &tween::LocalMove(t, to, duration);
            break;
        case Kind::LocalRotate:
            made = &tween::LocalRotate(t, to, duration);
            break;
        case Kind::Scale:
            made = &tween::Scale(t, to, duration);
            break;
        case Kind::PunchScale:
            made = &tween::PunchScale(t, to, duration, vibrato, elasticity);
            break;
        case Kind::PunchRotation:
            made = &tween::PunchRotation(t, to, duration, vibrato, elasticity);
            break;
        case Kind::Jump:
            made = &tween::LocalJump(t, to, jumpPower, 1, duration);
            break;
    }
    // Punches keep the linear ease set by ShapeTween, as their swing and decay are already shaped
    // over plain progress.
    if (kind != Kind::PunchScale && kind != Kind::PunchRotation) made->Ease(ease);
    made->Delay(delay).Loops(loops, loopType).Relative(relative);
    // The tween is tied to the transform, not to this component, so its callbacks check a handle
    // instead of holding `this`.
    Handle<TweenAnimation> self(this);
    made->OnComplete([self] {
        if (self) self->onComplete.Raise();
    });
    made->OnStepComplete([self, legsLeft = loops]() mutable {
        // With three loops the counter goes 2, 1, 0 and onTurn is raised twice. Starting from -1
        // it moves away from zero, so endless loops raise it on each leg.
        if (--legsLeft != 0 && self) self->onTurn.Raise();
    });
    running_ = tween::TweenHandle(made);
    // Raised after running_ is set, so a listener can already pause or stop the new run.
    if (tweenCreatedCallback) onTweenCreated.Raise();
}

}  // namespace engine
