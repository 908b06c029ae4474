/*
 * Raises designer-bound events after a wait, in list order, or singly by index.
 */
#include "BexaBase/Core/KitEvents.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "utilities/CustomExtensions.h"

void DelayedEvent::Start() {
    if (invokeAtStart) InvokeDelayedEvent();
}

void DelayedEvent::InvokeDelayedEvent(float delay) { _pendingRoutine = StartRoutine(Delay(delay)); }

engine::Routine DelayedEvent::Delay(float delay) {
    // Even a delay of 0 goes through this wait, so the event is raised from the routine and not
    // directly by the request.
    co_await engine::Seconds(delay);
    // The latest request is cancelled by whichever request ends first.
    if (_pendingRoutine) StopRoutine(_pendingRoutine);
    event.Raise();
}

void EventSequence::InvokeEventSequence() {
    for (auto& entry : sequenceEvents) entry.Raise();
}

void EventSequence::InvokeAtIndex(int index) {
    // Must come before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= int(sequenceEvents.size()))
        utilities::CustomExtensions::ThrowException(
            GetObject(), fmt::format("Index out of bounds, index: {}, length: {}", index, sequenceEvents.size()));
    sequenceEvents[size_t(index)].Raise();
}
