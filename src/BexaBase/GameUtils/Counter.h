#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

/// An integer progress counter with a target and per-value events.
class Counter : public engine::Component {
public:
    /// One value's event.
    struct CounterValueEvent {
        static void Describe(engine::Type<CounterValueEvent>& type) {
            type.Field("value", &CounterValueEvent::value).Field("onValueReached", &CounterValueEvent::onValueReached);
        }
        int value = 0;
        engine::EventList<> onValueReached;
    };

    static void Describe(engine::Type<Counter>& type);

    /// `value` may be 0 or negative. Every call that leaves the counter at or above its target raises the target
    /// event again.
    void IncreaseValueBy(int value);

    int currValue = 0;
    int targetValue = 3;
    float targetReachedDelay = 0;
    engine::EventList<int> onValueIncreased;
    engine::EventList<int> onTargetReached;
    std::vector<CounterValueEvent> onValueReachedEvents;

private:
    engine::Routine RaiseTargetLater(float delay);
};

}  // namespace BexaBase::GameUtils
