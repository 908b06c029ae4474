/*
 * Fires stored events by index, at once or after a wait. Both invoke methods check the index and
 * the IsInvokable switch, then hand any wait to the InvokeLater routine, which looks the entry up
 * again by index once the time is over. Bad indices and unreadable text are logged and otherwise
 * ignored.
 */
#include "games/interact3d/EventListManager.h"

#include <charconv>
#include <stdexcept>
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

#include "platform/Log.h"

namespace BexaCore3d {

void EventListManager::Describe(engine::Type<EventListManager>& type) {
    type.Field("EventList", &EventListManager::EventList)
        .Operation("InvokeEventAtIndex", &EventListManager::InvokeEventAtIndex)
        .Operation("InvokeEventAtIndexWithDelay", &EventListManager::InvokeEventAtIndexWithDelay)
        .Operation("EnableEvent", &EventListManager::EnableEvent)
        .Operation("DisableEvent", &EventListManager::DisableEvent);
}

EventData* EventListManager::At(int index) {
    if (index >= 0 && size_t(index) < EventList.size()) return &EventList[size_t(index)];
    platform::Error("{}: no event {} of {}", GetObject().Name(), index, EventList.size());
    return nullptr;
}

void EventListManager::InvokeEventAtIndex(int index) {
    EventData* entry = At(index);
    // The switch is read only at the call, so DisableEvent does not stop a wait that has already
    // begun.
    if (!entry || !entry->IsInvokable) return;
    if (entry->Delay <= 0) {
        // Raising a copy keeps the running event independent of the entry, which a listener may
        // change or move by altering the list.
        engine::EventList<> event = entry->Event;
        event.Raise();
        return;
    }
    StartRoutine(InvokeLater(index, entry->Delay));
}

namespace {

template <class T>
T Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1.5" passes, while "1.5s", " 2" and an empty string throw.
    // The parser takes a point as the decimal sign in any locale.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return value;
}

}  // namespace

void EventListManager::InvokeEventAtIndexWithDelay(std::string indexAndDelay) {
    try {
        // For "2_1.5" the split is at 1, giving "2" and "1.5". Only the first underscore splits,
        // so "2_1_5" fails on "1_5".
        const size_t split = indexAndDelay.find('_');
        if (split == std::string::npos) throw std::invalid_argument("no underscore in \"" + indexAndDelay + "\"");
        const int index = Parse<int>(std::string_view(indexAndDelay).substr(0, split));
        const float delay = Parse<float>(std::string_view(indexAndDelay).substr(split + 1));
        if (index < 0 || size_t(index) >= EventList.size())
            throw std::out_of_range("no event " + std::to_string(index) + " of " + std::to_string(EventList.size()));
        // Unlike InvokeEventAtIndex, this goes through the routine even for a delay of 0.
        if (EventList[size_t(index)].IsInvokable) StartRoutine(InvokeLater(index, delay));
    } catch (const std::exception& e) {
        platform::Error("Error while parsing index and delay: {}", e.what());
    }
}

void EventListManager::EnableEvent(int index) {
    if (EventData* entry = At(index)) entry->IsInvokable = true;
}

void EventListManager::DisableEvent(int index) {
    if (EventData* entry = At(index)) entry->IsInvokable = false;
}

engine::Routine EventListManager::InvokeLater(int index, float delay) {
    co_await engine::Seconds(delay);
    // The list may have shrunk during the wait, so the index is checked again.
    if (size_t(index) >= EventList.size()) co_return;
    engine::EventList<> event = EventList[size_t(index)].Event;
    event.Raise();
}

}  // namespace BexaCore3d
