/*
 * Turns a delay or a condition into a routine on the given component, which then calls the action.
 * Each public method moves its callables into a coroutine that waits first and calls afterwards.
 */
#include "utilities/ComponentExtensions.h"

#include <stdexcept>

namespace utilities {
namespace {

// Free coroutines taking their arguments by value: the frame owns copies, so no capture can dangle.
engine::Routine DelayedCall(std::function<void()> action, float delay, bool realTime) {
    co_await (realTime ? engine::RealSeconds(delay) : engine::Seconds(delay));
    if (action) action();
}

engine::Routine CallWhen(std::function<bool()> condition, std::function<void()> action) {
    // The action is checked only after this wait, so an empty one throws inside the routine and
    // not at the caller's WaitUntilAndInvoke.
    co_await engine::Until(std::move(condition));
    if (!action) throw std::invalid_argument("WaitUntilAndInvoke was given no action to call");
    action();
}

}  // namespace

void ComponentExtensions::Invoke(engine::Component& component, std::function<void()> action, float delay,
                                 bool realTime) {
    // The handle is dropped here, so a caller that must be able to stop the call needs
    // WaitUntilAndInvoke.
    component.StartRoutine(DelayedCall(std::move(action), delay, realTime));
}

engine::RoutineHandle ComponentExtensions::WaitUntilAndInvoke(engine::Component& component,
                                                              std::function<bool()> condition,
                                                              std::function<void()> action) {
    return component.StartRoutine(CallWhen(std::move(condition), std::move(action)));
}

}  // namespace utilities
