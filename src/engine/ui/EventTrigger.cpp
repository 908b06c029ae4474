#include "engine/ui/EventTrigger.h"

namespace engine {

TriggerEntry& EventTrigger::Entry(TriggerType kind) {
    for (TriggerEntry& entry : triggers)
        if (entry.eventID == kind) return entry;
    triggers.push_back({kind, {}});
    return triggers.back();
}

void EventTrigger::Fire(TriggerType kind) {
    // A listener may add entries, or remove this trigger: the lists are raised from copies.
    std::vector<EventList<>> lists;
    for (const TriggerEntry& entry : triggers)
        if (entry.eventID == kind) lists.push_back(entry.callback);
    for (EventList<>& list : lists) list.Raise();
}

}  // namespace engine
