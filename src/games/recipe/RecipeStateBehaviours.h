#pragma once
// The recipe's logic hung on the states of its one long animation: steps, sounds, events and the end.

#include <string>
#include <vector>

#include "BexaBase/Core/KitEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "games/recipe/CookingSoundsHandler.h"

namespace recipe {

/// Whether (1) or not (0) a moment of a state's passes is due in this update, given the normalised time `t`, the moment
/// within a pass, the times it has fired this visit (`count`, kept in step here) and the last pass it may fire in
/// (-1: every pass). A moment an update jumped over fires once, late, so a long frame cannot lose a sound or a step.
int DueMoments(float t, float moment, int& count, int lastPass);

/// The first component of type T on the animator's object or its nearest ancestor that has one.
template <class T>
T* FindUpward(engine::Animator& animator) {
    return animator.GetObject().GetComponentInParent<T>();
}

}  // namespace recipe

/// Ends the mini game once, at 95 % of its state's first pass.
class GameEndBehaviour : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<GameEndBehaviour>&) {}
    void OnStateUpdate(engine::Animator& animator, engine::StateInfo& state) override;

    static constexpr float kEndAt = 0.95f;
    bool _gameEnded = false;
};

/// Starts a drag step once per visit of its state, at a frame of the state.
class LoadDraggingGameBehaviour : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<LoadDraggingGameBehaviour>& type) {
        type.Field("_targetFrame", &LoadDraggingGameBehaviour::_targetFrame)
            .Field("_totalFrame", &LoadDraggingGameBehaviour::_totalFrame)
            .Field("_index", &LoadDraggingGameBehaviour::_index);
    }
    void OnStateEnter(engine::Animator& animator, engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, engine::StateInfo& state) override;

    int _targetFrame = 0;
    int _totalFrame = 0;
    int _index = 0;
    bool _hasCompleted = false;
};

/// Freezes the recipe on entry and starts a tracing step; finishing the trace lets the animation go on.
class LoadTracingGameBehaviour : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<LoadTracingGameBehaviour>& type) {
        type.Field("_index", &LoadTracingGameBehaviour::_index);
    }
    void OnStateEnter(engine::Animator& animator, engine::StateInfo& state) override;

    int _index = 0;
};

/// Plays named recipe sounds at frames of each pass of its state.
class PlaySoundsBehaviour : public engine::StateBehaviour {
public:
    /// One sound at one frame of the pass.
    struct SoundInfo {
        static void Describe(engine::Type<SoundInfo>& type) {
            type.Field("ClipName", &SoundInfo::ClipName).Field("FrameNumber", &SoundInfo::FrameNumber);
        }
        std::string ClipName;
        int FrameNumber = 0;
        int PlayCount = 0;
    };

    static void Describe(engine::Type<PlaySoundsBehaviour>& type) {
        type.Field("_totalFrame", &PlaySoundsBehaviour::_totalFrame)
            .Field("_isLooping", &PlaySoundsBehaviour::_isLooping)
            .Field("_stopSoundOnExit", &PlaySoundsBehaviour::_stopSoundOnExit)
            .Field("_soundInfos", &PlaySoundsBehaviour::_soundInfos);
    }
    void OnStateEnter(engine::Animator& animator, engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, engine::StateInfo& state) override;
    void OnStateExit(engine::Animator& animator, engine::StateInfo& state) override;

    int _totalFrame = 0;
    bool _isLooping = false;
    bool _stopSoundOnExit = false;
    std::vector<SoundInfo> _soundInfos;
    int _loopCount = 0;
    engine::Handle<CookingSoundsHandler> _soundsHandler;  // looked up on every entry
};

/// Invokes entries of the recipe's event sequence at frames of its state's passes.
class EventSequenceStateBehaviour : public engine::StateBehaviour {
public:
    /// One event at one frame, in the first pass only or in every pass.
    struct EventInfo {
        static void Describe(engine::Type<EventInfo>& type) {
            type.Field("EventIndex", &EventInfo::EventIndex)
                .Field("FrameNumber", &EventInfo::FrameNumber)
                .Field("Loop", &EventInfo::Loop);
        }
        int EventIndex = 0;
        int FrameNumber = 0;
        bool Loop = false;
        int InvokeCount = 0;
    };

    static void Describe(engine::Type<EventSequenceStateBehaviour>& type) {
        type.Field("_totalFrames", &EventSequenceStateBehaviour::_totalFrames)
            .Field("_eventInfo", &EventSequenceStateBehaviour::_eventInfo);
    }
    void OnStateEnter(engine::Animator& animator, engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, engine::StateInfo& state) override;

    int _totalFrames = 0;
    std::vector<EventInfo> _eventInfo;
    int _loopCount = 0;
    engine::Handle<EventSequence> _eventSequence;
};
