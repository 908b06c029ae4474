/*
 * Adds amounts to a running total and tells listeners about the new total, the exact values it
 * lands on and, at once or after a delay, the target.
 */
#include "BexaBase/GameUtils/Counter.h"

namespace BexaBase::GameUtils {

void Counter::Describe(engine::Type<Counter>& type) {
    type.Field("currValue", &Counter::currValue)
        .Field("targetValue", &Counter::targetValue)
        .Field("targetReachedDelay", &Counter::targetReachedDelay)
        .Field("onValueIncreased", &Counter::onValueIncreased)
        .Field("onTargetReached", &Counter::onTargetReached)
        .Field("onValueReachedEvents", &Counter::onValueReachedEvents)
        .Operation("IncreaseValueBy", &Counter::IncreaseValueBy);
}

void Counter::IncreaseValueBy(int value) {
    currValue += value;
    onValueIncreased.Raise(currValue);
    // The copy keeps all comparisons on one value even if a listener changes currValue; a step
    // from 1 to 3 raises no entry for 2.
    const int now = currValue;
    for (size_t i = 0; i < onValueReachedEvents.size(); ++i)
        if (onValueReachedEvents[i].value == now) onValueReachedEvents[i].onValueReached.Raise();
    if (currValue < targetValue) return;
    if (targetReachedDelay == 0)
        onTargetReached.Raise(currValue);
    else
        StartRoutine(RaiseTargetLater(targetReachedDelay));
}

engine::Routine Counter::RaiseTargetLater(float delay) {
    co_await engine::Seconds(delay);
    // Read after the wait, so listeners get the total of that moment.
    onTargetReached.Raise(currValue);
}

}  // namespace BexaBase::GameUtils
