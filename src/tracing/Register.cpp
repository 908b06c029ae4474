/*
 * Adds the tracing components to the engine's shared registry, each under a text name. The names
 * are separate from the C++ identifiers, so renaming a class leaves its registered name as it was
 * until the string is edited too.
 */
#include "tracing/Register.h"

#include "engine/data/Type.h"
#include "tracing/Geometry.h"
#include "tracing/GeometryContainer.h"
#include "tracing/TraceBrushMover.h"
#include "tracing/TraceCanvasScaler.h"
#include "tracing/TraceFiller.h"
#include "tracing/TraceInput.h"
#include "tracing/TracePainter.h"

namespace Arclet {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<Geometry>("Arclet.Geometry");
    registry.Add<Line>("Arclet.Line");
    registry.Add<Curve>("Arclet.Curve");
    registry.Add<Dot>("Arclet.Dot");
    registry.Add<GeometryContainer>("Arclet.GeometryContainer");
    registry.Add<TracePainter>("Arclet.TracePainter");
    // This type is abstract, since its Move is pure virtual; it is registered beside the concrete
    // mover that names it as its base.
    registry.Add<TraceBrushMoverBase>("Arclet.TraceBrushMoverBase");
    registry.Add<TraceBrushMover>("Arclet.TraceBrushMover");
    registry.Add<TraceInput>("Arclet.TraceInput");
    registry.Add<TraceFiller>("Arclet.TraceFiller");
    registry.Add<TraceCanvasScaler>("Arclet.TraceCanvasScaler");
    registry.Add<TraceCanvasHelper>("Arclet.TraceCanvasHelper");
    registry.Add<EventSystemHelper>("Arclet.EventSystemHelper");
}

}  // namespace Arclet
