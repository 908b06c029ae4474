#include "tracing/Register.h"

#include "engine/data/Type.h"
#include "tracing/Geometry.h"
#include "tracing/GeometryContainer.h"

namespace Arclet {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<Geometry>("Arclet.Geometry");
    registry.Add<Line>("Arclet.Line");
    registry.Add<Curve>("Arclet.Curve");
    registry.Add<Dot>("Arclet.Dot");
    registry.Add<GeometryContainer>("Arclet.GeometryContainer");
}

}  // namespace Arclet
