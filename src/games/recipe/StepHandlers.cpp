/*
 * Starts a recipe step chosen by index, logging an error and doing nothing else when the index is
 * out of range or its handle is empty.
 */
#include "games/recipe/StepHandlers.h"

#include "engine/scene/Object.h"
#include "platform/Log.h"

void DraggingGameHandler::LoadDraggingGame(int index) {
    // The negative test comes first because the cast would turn -1 into a huge size; the handle is
    // read only once the index is known to fit.
    if (index < 0 || size_t(index) >= _draggingGames.size() || !_draggingGames[size_t(index)]) {
        platform::Error("{}: no drag step {} of {}", GetObject().Path(), index, _draggingGames.size());
        return;
    }
    _draggingGames[size_t(index)]->Initialize();
}

void TracingGameHandler::LoadTracingGame(int index) {
    if (index < 0 || size_t(index) >= _tracingGames.size() || !_tracingGames[size_t(index)]) {
        platform::Error("{}: no tracing step {} of {}", GetObject().Path(), index, _tracingGames.size());
        return;
    }
    auto trace = _tracingGames[size_t(index)];
    trace->GetObject().SetActive(true);
    const engine::Handle<engine::Animator> animator = _animator;
    // The listener outlives this call, so it holds handles and tests each one before use.
    trace->OnTraceComplete.AddListener([animator, trace] {
        if (animator) animator->SetEnabled(true);
        if (trace) trace->GetObject().SetActive(false);
    });
}
