#pragma once
// The bar of tap in time: an arrow swinging across it and the green zone it must be stopped in.

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::TapInTime {

/// The arrow swings within ±0.49 of the bar's middle in the bar's own units, on the game clock's phase, so a new
/// swing does not start from the middle.
class TapInTimePanel : public engine::Component {
public:
    static void Describe(engine::Type<TapInTimePanel>& type);

    static constexpr float kReach = 0.49f;

    /// Stops a running swing and starts one at `speed`.
    void StartMoving(float speed);
    /// The zone's width along the bar and its place on it, in the bar's units.
    void SetGreenAreaSizeAndPosition(float size, float position);
    /// Stops the swing; whether the arrow is in the zone (touching its edge counts).
    bool StopMoving();
    bool IsMoving() const { return _movementRoutine.Running(); }

    engine::Handle<engine::Transform> arrowTransform;
    engine::Handle<engine::Transform> greenAreaTransform;

protected:
    void Awake() override;

private:
    engine::Routine Swing(float speed);

    engine::Handle<engine::physics2d::Collider2D> arrowCollider;
    engine::Handle<engine::physics2d::Collider2D> greenAreaCollider;
    engine::RoutineHandle _movementRoutine;
};

}  // namespace BexaBase::GameTemplates::TapInTime
