#pragma once
// What shows a child who cannot read where a trace starts and which way it goes.

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "tracing/TraceInput.h"

namespace BexaBase::GameTemplates::Tracing {

/// While no finger traces: a start dot where the brush waits, an arrow a little way along the stroke turned the way
/// it goes (its picture points along +x), and, once the child has waited `waitSeconds`, a hint gliding from the
/// brush along the stroke to where the finger must lift, again and again. A dot to tap gets the start dot and the
/// hint resting on it, no arrow. All hide while the finger traces, while the brush glides to the next stroke and
/// once the figure is done.
class TraceCues : public engine::Component {
public:
    static void Describe(engine::Type<TraceCues>& type);

    /// The stroke the child traces next, from the brush to where the finger must lift, in world space.
    std::vector<glm::vec3> StrokeAhead() const;
    bool Hinting() const { return hinting_; }

    engine::Handle<Arclet::TraceInput> traceInput;
    engine::Handle<engine::Object> startDot;
    engine::Handle<engine::Object> arrow;
    engine::Handle<engine::Object> hint;
    float arrowDistance = 1.1f;  // along the stroke from the brush, in world units
    float waitSeconds = 2;
    float hintSpeed = 3;           // world units a second
    float hintRestSeconds = 0.7f;  // at the end of a run before the next
    /// Raised each time the gliding hint comes up (a scene's own hint hand may make way for it).
    engine::EventList<> onHintShown;

protected:
    void LateUpdate() override;

private:
    void Show(bool startDot, bool arrow, bool hint);

    float idle_ = 0;
    float run_ = 0;  // distance the hint has run, past the stroke's length while it rests
    bool hinting_ = false;
};

}  // namespace BexaBase::GameTemplates::Tracing
