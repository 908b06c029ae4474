#pragma once
// An indexed list of event lists, each with its own delay and its on/off switch, fired by index.

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Routine.h"

namespace BexaCore3d {

struct EventData {
    static void Describe(engine::Type<EventData>& type) {
        type.Field("Delay", &EventData::Delay)
            .Field("IsInvokable", &EventData::IsInvokable)
            .Field("Event", &EventData::Event);
    }
    float Delay = 0;
    bool IsInvokable = false;
    engine::EventList<> Event;
};

class EventListManager : public engine::Component {
public:
    static void Describe(engine::Type<EventListManager>& type);

    void InvokeEventAtIndex(int index);
    /// "2_1.5": entry 2 after 1.5 seconds, whatever its own delay.
    void InvokeEventAtIndexWithDelay(std::string indexAndDelay);
    void EnableEvent(int index);
    void DisableEvent(int index);

    std::vector<EventData> EventList;

private:
    /// The entry, or null with the failure logged.
    EventData* At(int index);
    engine::Routine InvokeLater(int index, float delay);
};

}  // namespace BexaCore3d
