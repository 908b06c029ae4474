/*
 * Attaches events to animation clips in code and raises them when the clips call back. Start
 * replaces the events of each listed clip with ones that call InvokeEventAtIndex, packing the
 * clip's place and the event's place into a single integer. InvokeEventAtIndex unpacks that number
 * and raises the matching list. The second component is independent of this and raises events by
 * name from a table built in its own Start.
 */
#include "BexaBase/GameUtils/AnimationEventEntry.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"

namespace BexaBase::GameUtils {

void AnimationEventEntry::Describe(engine::Type<AnimationEventEntry>& type) {
    type.Field("clipData", &AnimationEventEntry::_clipData)
        .Operation("InvokeEventAtIndex", &AnimationEventEntry::InvokeEventAtIndex);
}

void AnimationEventEntry::Start() {
    if (_clipData.empty()) return;
    // All clips are cleared in a pass of their own, before anything is added, so a clip listed in
    // two entries keeps the events of both.
    for (auto& entry : _clipData) {
        if (!entry.Clip) {
            platform::Warning("AnimationEventEntry: a clip is missing on {}; its events are not reset",
                              GetObject().Path());
            continue;
        }
        entry.Clip->events.clear();
    }
    const engine::TypeInfo* self = engine::Registry::Instance().Of<AnimationEventEntry>();
    for (size_t i = 0; i < _clipData.size(); ++i) {
        auto& entry = _clipData[i];
        if (!entry.Clip) continue;
        for (size_t j = 0; j < entry.EventData.size(); ++j) {
            engine::ClipEvent event;
            // Frame 30 becomes 0.5 seconds.
            event.time = float(entry.EventData[j].Frame) / kFramesPerSecond;
            event.type = self;
            event.operation = "InvokeEventAtIndex";
            // Event 5 of clip 2 becomes 200005. A clip must have fewer than 100000 events, or its
            // numbers would run into those of the next clip.
            event.argument = engine::Value(int(i) * kClipStride + int(j));
            entry.Clip->events.push_back(std::move(event));
        }
        // Entries may list their frames in any order. The sort is stable, so events on the same
        // frame keep their listed order.
        std::stable_sort(entry.Clip->events.begin(), entry.Clip->events.end(),
                         [](const engine::ClipEvent& a, const engine::ClipEvent& b) { return a.time < b.time; });
    }
}

void AnimationEventEntry::InvokeEventAtIndex(int index) {
    if (index < 0) return;
    // This reverses the packing in Start: 200005 gives clip 2 and event 5. Numbers that match no
    // entry are ignored.
    const size_t clip = size_t(index / kClipStride), event = size_t(index % kClipStride);
    if (clip >= _clipData.size() || event >= _clipData[clip].EventData.size()) return;
    _clipData[clip].EventData[event].Event.Raise();
}

std::vector<std::shared_ptr<engine::Clip>> AnimationEventEntry::GetAnimationClips() const {
    std::vector<std::shared_ptr<engine::Clip>> clips;
    // The result lines up with _clipData by place, so an entry without a clip yields a null
    // pointer.
    for (const auto& entry : _clipData) clips.push_back(entry.Clip);
    return clips;
}

// The pointer leads into _clipData and is good only while those vectors are not resized.
engine::EventList<>* AnimationEventEntry::GetEventById(const std::string& eventId) {
    for (auto& entry : _clipData)
        for (auto& data : entry.EventData)
            if (data.EventId == eventId) return &data.Event;
    return nullptr;
}

void AnimationEventListHandler::Describe(engine::Type<AnimationEventListHandler>& type) {
    type.Field("mAnimationEventList", &AnimationEventListHandler::mAnimationEventList)
        .Operation("CallAnimationEventByName", &AnimationEventListHandler::CallAnimationEventByName)
        .Operation("RemoveAnimationEventByName", &AnimationEventListHandler::RemoveAnimationEventByName);
}

void AnimationEventListHandler::Start() {
    table_.clear();
    for (const auto& data : mAnimationEventList) {
        // Emplace alone would silently keep the first of two equal names, so a duplicate is
        // reported by throwing.
        if (table_.contains(data.eventName))
            throw std::runtime_error("the event name \"" + data.eventName + "\" is listed twice");
        table_.emplace(data.eventName, data.callBackEvent);
    }
}

void AnimationEventListHandler::CallAnimationEventByName(std::string eventName) {
    if (auto it = table_.find(eventName); it != table_.end()) {
        auto event = it->second;  // a listener may remove the name while it runs
        event.Raise();
    }
}

// Only the table loses the name; mAnimationEventList keeps its entry, and a later Start would
// bring it back.
void AnimationEventListHandler::RemoveAnimationEventByName(std::string eventName) { table_.erase(eventName); }

}  // namespace BexaBase::GameUtils
