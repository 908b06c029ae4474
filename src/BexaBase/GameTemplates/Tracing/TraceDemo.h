#pragma once
// The tracing engine's showcase: one figure that traces by hand or fills itself back and forth.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "tracing/TraceFiller.h"
#include "tracing/TraceInput.h"

namespace BexaBase::GameTemplates::Tracing {

/// Holds the showcase's backdrop so its switch can hide it.
class Background : public engine::Component {
public:
    static void Describe(engine::Type<Background>& type) {
        type.Field("BackgroundObject", &Background::BackgroundObject);
    }
    engine::Handle<engine::Object> BackgroundObject;
};

/// While auto fill is on, the fill runs over the figure and back, a twentieth of it a second, and the trace input
/// follows; with it off the child traces. Counts its starts in the stored setting "RunningCount" and shows the
/// tutorial hand for the first three.
class TraceDemo : public engine::Component {
public:
    static void Describe(engine::Type<TraceDemo>& type);
    static constexpr float DivideRatio = 20;
    static constexpr float TutorialDuration = 5;
    static constexpr int TutorialMaxShows = 3;
    static constexpr const char* RunningCount = "RunningCount";

    void SetAutoFill(bool on);
    void SetProgress(float value);
    void HideTutorial();
    void SetBackground(bool on);
    void SetCursor(bool on);
    float Progress() const { return progress_; }

    engine::Handle<Arclet::TraceFiller> TraceFiller;
    engine::Handle<Arclet::TraceInput> Input;
    engine::Handle<engine::Object> Tutorial;
    engine::Handle<Background> BackgroundHolder;
    bool AutoFill = true;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ShowTutorial();
    void ApplyFill();

    float progress_ = 0;
    bool moveForward_ = true;
    int runningCount_ = 0;
};

}  // namespace BexaBase::GameTemplates::Tracing
