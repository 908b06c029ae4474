#pragma once
// Turns the tracing engine's callbacks into event lists a scene binds without code.

#include <string>

#include "BexaBase/GameUtils/StrokeSound.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "tracing/TraceInput.h"

namespace BexaBase::GameTemplates::Tracing {

/// Subscribed while enabled: the first grab raises OnTraceStart, later grabs OnPointerDown, releases before the
/// end OnPointerUp, and the end of the whole figure OnTraceComplete. Each grab and the tracing after it answer with
/// the stroke sound.
class TracingGameManager : public engine::Component {
public:
    static void Describe(engine::Type<TracingGameManager>& type);

    void BrushObject_OnPointerDown();
    void BrushObject_OnPointerUp();
    void LogEvent(std::string message);

    bool showLogs = false;
    engine::EventList<> OnTraceStart, OnTraceComplete, OnPointerDown, OnPointerUp;
    engine::Handle<Arclet::TraceInput> traceInput;
    StrokeSound::Clip strokeSound;  // none: the app's common stroke sound
    bool isFirstClick = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int startId_ = 0, cancelId_ = 0, completeId_ = 0, progressId_ = 0;
    StrokeSound stroke_;
    float lastProgress_ = -1;
};

}  // namespace BexaBase::GameTemplates::Tracing
