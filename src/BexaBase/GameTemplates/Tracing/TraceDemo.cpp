/*
 * Drives one figure either by a fill that swings between 0 and 1 or by the child's own tracing.
 * Update and SetProgress both change the same progress value and pass it on through ApplyFill,
 * which moves the filler first and then the trace input. Start counts the launch and, with auto
 * fill off, may run the tutorial routine.
 */
#include "BexaBase/GameTemplates/Tracing/TraceDemo.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace BexaBase::GameTemplates::Tracing {

void TraceDemo::Describe(engine::Type<TraceDemo>& type) {
    type.Field("TraceFiller", &TraceDemo::TraceFiller)
        .Field("Input", &TraceDemo::Input)
        .Field("Tutorial", &TraceDemo::Tutorial)
        .Field("Background", &TraceDemo::BackgroundHolder)
        .Field("AutoFill", &TraceDemo::AutoFill)
        .Operation("SetAutoFill", &TraceDemo::SetAutoFill)
        .Operation("SetProgress", &TraceDemo::SetProgress)
        .Operation("HideTutorial", &TraceDemo::HideTutorial)
        .Operation("SetBackground", &TraceDemo::SetBackground)
        .Operation("SetCursor", &TraceDemo::SetCursor);
}

void TraceDemo::Start() {
    auto& settings = platform::Settings::Instance();
    // The count before this start decides: stored values 0, 1 and 2 show the tutorial, 3 and above
    // do not. Starts with auto fill on are counted too.
    runningCount_ = settings.GetInt(RunningCount, 0);
    settings.SetInt(RunningCount, runningCount_ + 1);
    SetAutoFill(AutoFill);
    if (Tutorial) Tutorial->SetActive(false);
    if (runningCount_ < TutorialMaxShows && !AutoFill) StartRoutine(ShowTutorial());
}

engine::Routine TraceDemo::ShowTutorial() {
    co_await engine::NextFrame();
    // Checked after the wait, since the handles may have changed in between; without a brush there
    // is no place to put the hand.
    if (!Tutorial || !Input || !Input->TracePainter || !Input->TracePainter->BrushObject) co_return;
    Tutorial->GetTransform().SetPosition(Input->TracePainter->BrushObject->GetTransform().Position());
    Tutorial->SetActive(true);
    co_await engine::Seconds(TutorialDuration);
    HideTutorial();
}

void TraceDemo::HideTutorial() {
    if (Tutorial) Tutorial->SetActive(false);
}

void TraceDemo::SetAutoFill(bool on) {
    AutoFill = on;
    // The input component is off while the fill runs, yet ApplyFill still sets its progress.
    if (Input) Input->SetEnabled(!on);
}

void TraceDemo::SetProgress(float value) {
    progress_ = std::clamp(value, 0.f, 1.f);
    ApplyFill();
}

void TraceDemo::SetBackground(bool on) {
    if (BackgroundHolder && BackgroundHolder->BackgroundObject) BackgroundHolder->BackgroundObject->SetActive(on);
}

void TraceDemo::SetCursor(bool on) {
    if (Input && Input->TracePainter && Input->TracePainter->BrushObject)
        Input->TracePainter->BrushObject->SetActive(on);
}

void TraceDemo::Update() {
    if (!AutoFill) return;
    // One way takes 20 s, there and back 40 s. Progress is pinned to the end it reaches before the
    // direction turns, so a long frame cannot overshoot.
    const float step = Time().deltaTime / DivideRatio;
    progress_ += moveForward_ ? step : -step;
    if (progress_ >= 1) {
        progress_ = 1;
        moveForward_ = false;
    } else if (progress_ <= 0) {
        progress_ = 0;
        moveForward_ = true;
    }
    ApplyFill();
}

void TraceDemo::ApplyFill() {
    if (!TraceFiller) return;
    int geometry = 0, point = 0;
    // Both indices start at 0 and go on to the input as the filler leaves them.
    TraceFiller->UpdateProgress(progress_, geometry, point);
    if (Input) Input->SetProgress(geometry, point);
}

}  // namespace BexaBase::GameTemplates::Tracing
