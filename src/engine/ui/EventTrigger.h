#pragma once
// Calls its entries' lists when its object is pressed, released or clicked: a tap on a 3D piece or a UI picture
// without a button of its own.

#include <vector>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {

enum class TriggerType { PointerDown, PointerUp, PointerClick };

/// What one kind of pointer event calls.
struct TriggerEntry {
    static void Describe(Type<TriggerEntry>& type) {
        type.Field("eventID", &TriggerEntry::eventID).Field("callback", &TriggerEntry::callback);
    }
    TriggerType eventID = TriggerType::PointerClick;
    EventList<> callback;
};

class EventTrigger : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void Describe(Type<EventTrigger>& type) { type.Field("triggers", &EventTrigger::triggers); }

    /// The first entry of that kind, added at the end when there is none.
    TriggerEntry& Entry(TriggerType kind);

    void OnPointerDown(PointerEvent&) override { Fire(TriggerType::PointerDown); }
    void OnPointerUp(PointerEvent&) override { Fire(TriggerType::PointerUp); }
    void OnPointerClick(PointerEvent&) override { Fire(TriggerType::PointerClick); }

    std::vector<TriggerEntry> triggers;

private:
    void Fire(TriggerType kind);
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::TriggerType, "PointerDown", "PointerUp", "PointerClick")
