/*
 * A finger stroke becomes a smoothed line, and a fresh copy of the character walks along it.
 * DrawingSwipeHandler feeds the first touch into a Stroke and on release gives its points and line
 * to PathTracingGameHandler, which makes the copy and calls Initialize on its walker. From then on
 * the walker's Update measures progress as distance along the path, shortens the line to what lies
 * ahead and calls ReachEnd when the length is used up. Stroke and walker smooth with the same
 * sample count, so the character follows the curve that was drawn. ReachEnd and Moved are the
 * hooks a derived walker replaces.
 */
#include "BexaBase/GameTemplates/Tracing/PathTracing.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Tracing {

namespace {
// Degrees in one radian, for the results of atan2.
constexpr float kDegrees = 57.29578f;
// Time between the end of the walk and the removal, during which the character still stands at the
// end.
constexpr float kRemoveSeconds = 1.5f;
}  // namespace

// Stroke ----------------------------------------------------------------------------------------------------------

const engine::Touch* Stroke::FirstTouch(glm::vec3& world) {
    // The first entry alone is used, so further fingers are ignored. On a null result `world` is
    // left as it was, so callers must test the pointer before reading it. The pointer leads into
    // the input's own list and is meant for use within the same update.
    const auto& touches = engine::Input::Instance().Touches();
    const engine::Camera* camera = engine::Camera::Main();
    if (touches.empty() || !camera) return nullptr;
    world = camera->ScreenToWorld(touches[0].position);
    return &touches[0];
}

// Starts a stroke with a new line object. The line of the stroke before is not touched, since a
// walker may still be using it.
void Stroke::Begin(const engine::Component& maker, const engine::Object& lineTemplate,
                   const engine::Handle<engine::Object>& parent) {
    auto& copy = maker.Instantiate(lineTemplate, parent ? &parent->GetTransform() : nullptr);
    copy.SetActive(true);
    // A template without a LineRenderer leaves this handle empty; points are still recorded, just
    // not drawn.
    line = engine::Handle<engine::LineRenderer>(copy.GetComponent<engine::LineRenderer>());
    // The points are world positions, so the parent's transform must not be applied to them again.
    if (line) line->useWorldSpace = true;
    points.clear();
    totalDistance = 0;
    timer = 0;
    held = 0;
    sound.Begin(held, nullptr);
}

// Every point enters the stroke here, which keeps all of them inside the area and on z 0.
void Stroke::Add(glm::vec3 point) {
    if (area) point = area->Clamp(point, inset);
    point.z = 0;
    // The first point has nothing to measure from, so the distance starts with the second.
    if (!points.empty()) totalDistance += glm::distance(glm::vec2(points.back()), glm::vec2(point));
    points.push_back(point);
    // The curve is rebuilt from all the points each time, because a new point can bend the part
    // just before it.
    if (line) line->SetPositions(engine::path::SmoothPath(points, kSmoothingSamples));
    tiling = totalDistance * TILING_PER_UNIT_DISTANCE;
}

// Adds a point when enough time has passed and the finger has moved far enough. `timer` counts
// from the last point added here, `held` from the start of the stroke.
void Stroke::Hold(glm::vec3 point, float dt) {
    timer += dt;
    held += dt;
    // Clamped before the distance test: a finger resting outside the area keeps landing on the
    // same edge point, the distance is 0 and no duplicates pile up.
    if (area) point = area->Clamp(point, inset);
    if (points.empty() || timer < ADD_POINT_INTERVAL) return;
    // The timer is not reset here, so after a rest the next point is added as soon as the finger
    // has gone far enough.
    if (glm::distance(glm::vec2(point), glm::vec2(points.back())) <= MIN_DISTANCE_TO_ADD_POINT) return;
    Add(point);
    timer = 0;
    sound.Moved(held, nullptr);
}

// Walker ----------------------------------------------------------------------------------------------------------

void TracingCharacterController::Describe(engine::Type<TracingCharacterController>& type) {
    type.Field("speed", &TracingCharacterController::speed)
        .Field("rotationType", &TracingCharacterController::rotationType)
        .Field("scaleSpeed", &TracingCharacterController::scaleSpeed)
        .Field("onReachingEnd", &TracingCharacterController::onReachingEnd)
        .Operation("OnEndAnimation", &TracingCharacterController::OnEndAnimation)
        .Operation("ResetScale", &TracingCharacterController::ResetScale);
}

void TracingCharacterController::Initialize(std::vector<glm::vec3> points,
                                            engine::Handle<engine::LineRenderer> lineRenderer) {
    // Taken once, because LimitedRotation changes the scale during a walk and a later reading
    // could be mirrored or half eased.
    if (!scaleTaken_) {
        _initScale = GetTransform().LossyScale();
        scaleTaken_ = true;
    }
    if (!points.empty()) GetTransform().SetPosition(points[0]);
    CreatePath(points);
    _lineRenderer = std::move(lineRenderer);
    distanceTravelled = 0;
    isInitialized = true;
    // Together with the zeroed distance, this lets a walker that has finished start over.
    isEndReached = false;
}

// The length is that of the smoothed curve, not of the raw points, so it agrees with the distances
// used in Update.
void TracingCharacterController::CreatePath(const std::vector<glm::vec3>& points) {
    path_ = engine::path::Polyline(engine::path::SmoothPath(points, Stroke::kSmoothingSamples));
    totalDistance = path_.Length();
}

void TracingCharacterController::Update() {
    if (!isInitialized || isEndReached) return;
    auto& t = GetTransform();
    // Progress is a distance, not a point index, so uneven spacing of the points does not change
    // the speed.
    distanceTravelled += speed * Time().deltaTime;
    t.SetPosition(path_.PointAt(distanceTravelled));
    // Runs from 0 down to -1: 2.5 units of a path of 10 give -0.25. A path without length counts
    // as full at once, which also avoids dividing by zero.
    fillingValue = totalDistance > 0 ? -distanceTravelled / totalDistance : -1.f;
    // The line fills behind the walker: what is left of it starts where the walker is.
    if (_lineRenderer) {
        // With path points at 0, 1, 2 and 3 units and 1.5 travelled, the line becomes the walker's
        // position followed by the points at 2 and 3.
        std::vector<glm::vec3> ahead{t.Position()};
        const auto& pts = path_.Points();
        float along = 0;
        for (size_t i = 1; i < pts.size(); ++i) {
            along += glm::distance(pts[i - 1], pts[i]);
            if (along > distanceTravelled) ahead.push_back(pts[i]);
        }
        _lineRenderer->SetPositions(std::move(ahead));
    }
    // Tested after the move, so the position and line are up to date when the end is announced. A
    // path of zero length ends on its first update, and the last update skips both rotation and
    // Moved.
    if (distanceTravelled >= totalDistance) {
        ReachEnd();
        return;
    }
    const glm::vec3 d = path_.DirectionAt(distanceTravelled);
    const float dt = Time().deltaTime;
    switch (rotationType) {
        case RotationType::RotateWithPath:
            angle = std::atan2(d.y, d.x) * kDegrees;
            t.SetLocalEuler({0, 0, angle});
            break;
        case RotationType::LimitedRotation: {
            // Brings the heading into 0 to 360, so the test for going left is a single range: -30
            // becomes 330.
            const float a = std::fmod(std::atan2(d.y, d.x) * kDegrees + 360, 360.f);
            glm::vec3 target = _initScale;
            angle = a;
            // A heading of 170 gives an angle of 350, a tilt of -10, and the mirrored x makes the
            // character face left. Exactly 90 and 270 stay unflipped.
            if (a > 90 && a < 270) {  // going left: flip rather than turn upside down
                angle = a + 180;
                target.x = -_initScale.x;
            }
            // Covers a share of the remaining difference each frame; with dt 0.02 and scaleSpeed 5
            // that is a tenth. The cap at 1 keeps a long frame from overshooting the target.
            const float f = std::clamp(dt * scaleSpeed, 0.f, 1.f);
            t.SetLocalScale(t.LocalScale() + (target - t.LocalScale()) * f);
            t.SetLocalEuler({0, 0, angle});
            break;
        }
        case RotationType::NoRotation:
            break;
    }
    Moved();
}

// The walker's own listeners hear first, then the game handler if there is one. Setting
// isEndReached stops Update, so this runs once per walk.
void TracingCharacterController::ReachEnd() {
    onReachingEnd.Raise();
    StartRoutine(RemoveLater());
    isEndReached = true;
    if (auto handler = PathTracingGameHandler::Instance()) handler->onCharacterEndReachedEvent.Raise();
}

// The line is destroyed separately because it hangs under the stroke's parent, not the walker's.
// If the walker has a parent, that goes with everything under it, so nothing that must outlast the
// walk may be kept there.
engine::Routine TracingCharacterController::RemoveLater() {
    co_await engine::Seconds(kRemoveSeconds);
    if (_lineRenderer) Destroy(_lineRenderer->GetObject());
    if (auto* parent = GetObject().Parent())
        Destroy(*parent);
    else
        Destroy(GetObject());
}

// Plays the end particles at the walker's position, so it has to be called before the walker is
// removed.
void TracingCharacterController::OnEndAnimation() {
    if (auto handler = PathTracingGameHandler::Instance()) handler->PlayOnEndParticleEffect(&GetTransform());
}

// Finishes a flip that was still easing: full size again, facing the way it already faces.
void TracingCharacterController::ResetScale() {
    auto& t = GetTransform();
    t.SetLocalScale(GetTheAccurateVector3(_initScale, t.LocalScale()));
}

// Takes the size from `a` and the sign from `b`, axis by axis: 2 and -0.5 give -2. Zero in `b`
// counts as positive.
glm::vec3 TracingCharacterController::GetTheAccurateVector3(glm::vec3 a, glm::vec3 b) {
    const auto one = [](float m, float s) { return s >= 0 ? std::abs(m) : -std::abs(m); };
    return {one(a.x, b.x), one(a.y, b.y), one(a.z, b.z)};
}

// Stroke input ----------------------------------------------------------------------------------------------------

void DrawingSwipeHandler::Describe(engine::Type<DrawingSwipeHandler>& type) {
    type.Field("_lineRendererTemplate", &DrawingSwipeHandler::_lineRendererTemplate)
        .Field("_lineRendererParent", &DrawingSwipeHandler::_lineRendererParent)
        .Field("_playArea", &DrawingSwipeHandler::_playArea)
        .Field("_edgeInset", &DrawingSwipeHandler::_edgeInset)
        .Field("onStrokeBegin", &DrawingSwipeHandler::onStrokeBegin);
}

// A stroke may begin anywhere. `drawing_` makes sure that later phases count only after a Began
// was seen here.
void DrawingSwipeHandler::Update() {
    glm::vec3 at;
    const engine::Touch* finger = _lineRendererTemplate ? Stroke::FirstTouch(at) : nullptr;
    if (!finger) return;
    const auto& touch = *finger;
    if (touch.phase == engine::TouchPhase::Began) {
        stroke_.Begin(*this, *_lineRendererTemplate, _lineRendererParent);
        stroke_.area = _playArea;
        stroke_.inset = _edgeInset;
        stroke_.Add(at);
        drawing_ = true;
        platform::Log("Point added");
        onStrokeBegin.Raise();
    } else if (drawing_ && touch.phase == engine::TouchPhase::Ended) {
        stroke_.Add(at);
        drawing_ = false;
        // A tap yields just the Began and Ended points, so at least one point from Hold is needed
        // before a character appears.
        if (stroke_.points.size() > 2)
            if (auto handler = PathTracingGameHandler::Instance())
                handler->SpawnCharacter(stroke_.points, stroke_.line);
    } else if (drawing_) {
        // Hold does not say whether it took the point, so the count before and after tells.
        const size_t before = stroke_.points.size();
        stroke_.Hold(at, Time().deltaTime);
        if (stroke_.points.size() != before) platform::Log("Point added");
    }
}

// Game ------------------------------------------------------------------------------------------------------------

void PathTracingGameHandler::Describe(engine::Type<PathTracingGameHandler>& type) {
    type.Field("character", &PathTracingGameHandler::character)
        .Field("characterParent", &PathTracingGameHandler::characterParent)
        .Field("onSpawnParticle", &PathTracingGameHandler::onSpawnParticle)
        .Field("onEndParticle", &PathTracingGameHandler::onEndParticle)
        .Field("onCharacterSpawnEvent", &PathTracingGameHandler::onCharacterSpawnEvent)
        .Field("onCharacterEndReachedEvent", &PathTracingGameHandler::onCharacterEndReachedEvent);
}

// Each stroke gets its own copy, so several characters can be walking at once. The event is raised
// after Initialize, when the new walker already stands at its first point, and also when the copy
// holds no walker.
void PathTracingGameHandler::SpawnCharacter(std::vector<glm::vec3> points,
                                            engine::Handle<engine::LineRenderer> lineRenderer) {
    if (!character) return;
    auto& copy = Instantiate(*character, characterParent ? &characterParent->GetTransform() : nullptr);
    copy.SetActive(true);
    if (auto* walker = copy.GetComponentInChildren<TracingCharacterController>())
        walker->Initialize(std::move(points), std::move(lineRenderer));
    onCharacterSpawnEvent.Raise();
}

// The particle system is shared and moved for each use, so a new call takes it away from the
// previous place.
void PathTracingGameHandler::PlayOnStartParticleEffect(engine::Transform* t) {
    if (!t || !onSpawnParticle) return;
    onSpawnParticle->GetTransform().SetPosition(t->Position());
    onSpawnParticle->Play();
}

// Takes a null transform or a missing particle system as nothing to play.
void PathTracingGameHandler::PlayOnEndParticleEffect(engine::Transform* t) {
    if (!t || !onEndParticle) return;
    onEndParticle->GetTransform().SetPosition(t->Position());
    onEndParticle->Play();
}

}  // namespace BexaBase::GameTemplates::Tracing
