#pragma once
// The fishing rod: a line from the rod tip to a hook, cast out to a tapped fish and reeled in with it.

#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Fishing {

/// Casts the line to the fish it is given and reels it in to the rod tip, closing in faster and faster, then raises
/// `OnFishCatchSuccess`. The line is drawn along the path through the rod tip, the control points and the hook end,
/// and ends where the hook is. One fish at a time: a fish chosen while a catch runs is ignored.
class FishingGameManager : public engine::Component {
public:
    static void Describe(engine::Type<FishingGameManager>& type);

    static constexpr float kPointSpeed = 15;  // units a second, for the line's control points
    static constexpr float kCaughtDistance = 2;

    void CatchFish(engine::Handle<engine::Transform> fish);
    /// The line hangs straight down from the rod tip again, the hook at its end.
    void Reset();
    bool IsCatching() const { return _catching; }
    bool IsReelingIn() const { return _reelIn; }
    float TimeElapsed() const { return _timeElapsed; }

    std::vector<engine::Handle<engine::Transform>> _splinePoints;
    engine::Handle<engine::Transform> _firstPoint, _lastPoint;
    float _sway = 0.3f;
    engine::Handle<engine::LineRenderer> _lineRenderer;
    engine::Handle<engine::path::Path> _spline;
    engine::Handle<engine::path::PathFollower> _hookController;
    engine::Handle<engine::Animator> _fishingRodAnimator;
    engine::Handle<engine::Transform> _lineAndHook;
    float _reelSpeed = 5;
    engine::EventList<engine::Handle<engine::Transform>> OnFishCatchSuccess;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine Catch(engine::Handle<engine::Transform> fish);
    void PlayRod(const char* state);
    /// Sends control point i towards the share 0.333 i of the way from the rod tip to `to` (the whole way from the
    /// third point on).
    void AimPointsAlong(glm::vec3 to);
    void MovePoints(float dt);
    void RefreshLine();

    glm::vec3 _firstPointPosition{0};
    std::vector<glm::vec3> _pointTargets;
    engine::Handle<engine::Transform> _fishTransform;
    float _timeElapsed = 0;
    bool _reelIn = false;
    bool _catching = false;
};

}  // namespace BexaBase::GameTemplates::Fishing
