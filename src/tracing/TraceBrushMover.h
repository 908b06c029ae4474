#pragma once
// Animates the brush from the end of one piece to the start of the next when the trace may not carry on.

#include <functional>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "tracing/GeometryContainer.h"

namespace Arclet {

/// The brush mover's contract: while busy it moves the brush each frame in place of the input matcher.
class TraceBrushMoverBase : public engine::Component {
public:
    static void Describe(engine::Type<TraceBrushMoverBase>&) {}

    virtual void Init(engine::Transform& brush) { BrushTransform = engine::Handle<engine::Transform>(&brush); }
    virtual void EnableFollowingPath(float angle) {
        Angle = angle;
        FollowPath = true;
    }
    virtual void DisableFollowingPath() { FollowPath = false; }
    virtual void StartMove(const GeometryData& /*from*/, glm::vec3 positionFrom, const GeometryData& /*to*/,
                           glm::vec3 positionTo) {
        From = positionFrom;
        To = positionTo;
        isBusy = true;
    }
    virtual void Move() = 0;
    bool IsBusy() const { return isBusy; }

    std::function<void()> OnMoveStarted, OnMoveFinished;
    engine::Handle<engine::Transform> BrushTransform;
    glm::vec3 From{0}, To{0};
    bool MoveStarted = false;
    bool FollowPath = false;
    float Angle = 0;

protected:
    bool isBusy = false;
};

/// Moves the brush in a straight line, each jump taking 1 / Speed seconds whatever its length.
class TraceBrushMover : public TraceBrushMoverBase {
public:
    static void Describe(engine::Type<TraceBrushMover>& type) {
        type.Base<TraceBrushMoverBase>().Field("Speed", &TraceBrushMover::Speed);
    }
    void StartMove(const GeometryData& from, glm::vec3 positionFrom, const GeometryData& to,
                   glm::vec3 positionTo) override;
    void Move() override;

    float Speed = 1;

private:
    glm::vec3 direction_{0};
    float totalDistance_ = 0;
};

}  // namespace Arclet
