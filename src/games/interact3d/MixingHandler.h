#pragma once
// Stirring: a finger circling the screen's middle moves a spoon round its path, and time spent stirring fills the
// progress display; a release once stirred long enough tells that the mix is done.

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/path/Path.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaCore3d::Utils {

class MixingHandler : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::DragHandler,
                      public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<MixingHandler>& type);

    /// The turn from a to b in degrees, positive clockwise.
    static float SignedAngle(glm::vec2 a, glm::vec2 b);
    /// Where an anticlockwise stir that passes the path's start goes on from.
    static constexpr float kWrapBack = 0.99f;
    /// At completion the display stands at 1 / this of its run.
    static constexpr float kDisplayStretch = 1.2f;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    float Progress() const { return _timeElapsed; }
    float PathParameter() const { return _relativeDistance; }
    int Direction() const { return _direction; }

    engine::Handle<engine::Transform> ObjectToMove;
    engine::Handle<engine::path::Path> Spline;
    float Speed = 1;
    float Duration = 1;
    /// Off until an event list lets the finger stir.
    bool IsMovable = false;
    engine::Handle<engine::Animator> ProgressBar;
    engine::EventList<> PointerDownEvent, ClockWiseMoveEvent, AntiClockWiseMoveEvent, PointerUpEvent, CompleteEvent;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _enabledOnce = false;
    glm::vec2 _lastPosition{0};
    float _relativeDistance = 0;
    int _direction = 1;
    float _total = 0;
    float _timeElapsed = 0;
};

}  // namespace BexaCore3d::Utils
