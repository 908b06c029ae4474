/*
 * Runs a catch in two halves. The Catch routine does the timed part: it swings the rod, casts the
 * line, waits for the hook to reach the fish and for the line to straighten. Setting `_reelIn`
 * then hands over to LateUpdate, which pulls the fish in frame by frame and raises the success
 * event. Both halves only choose `_pointTargets`; MovePoints carries the control points there
 * while `_catching` is set, and RefreshLine rebuilds the path and the drawn line from where they
 * stand.
 */
#include "BexaBase/GameTemplates/Fishing/FishingGameManager.h"

#include <algorithm>

#include "BexaBase/Core/KitEvents.h"
#include "engine/animation/Controller.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::Fishing {

namespace {
constexpr float kSwingSeconds = 0.25f, kSwingBackSeconds = 0.125f, kSwingDegrees = -30;
constexpr float kHookArrived = 0.01f;
constexpr float kLineLength = 2;
constexpr const char *kActive = "FishingRod_Active", *kReelOut = "FishingRod_ReelOut", *kReelIn = "FishingRod_ReelIn";

// Keeps the control points' targets in the plane z = 0.
glm::vec3 Flat(glm::vec3 p) { return {p.x, p.y, 0}; }
}  // namespace

void FishingGameManager::Describe(engine::Type<FishingGameManager>& type) {
    type.Field("_splinePoints", &FishingGameManager::_splinePoints)
        .Field("_firstPoint", &FishingGameManager::_firstPoint)
        .Field("_lastPoint", &FishingGameManager::_lastPoint)
        .Field("_sway", &FishingGameManager::_sway)
        .Field("_lineRenderer", &FishingGameManager::_lineRenderer)
        .Field("_spline", &FishingGameManager::_spline)
        .Field("_hookController", &FishingGameManager::_hookController)
        .Field("_fishingRodAnimator", &FishingGameManager::_fishingRodAnimator)
        .Field("_lineAndHook", &FishingGameManager::_lineAndHook)
        .Field("_reelSpeed", &FishingGameManager::_reelSpeed)
        .Field("OnFishCatchSuccess", &FishingGameManager::OnFishCatchSuccess)
        .Operation("CatchFish", &FishingGameManager::CatchFish)
        .Operation("Reset", &FishingGameManager::Reset)
        .Check([](const FishingGameManager& m) -> std::string {
            // The line renderer, `_lineAndHook` and the control points are not asked for, as the
            // code below goes on without them.
            if (!m._firstPoint || !m._lastPoint || !m._spline || !m._hookController || !m._fishingRodAnimator)
                return "the rod needs its tip, hook end, path, hook and animator";
            const auto& controller = m._fishingRodAnimator->controller;
            for (const char* state : {kActive, kReelOut, kReelIn})
                if (!controller || controller->FindState(state) < 0)
                    return std::string("the rod's animator needs a state \"") + state + "\"";
            return "";
        });
}

void FishingGameManager::Start() {
    // Taken once: casting and reeling measure from where the tip stood at the start, while
    // RefreshLine reads its present place.
    if (_firstPoint) _firstPointPosition = _firstPoint->Position();
    if (_lineRenderer) _lineRenderer->useWorldSpace = true;
    RefreshLine();
}

void FishingGameManager::CatchFish(engine::Handle<engine::Transform> fish) {
    // A second routine on the same rod would fight the first over the line and the fish.
    if (_catching || !fish) return;
    // Stays set until the fish is landed or lost, or the cast finds no hook end. Until then
    // further calls are turned away.
    _catching = true;
    _fishTransform = fish;
    _timeElapsed = 0;  // each catch reels in from the start
    StartRoutine(Catch(fish));
}

void FishingGameManager::PlayRod(const char* state) {
    if (_fishingRodAnimator) _fishingRodAnimator->Play(state);
}

// The game runs on during each co_await, so the fish may be gone when the routine resumes and its
// handle is tested again. Each early way out clears `_catching`; otherwise no later catch could
// begin.
engine::Routine FishingGameManager::Catch(engine::Handle<engine::Transform> fish) {
    PlayRod(kActive);
    if (_lineAndHook) _lineAndHook->SetEuler({0, 0, 0});
    engine::Handle<engine::Transform> rod;
    if (_fishingRodAnimator) rod = engine::Handle<engine::Transform>(&_fishingRodAnimator->GetTransform());
    // The tween runs beside the routine, and the wait of equal length keeps the steps in order:
    // the rod is at -30 degrees after 0.25 s and back at 0 after 0.375 s.
    if (rod) tween::LocalRotate(rod, {0, 0, kSwingDegrees}, kSwingSeconds).Ease(tween::Linear);
    co_await engine::Seconds(kSwingSeconds);
    if (rod) tween::LocalRotate(rod, {0, 0, 0}, kSwingBackSeconds).Ease(tween::OutBack);
    co_await engine::Seconds(kSwingBackSeconds);

    PlayRod(kReelOut);
    if (!fish || !_lastPoint) {
        _catching = false;
        co_return;
    }
    _lastPoint->SetPosition(fish->Position());
    const glm::vec3 last = fish->Position(), first = _firstPointPosition;
    _pointTargets.assign(_splinePoints.size(), glm::vec3(0));
    for (size_t i = 0; i < _splinePoints.size(); ++i) {
        // Bunches the points towards the fish and sways them to alternate sides. With the tip at x
        // 0, the fish at x 10 and a sway of 0.3, the shares 0.7, 0.85 and 1 give x 6.7, 8.8 and
        // 9.7.
        const float t = std::min(1.0f, 0.7f + 0.15f * float(i));
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        _pointTargets[i] = {first.x + t * (last.x - first.x) + side * _sway, first.y + t * (last.y - first.y), 0};
    }
    if (_hookController) _hookController->Play();
    // A lost fish or hook ends the wait too, or the routine would never resume. The test after it
    // stops the catch only for a lost fish.
    const engine::Wait hooked = engine::Until([this, fish] {
        if (!fish || !_hookController) return true;
        if (glm::distance(_hookController->GetTransform().Position(), fish->Position()) <= kHookArrived) return true;
        // The line can still grow as its points fly out after the hook has reached its end: it runs on to the fish.
        if (!_hookController->playing) _hookController->Play();
        return false;
    });
    co_await hooked;
    if (!fish) {
        _catching = false;
        co_return;
    }

    PlayRod(kReelIn);
    // Takes the sway out of the line before the pull begins.
    AimPointsAlong(fish->Position());
    // Watches the first control point alone. Its share is 0, so its target is the rod tip; with no
    // points, or that one missing, the wait ends at once.
    const engine::Wait pulled = engine::Until([this] {
        return _splinePoints.empty() || !_splinePoints[0] || _pointTargets.empty() ||
               glm::distance(_splinePoints[0]->Position(), _pointTargets[0]) == 0;
    });
    co_await pulled;
    _reelIn = true;
}

void FishingGameManager::AimPointsAlong(glm::vec3 to) {
    const glm::vec3 first = _firstPointPosition;
    _pointTargets.resize(_splinePoints.size());
    for (size_t i = 0; i < _splinePoints.size(); ++i) {
        // Indices 0 to 3 get the shares 0, 0.333, 0.666 and 0.999; the limit holds later ones at
        // `to`.
        const float t = std::min(1.0f, 0.333f * float(i));
        _pointTargets[i] = Flat(first + t * (to - first));
    }
}

void FishingGameManager::MovePoints(float dt) {
    const float step = kPointSpeed * dt;
    for (size_t i = 0; i < _splinePoints.size() && i < _pointTargets.size(); ++i) {
        engine::Transform* p = _splinePoints[i].TryGet();
        if (!p) continue;
        const glm::vec3 at = p->Position(), to = _pointTargets[i];
        const float left = glm::distance(at, to);
        // A point within one step is put on its target, which avoids overshooting and a division
        // by zero when it is already there. With a frame of 0.02 s the step is 0.3: a point 0.2
        // away arrives, one 1 away moves 0.3.
        p->SetPosition(left <= step ? to : at + (to - at) * (step / left));
    }
}

// The order counts: the fish moves first, the points are aimed at its new place and moved, and the
// line is rebuilt from them before the catch is judged.
void FishingGameManager::LateUpdate() {
    const float dt = Time().deltaTime;
    if (_reelIn) {
        engine::Transform* fish = _fishTransform.TryGet();
        if (!fish) {
            _reelIn = _catching = false;
        } else {
            _timeElapsed += _reelSpeed / 100 * dt;
            // This is the share of the remaining distance covered in this one frame, not progress
            // along the whole way, so the pull grows with time. At a reel speed of 5 it is 0.1
            // after 2 s, and a fish 10 units away moves 1 unit.
            const float e = std::clamp(_timeElapsed, 0.0f, 1.0f);
            const glm::vec3 at = fish->Position();
            fish->SetPosition(at + e * (_firstPointPosition - at));
            if (_lastPoint) _lastPoint->SetPosition(fish->Position());
            AimPointsAlong(fish->Position());
        }
    }
    if (_catching) MovePoints(dt);
    RefreshLine();
    if (_reelIn) {
        engine::Transform* fish = _fishTransform.TryGet();
        if (fish && glm::distance(fish->Position(), _firstPointPosition) < kCaughtDistance) {
            PlayRod(kActive);
            // Cleared before the event is raised, so a listener can start the next catch straight
            // away.
            _reelIn = _catching = false;
            // A copy of its own, since a listener that starts another catch replaces
            // `_fishTransform`. It is tested again below because a listener may also destroy the
            // fish.
            engine::Handle<engine::Transform> caught = _fishTransform;
            OnFishCatchSuccess.Raise(caught);
            if (caught)
                if (auto* sequence = caught->GetObject().GetComponent<EventSequence>()) sequence->InvokeEventSequence();
        }
    }
}

// Rebuilds the path, then places the hook on it, then draws the line as far as the hook; each step
// uses the result of the one before. Missing points are left out of the path.
void FishingGameManager::RefreshLine() {
    engine::path::Path* path = _spline.TryGet();
    if (!path) return;
    // The path runs through the rig's points as they stand now, in its own object's space.
    const engine::Transform& space = path->GetTransform();
    path->points.clear();
    if (_firstPoint) path->points.push_back(space.InverseTransformPoint(_firstPoint->Position()));
    for (const auto& p : _splinePoints)
        if (p) path->points.push_back(space.InverseTransformPoint(p->Position()));
    if (_lastPoint) path->points.push_back(space.InverseTransformPoint(_lastPoint->Position()));
    // The hook keeps to its distance along the path as it stands now, so the line always ends at the hook.
    if (_hookController) _hookController->Place();

    engine::LineRenderer* line = _lineRenderer.TryGet();
    if (!line) return;
    const engine::path::Polyline sampled = path->Sampled();
    std::vector<glm::vec3> points = sampled.Points();
    // Without a hook the whole path is drawn.
    const float hook = _hookController ? _hookController->distance : sampled.Length();
    if (hook < sampled.Length()) {
        // The line ends at the hook: cut it at the first point that reaches the hook's distance along it.
        float along = 0;
        for (size_t k = 1; k < points.size(); ++k) {
            // For points 0, 1, 2 and 3 units along a straight path and a hook at 1.5, the sum
            // first reaches it at index 2: three points are kept and the last is moved back to
            // 1.5.
            along += glm::distance(points[k - 1], points[k]);
            if (along >= hook) {
                points.resize(k + 1);
                points[k] = sampled.PointAt(hook);
                break;
            }
        }
    }
    line->SetPositions(std::move(points));
}

void FishingGameManager::Reset() {
    if (_firstPoint) _firstPoint->SetLocalPosition({0, 0, 0});
    // The two control points hang at thirds of the line's length of 2; further ones stay where
    // they are.
    if (_splinePoints.size() > 0 && _splinePoints[0]) _splinePoints[0]->SetLocalPosition({0, -0.667f, 0});
    if (_splinePoints.size() > 1 && _splinePoints[1]) _splinePoints[1]->SetLocalPosition({0, -1.333f, 0});
    if (_lastPoint) _lastPoint->SetLocalPosition({0, -kLineLength, 0});
    if (_hookController) {
        // Set before RefreshLine, which places the hook and cuts the line by this distance.
        _hookController->distance = kLineLength;
        _hookController->Stop();
    }
    RefreshLine();
}

}  // namespace BexaBase::GameTemplates::Fishing
