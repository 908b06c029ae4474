/*
 * Turns the trace input's geometry events into the game's own start, down, up and complete events,
 * and drives the stroke sound from the same signals. The subscriptions live from OnEnable to
 * OnDisable.
 */
#include "BexaBase/GameTemplates/Tracing/TracingGameManager.h"

#include "engine/scene/Clock.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Tracing {

void TracingGameManager::Describe(engine::Type<TracingGameManager>& type) {
    type.Field("showLogs", &TracingGameManager::showLogs)
        .Field("OnTraceStart", &TracingGameManager::OnTraceStart)
        .Field("OnTraceComplete", &TracingGameManager::OnTraceComplete)
        .Field("OnPointerDown", &TracingGameManager::OnPointerDown)
        .Field("OnPointerUp", &TracingGameManager::OnPointerUp)
        .Field("traceInput", &TracingGameManager::traceInput)
        .Field("strokeSound", &TracingGameManager::strokeSound)
        .Operation("BrushObject_OnPointerDown", &TracingGameManager::BrushObject_OnPointerDown)
        .Operation("BrushObject_OnPointerUp", &TracingGameManager::BrushObject_OnPointerUp)
        .Operation("LogEvent", &TracingGameManager::LogEvent);
}

void TracingGameManager::OnEnable() {
    if (!traceInput) return;
    // The listeners capture this, so each id is kept for OnDisable to take the listener off again.
    startId_ = traceInput->OnGeometryStart.Subscribe([this](Arclet::Geometry*) {
        stroke_.Begin(Time().time, strokeSound);
        // The first stroke raises OnTraceStart in place of OnPointerDown; later ones raise
        // OnPointerDown. OnEnable does not set the flag back, so enabling the component again does
        // not bring a second start.
        if (isFirstClick) {
            isFirstClick = false;
            OnTraceStart.Raise();
        } else {
            OnPointerDown.Raise();
        }
    });
    // The up event comes from a cancelled geometry; finishing the whole figure raises
    // OnTraceComplete instead.
    cancelId_ = traceInput->OnGeometryCancel.Subscribe([this](Arclet::Geometry*) { OnPointerUp.Raise(); });
    completeId_ = traceInput->OnAllGeometryFinish.Subscribe([this](Arclet::Geometry*) { OnTraceComplete.Raise(); });
    progressId_ = traceInput->OnProgress.Subscribe([this](float progress) {
        // Reported every frame the finger is down: only a trace that moves on answers.
        if (progress == lastProgress_) return;
        lastProgress_ = progress;
        stroke_.Moved(Time().time, strokeSound);
    });
}

void TracingGameManager::OnDisable() {
    if (!traceInput) return;
    traceInput->OnGeometryStart.Unsubscribe(startId_);
    traceInput->OnGeometryCancel.Unsubscribe(cancelId_);
    traceInput->OnAllGeometryFinish.Unsubscribe(completeId_);
    traceInput->OnProgress.Unsubscribe(progressId_);
}

void TracingGameManager::BrushObject_OnPointerDown() {
    // Works as a pair with BrushObject_OnPointerUp: the range stays at -1 from the press until the
    // release sets it to 0, whatever it was before.
    if (traceInput) traceInput->BreakRange = -1;
}

void TracingGameManager::BrushObject_OnPointerUp() {
    if (traceInput) traceInput->BreakRange = 0;
}

void TracingGameManager::LogEvent(std::string message) {
    if (showLogs) platform::Log("{}", message);
}

}  // namespace BexaBase::GameTemplates::Tracing
