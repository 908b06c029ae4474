#pragma once
// Named events on frames of animation clips, attached without editing the clips, and a name-to-event table.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

/// Rewrites the listed clips' events, before the first frame, so that each entry calls back here.
class AnimationEventEntry : public engine::Component {
public:
    /// One event: its id, its frame at 60 frames a second, and what it raises.
    struct AnimationEventData {
        static void Describe(engine::Type<AnimationEventData>& type) {
            type.Field("EventId", &AnimationEventData::EventId)
                .Field("Frame", &AnimationEventData::Frame)
                .Field("Event", &AnimationEventData::Event);
        }
        std::string EventId;
        int Frame = 0;
        engine::EventList<> Event;
    };
    /// A clip and its events.
    struct ClipEventData {
        static void Describe(engine::Type<ClipEventData>& type) {
            type.Field("Clip", &ClipEventData::Clip).Field("EventData", &ClipEventData::EventData);
        }
        std::shared_ptr<engine::Clip> Clip;
        std::vector<AnimationEventData> EventData;
    };

    static void Describe(engine::Type<AnimationEventEntry>& type);

    /// An event's index is its clip's place × kClipStride + its place within the clip.
    static constexpr int kClipStride = 100000;
    static constexpr float kFramesPerSecond = 60;

    void InvokeEventAtIndex(int index);
    std::vector<std::shared_ptr<engine::Clip>> GetAnimationClips() const;
    /// The first event with exactly this id, clips and events searched in order; null when none has it.
    engine::EventList<>* GetEventById(const std::string& eventId);

    std::vector<ClipEventData> _clipData;

protected:
    void Start() override;
};

/// One named event list.
struct EventData {
    static void Describe(engine::Type<EventData>& type) {
        type.Field("eventName", &EventData::eventName).Field("callBackEvent", &EventData::callBackEvent);
    }
    std::string eventName;
    engine::EventList<> callBackEvent;
};

/// A table of event lists that animation events, or anything else, fire by name.
class AnimationEventListHandler : public engine::Component {
public:
    static void Describe(engine::Type<AnimationEventListHandler>& type);

    void CallAnimationEventByName(std::string eventName);
    void RemoveAnimationEventByName(std::string eventName);

    std::vector<EventData> mAnimationEventList;

protected:
    void Start() override;

private:
    std::map<std::string, engine::EventList<>> table_;
};

}  // namespace BexaBase::GameUtils
