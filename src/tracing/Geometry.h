#pragma once
// The pieces a traced figure is made of: straight lines, cubic Bezier curves and dots.

#include <glm/glm.hpp>
#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Arclet {

/// One piece of a figure, in the local space of the container that lists it. The base piece has no shape.
class Geometry : public engine::Component {
public:
    enum class Type { None = 0, Line = 1, Curve = 2, Dot = 3 };

    static void Describe(engine::Type<Geometry>& type) {
        type.Field("Name", &Geometry::Name)
            .Field("ShouldContinue", &Geometry::ShouldContinue)
            .Field("Start", &Geometry::Start)
            .Field("End", &Geometry::End);
    }

    virtual Type CurveType() const { return Type::None; }

    std::string Name;
    /// True when a trace carries on into this piece from the previous one without the finger lifting.
    bool ShouldContinue = false;
    glm::vec3 Start{-1, 0, 0};
    glm::vec3 End{1, 0, 0};
};

/// A straight piece from Start to End.
class Line : public Geometry {
public:
    static void Describe(engine::Type<Line>& type) { type.Base<Geometry>(); }
    Type CurveType() const override { return Type::Line; }
};

/// A cubic Bezier through the control points Start, StartTangent, EndTangent, End (absolute positions).
class Curve : public Geometry {
public:
    static void Describe(engine::Type<Curve>& type) {
        type.Base<Geometry>().Field("StartTangent", &Curve::StartTangent).Field("EndTangent", &Curve::EndTangent);
    }
    Type CurveType() const override { return Type::Curve; }

    glm::vec3 StartTangent{0, -1, 0};
    glm::vec3 EndTangent{0, 1, 0};
};

/// A piece completed by a single tap; baked like a line.
class Dot : public Geometry {
public:
    static void Describe(engine::Type<Dot>& type) { type.Base<Geometry>(); }
    Type CurveType() const override { return Type::Dot; }
};

}  // namespace Arclet
