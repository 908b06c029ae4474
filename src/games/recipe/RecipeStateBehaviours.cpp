/*
 * Ties game steps to the normalised time of animator states, where the whole part counts finished
 * passes and the fraction is the place in the current one. Entering a state resets its counters or
 * flags and looks up the handler it needs; updates compare the time with a frame number divided by
 * the total. DueMoments does this for repeating sounds and events, using a count stored with each
 * entry.
 */
#include "games/recipe/RecipeStateBehaviours.h"

#include <cmath>

#include "BexaBase/Core/MiniGame.h"
#include "games/recipe/StepHandlers.h"

namespace recipe {

// With moment 0.5, count 0 and every pass allowed, a jump to t = 1.2 fires once late and leaves
// count at 1, so the moment fires again at 1.5. A jump to 1.6 also fires once but leaves count at
// 2, as the second pass's moment is already behind.
int DueMoments(float t, float moment, int& count, int lastPass) {
    if (!std::isfinite(moment) || !std::isfinite(t)) return 0;  // a total of 0 frames: never due
    int pass = int(std::floor(t));
    // With lastPass 0 the pass stays 0 however far t runs, so the first firing raises count to 1
    // and the test below stops the rest.
    if (lastPass >= 0) pass = std::min(pass, lastPass);
    if (count > pass) return 0;
    // An update that jumped over this moment and the end of its pass finds it late, not lost: it fires once now,
    // and the count comes back in step with the pass, counting this pass's moment too when it is already behind.
    const bool late = count < pass && t >= moment + float(count);
    const bool now = t >= moment + float(pass);
    if (count < pass) count = pass;
    if (now) ++count;
    return late || now ? 1 : 0;
}

}  // namespace recipe

void GameEndBehaviour::OnStateUpdate(engine::Animator& animator, engine::StateInfo&) {
    if (_gameEnded) return;
    if (animator.GetCurrentState(0).normalizedTime < kEndAt) return;
    _gameEnded = true;
    if (auto* game = recipe::FindUpward<MiniGame>(animator)) game->EndGame();
}

void LoadDraggingGameBehaviour::OnStateEnter(engine::Animator&, engine::StateInfo&) { _hasCompleted = false; }

void LoadDraggingGameBehaviour::OnStateUpdate(engine::Animator& animator, engine::StateInfo&) {
    if (_hasCompleted) return;
    // Frame 30 of 120 gives 0.25. A total of 0, or a target beyond the total, gives 0, so the step
    // starts at the first update with a time above 0 instead of waiting for a moment the pass
    // cannot reach.
    const float threshold =
        _totalFrame != 0 && _totalFrame >= _targetFrame ? float(_targetFrame) / float(_totalFrame) : 0.f;
    if (animator.GetCurrentState(0).normalizedTime <= threshold) return;
    _hasCompleted = true;
    if (auto* handler = recipe::FindUpward<DraggingGameHandler>(animator)) handler->LoadDraggingGame(_index);
}

void LoadTracingGameBehaviour::OnStateEnter(engine::Animator& animator, engine::StateInfo&) {
    animator.SetEnabled(false);
    if (auto* handler = recipe::FindUpward<TracingGameHandler>(animator)) handler->LoadTracingGame(_index);
}

void PlaySoundsBehaviour::OnStateEnter(engine::Animator& animator, engine::StateInfo&) {
    _soundsHandler = recipe::FindUpward<CookingSoundsHandler>(animator);
    // The counts belong to one visit of the state; without the reset, sounds already played would
    // stay silent when it is entered again.
    for (auto& info : _soundInfos) info.PlayCount = 0;
}

void PlaySoundsBehaviour::OnStateUpdate(engine::Animator& animator, engine::StateInfo&) {
    // Sounds follow the base layer's state, whichever layer this state is on.
    const float t = animator.GetCurrentState(0).normalizedTime;
    _loopCount = int(std::floor(t));
    for (auto& info : _soundInfos) {
        const float moment = float(info.FrameNumber) / float(_totalFrame);
        const int due = recipe::DueMoments(t, moment, info.PlayCount, _isLooping ? -1 : 0);
        for (int i = 0; i < due && _soundsHandler; ++i) _soundsHandler->PlaySound(info.ClipName);
    }
}

void PlaySoundsBehaviour::OnStateExit(engine::Animator&, engine::StateInfo&) {
    if (_stopSoundOnExit && _soundsHandler) _soundsHandler->StopSound();
}

void EventSequenceStateBehaviour::OnStateEnter(engine::Animator& animator, engine::StateInfo&) {
    _eventSequence = recipe::FindUpward<EventSequence>(animator);
    for (auto& info : _eventInfo) info.InvokeCount = 0;
}

void EventSequenceStateBehaviour::OnStateUpdate(engine::Animator& animator, engine::StateInfo&) {
    const float t = animator.GetCurrentState(0).normalizedTime;
    _loopCount = int(std::floor(t));
    for (auto& info : _eventInfo) {
        const float moment = float(info.FrameNumber) / float(_totalFrames);
        // Loop allows every pass (-1); otherwise pass 0 is the last one allowed, and the event
        // fires once per visit.
        const int due = recipe::DueMoments(t, moment, info.InvokeCount, info.Loop ? -1 : 0);
        for (int i = 0; i < due && _eventSequence; ++i) _eventSequence->InvokeAtIndex(info.EventIndex);
    }
}
