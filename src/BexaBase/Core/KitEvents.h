#pragma once
// Timing and ordering without code: an event raised on demand, after a delay, or as one of an ordered list.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Routine.h"

/// Raises its event when asked.
class ImplicitEvent : public engine::Component {
public:
    static void Describe(engine::Type<ImplicitEvent>& type) {
        type.Field("event", &ImplicitEvent::event).Operation("Invoke", &ImplicitEvent::Invoke);
    }
    void Invoke() { event.Raise(); }
    engine::EventList<> event;
};

/// Raises its event a while after it is asked (and, by default, once after it starts).
class DelayedEvent : public ImplicitEvent {
public:
    static void Describe(engine::Type<DelayedEvent>& type) {
        type.Base<ImplicitEvent>()
            .Field("delayInSeconds", &DelayedEvent::delayInSeconds)
            .Field("invokeAtStart", &DelayedEvent::invokeAtStart)
            .Operation("InvokeDelayedEvent", static_cast<void (DelayedEvent::*)()>(&DelayedEvent::InvokeDelayedEvent))
            .Operation("InvokeDelayedEventAfter",
                       static_cast<void (DelayedEvent::*)(float)>(&DelayedEvent::InvokeDelayedEvent));
    }
    void InvokeDelayedEvent() { InvokeDelayedEvent(delayInSeconds); }
    void InvokeDelayedEvent(float delay);

    float delayInSeconds = 0;
    bool invokeAtStart = true;

protected:
    void Start() override;

private:
    engine::Routine Delay(float delay);
    engine::RoutineHandle _pendingRoutine;
};

/// An ordered list of events, raised all together or one by index.
class EventSequence : public engine::Component {
public:
    static void Describe(engine::Type<EventSequence>& type) {
        type.Field("sequenceEvents", &EventSequence::sequenceEvents)
            .Operation("InvokeEventSequence", &EventSequence::InvokeEventSequence)
            .Operation("InvokeAtIndex", &EventSequence::InvokeAtIndex);
    }
    void InvokeEventSequence();
    /// Throws on an index outside the list.
    void InvokeAtIndex(int index);
    std::vector<engine::EventList<>> sequenceEvents;
};
