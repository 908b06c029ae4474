#pragma once
// Delayed and conditional calls owned by a component: they die silently with its object's activity.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace utilities {

/// Starts one-off routines on a component that call an action later. Main thread only.
class ComponentExtensions {
public:
    /// Calls `action` (if set) once `delay` seconds have passed: real time when `realTime`, else game time, which
    /// stands still at time scale 0. Never calls inside this call, even with a delay of 0. Deactivating or
    /// destroying the owner's object first cancels it; disabling only the component does not.
    static void Invoke(engine::Component& component, std::function<void()> action, float delay, bool realTime = false);

    /// Tests `condition` once a frame from the next frame on and calls `action` once the first time it holds.
    /// An empty `action` is a fault when the condition first holds. The handle lets the caller stop it.
    static engine::RoutineHandle WaitUntilAndInvoke(engine::Component& component, std::function<bool()> condition,
                                                    std::function<void()> action);
};

}  // namespace utilities
