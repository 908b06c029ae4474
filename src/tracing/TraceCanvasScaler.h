#pragma once
// Keeps a figure that lives on a scaled parent (a canvas) at the right size, rebaking it when that changes.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "tracing/GeometryContainer.h"
#include "tracing/TraceFiller.h"
#include "tracing/TraceInput.h"

namespace Arclet {

/// Acts only on a change of the canvas's scale or the figure's position, so a still canvas costs one comparison.
class TraceCanvasScaler : public engine::Component {
public:
    static void Describe(engine::Type<TraceCanvasScaler>& type) {
        type.Field("Canvas", &TraceCanvasScaler::Canvas)
            .Field("Container", &TraceCanvasScaler::Container)
            .Field("Input", &TraceCanvasScaler::Input)
            .Field("Filler", &TraceCanvasScaler::Filler)
            .Field("PixelsPerUnit", &TraceCanvasScaler::PixelsPerUnit)
            .Operation("UpdateScaler", &TraceCanvasScaler::UpdateScaler);
    }

    void UpdateScaler();

    engine::Handle<engine::Object> Canvas;
    engine::Handle<GeometryContainer> Container;
    engine::Handle<TraceInput> Input;
    engine::Handle<TraceFiller> Filler;
    float PixelsPerUnit = 100;

protected:
    void OnEnable() override { Forget(); }
    void OnDisable() override { Forget(); }
    void Update() override;

private:
    void Forget() { previousCanvasScale_ = previousGeometryPosition_ = glm::vec3(0); }

    glm::vec3 previousCanvasScale_{0};
    glm::vec3 previousGeometryPosition_{0};
};

/// Kept for figures authored on a canvas: canvases here always draw with the screen, so there is no camera to set.
class TraceCanvasHelper : public engine::Component {
public:
    static void Describe(engine::Type<TraceCanvasHelper>&) {}
};

/// Kept for scenes that name it: the pointer system is built into the engine, so there is no input module to fix.
class EventSystemHelper : public engine::Component {
public:
    static void Describe(engine::Type<EventSystemHelper>& type) {
        type.Field("eventSystem", &EventSystemHelper::eventSystem);
    }
    engine::Handle<engine::Object> eventSystem;
};

}  // namespace Arclet
