/*
 * A stroke that begins on the character is recorded point by point and, once the finger lifts,
 * sent through PointerUpAction to the game handler, which leads the one walker of the level along
 * it. Before that, the handler's Start works out the rectangle where things may lie, fills it with
 * copies of random obstacles and pickups, and adds its listener to the swipe handler on the same
 * object. Hits and pickups reach the walker as events, and the handler turns them into the flash,
 * the particles and its own end event. The line object passes from the stroke to the walker, which
 * destroys it when the walk ends, is stopped or is replaced.
 */
#include "BexaBase/GameTemplates/Tracing/EvadeAndCollect.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Tracing {

namespace {
// The TweenAnimation on screenFlashObject is played by this id, so an animation there must carry
// the same one.
constexpr const char* kRedFlash = "TracingRedFlash";
// A plain tap gives two points, one from Began and one from Ended. The third has to come from
// Hold, so a tap never sends the character off.
constexpr size_t kMinStrokePoints = 3;
}  // namespace

// Walker ----------------------------------------------------------------------------------------------------------

void EvadeAndCollectTracingCharacterController::Describe(
    engine::Type<EvadeAndCollectTracingCharacterController>& type) {
    type.Base<TracingCharacterController>()
        .Field("onStartMoving", &EvadeAndCollectTracingCharacterController::onStartMoving)
        .Field("onMoving", &EvadeAndCollectTracingCharacterController::onMoving)
        .Field("onCorrectPickup", &EvadeAndCollectTracingCharacterController::onCorrectPickup)
        .Field("onInCorrectPickup", &EvadeAndCollectTracingCharacterController::onInCorrectPickup)
        .Operation("StopTheCharacter", &EvadeAndCollectTracingCharacterController::StopTheCharacter)
        .Operation("CorrectPickup", &EvadeAndCollectTracingCharacterController::CorrectPickup)
        .Operation("IncorrectPickup", &EvadeAndCollectTracingCharacterController::IncorrectPickup);
}

// The scale is taken here, before any walk can flip or ease it, and scaleTaken_ keeps the base
// Initialize from taking it again later. This must run before the first Initialize, which applies
// _initScale straight away.
void EvadeAndCollectTracingCharacterController::Start() {
    _initScale = GetTransform().LossyScale();
    scaleTaken_ = true;
    onReachingEnd.AddListener([this] { ResetScale(); });
    onInCorrectPickup.AddListener([this] { ResetScale(); });
}

// Puts the same walker on a new path, whether it is standing, stopped or still on its way.
void EvadeAndCollectTracingCharacterController::Initialize(std::vector<glm::vec3> points,
                                                           engine::Handle<engine::LineRenderer> lineRenderer) {
    // A new stroke during a walk replaces the old line; left alone it would stay on the screen for good.
    if (_lineRenderer && _lineRenderer != lineRenderer) Destroy(_lineRenderer->GetObject());
    // The last walk may have left the character mirrored or halfway through a flip, so each walk
    // starts from the unflipped scale.
    GetTransform().SetLocalScale(_initScale);
    // The base call also clears isEndReached, which is what lets a finished or stopped walker move
    // again.
    TracingCharacterController::Initialize(std::move(points), std::move(lineRenderer));
    // Raised last, so listeners find the walker already at the first point with its path made.
    onStartMoving.Raise();
}

// Replaces the base version completely: no removal is scheduled and PathTracingGameHandler is not
// told, so the character stays for the next stroke. Listeners run while the line still exists;
// they must not start a new walk from inside the event, because the steps after it drop the line
// and mark the walk as ended.
void EvadeAndCollectTracingCharacterController::ReachEnd() {
    onReachingEnd.Raise();
    if (_lineRenderer) Destroy(_lineRenderer->GetObject());
    _lineRenderer.Reset();
    isEndReached = true;
}

// Ends the walk where the character stands without raising onReachingEnd, so the game's end event
// does not fire and the scale is left as it is. The handle is reset, so a second call finds no
// line to destroy.
void EvadeAndCollectTracingCharacterController::StopTheCharacter() {
    isEndReached = true;
    if (_lineRenderer) Destroy(_lineRenderer->GetObject());
    _lineRenderer.Reset();
}

// Stroke input ----------------------------------------------------------------------------------------------------

void EvadeAndCollectDrawSwipeHandler::Describe(engine::Type<EvadeAndCollectDrawSwipeHandler>& type) {
    type.Field("_lineRendererTemplate", &EvadeAndCollectDrawSwipeHandler::_lineRendererTemplate)
        .Field("_lineRendererParent", &EvadeAndCollectDrawSwipeHandler::_lineRendererParent)
        .Field("_playArea", &EvadeAndCollectDrawSwipeHandler::_playArea)
        .Field("_edgeInset", &EvadeAndCollectDrawSwipeHandler::_edgeInset);
}

// Follows one touch through its phases. A walk already in progress goes on while the new stroke is
// drawn, since the walker hears of it when the finger lifts.
void EvadeAndCollectDrawSwipeHandler::Update() {
    glm::vec3 at;
    const engine::Touch* finger = _lineRendererTemplate ? Stroke::FirstTouch(at) : nullptr;
    if (!finger) return;
    const auto& touch = *finger;
    if (touch.phase == engine::TouchPhase::Began) {
        // Cleared before the search, so a touch that begins away from the character cannot inherit
        // the previous answer.
        _isValidStartPoint = false;
        // The collider may sit on the walker's own object or on one below it, so both the object
        // and its parents are searched.
        for (auto* c : engine::physics2d::Physics2D::OverlapCircle(glm::vec2(at), kStartRadius))
            if (c->GetObject().GetComponentInParent<EvadeAndCollectTracingCharacterController>() ||
                c->GetObject().GetComponent<EvadeAndCollectTracingCharacterController>())
                _isValidStartPoint = true;
        // With the flag still false, the later phases of this touch are ignored by the branch
        // below.
        if (!_isValidStartPoint) return;
        stroke_.Begin(*this, *_lineRendererTemplate, _lineRendererParent);
        // Begin leaves area and inset alone, and Add clamps with them, so both are set before the
        // first point goes in.
        stroke_.area = _playArea;
        stroke_.inset = _edgeInset;
        stroke_.Add(at);
    } else if (!_isValidStartPoint) {
        return;
    } else if (touch.phase == engine::TouchPhase::Ended) {
        // The lifting point goes in without the time and distance tests of Hold, so the path ends
        // where the finger left.
        stroke_.Add(at);
        _isValidStartPoint = false;
        // The callbacks are called from a copy of the list, so one that adds or removes entries
        // does not upset the loop.
        if (stroke_.points.size() >= kMinStrokePoints)
            for (auto& action : std::vector<PointerUp>(PointerUpAction)) action(stroke_.points, stroke_.line);
    } else {
        // A finger at rest comes here too, because Hold adds up the time between points itself.
        stroke_.Hold(at, Time().deltaTime);
    }
}

// Game ------------------------------------------------------------------------------------------------------------

void EvadeAndCollectPathTracingGameHandler::Describe(engine::Type<EvadeAndCollectPathTracingGameHandler>& type) {
    type.Field("characterParent", &EvadeAndCollectPathTracingGameHandler::characterParent)
        .Field("tracingObject", &EvadeAndCollectPathTracingGameHandler::tracingObject)
        .Field("pickupTemplates", &EvadeAndCollectPathTracingGameHandler::pickupTemplates)
        .Field("obstacleTemplates", &EvadeAndCollectPathTracingGameHandler::obstacleTemplates)
        .Field("pickUpParticle", &EvadeAndCollectPathTracingGameHandler::pickUpParticle)
        .Field("maxPickupsToSpawn", &EvadeAndCollectPathTracingGameHandler::maxPickupsToSpawn)
        .Field("maxObstaclesToSpawn", &EvadeAndCollectPathTracingGameHandler::maxObstaclesToSpawn)
        .Field("screenFlashObject", &EvadeAndCollectPathTracingGameHandler::screenFlashObject)
        .Field("placementHalfSize", &EvadeAndCollectPathTracingGameHandler::placementHalfSize)
        .Field("playArea", &EvadeAndCollectPathTracingGameHandler::playArea)
        .Field("placementInset", &EvadeAndCollectPathTracingGameHandler::placementInset)
        .Field("onCharacterSpawnEvent", &EvadeAndCollectPathTracingGameHandler::onCharacterSpawnEvent)
        .Field("onCharacterEndReachedEvent", &EvadeAndCollectPathTracingGameHandler::onCharacterEndReachedEvent)
        .Operation("PlayIncorrectFlash", &EvadeAndCollectPathTracingGameHandler::PlayIncorrectFlash);
}

// The placement rectangle begins as the visible screen in world units, and each optional limit
// below can narrow it but never widen it.
void EvadeAndCollectPathTracingGameHandler::Start() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const glm::vec3 lo = camera->ScreenToWorld({0, 0});
        const glm::vec3 hi = camera->ScreenToWorld({engine::Screen::Width(), engine::Screen::Height()});
        _screenLeft = lo.x, _screenBottom = lo.y, _screenRight = hi.x, _screenTop = hi.y;
        // Both half-sizes must be above zero to count. With the camera at x 0, a screen from -10
        // to 10 and a half-width of 6, placements run from -6 to 6.
        if (placementHalfSize.x > 0 && placementHalfSize.y > 0) {
            const glm::vec3 c = camera->GetTransform().Position();
            _screenLeft = std::max(_screenLeft, c.x - placementHalfSize.x);
            _screenRight = std::min(_screenRight, c.x + placementHalfSize.x);
            _screenBottom = std::max(_screenBottom, c.y - placementHalfSize.y);
            _screenTop = std::min(_screenTop, c.y + placementHalfSize.y);
        }
    }
    if (playArea) {
        glm::vec2 lo, hi;
        playArea->Bounds(placementInset, lo, hi);
        _screenLeft = std::max(_screenLeft, lo.x), _screenBottom = std::max(_screenBottom, lo.y);
        _screenRight = std::min(_screenRight, hi.x), _screenTop = std::min(_screenTop, hi.y);
    }
    onCharacterSpawnEvent.Raise();
    auto& random = engine::Random::Instance();
    // Obstacles go first, so when room is short it is the pickups that are more likely to be left
    // out. The empty test keeps Element from being asked to choose from nothing.
    if (!obstacleTemplates.empty())
        for (int i = 0; i < maxObstaclesToSpawn; ++i) Place(*random.Element(obstacleTemplates));
    if (!pickupTemplates.empty())
        for (int i = 0; i < maxPickupsToSpawn; ++i) Place(*random.Element(pickupTemplates));
    // The listener is added after everything is laid out. Without a swipe handler on this object,
    // strokes do not reach MoveCharacter from here.
    if (auto* swipe = GetObject().GetComponent<EvadeAndCollectDrawSwipeHandler>())
        swipe->PointerUpAction.push_back(
            [this](std::vector<glm::vec3> points, engine::Handle<engine::LineRenderer> line) {
                MoveCharacter(std::move(points), std::move(line));
            });
}

// Tries random points until one has no collider within kClearance, then puts a copy there. The
// number of tries is capped because a crowded rectangle may have no such point left.
void EvadeAndCollectPathTracingGameHandler::Place(const engine::Object& original) {
    auto& random = engine::Random::Instance();
    for (int attempt = 0; attempt < kMaxPlacementTries; ++attempt) {
        // Braces draw x before y on every CPU; a call's arguments may be taken in either order.
        const glm::vec3 at{random.Range(_screenLeft, _screenRight), random.Range(_screenBottom, _screenTop), 0};
        // Any collider found counts, including those of copies placed earlier.
        if (!engine::physics2d::Physics2D::OverlapCircle(glm::vec2(at), kClearance).empty()) continue;
        auto& copy = Instantiate(original, &GetTransform());
        // The template may be kept inactive in the scene, so the copy is switched on explicitly.
        copy.SetActive(true);
        copy.GetTransform().SetPosition(at);
        // The quaternion takes w first, so this is no rotation at all, whatever the template or
        // the parent has.
        copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        // Hands the new position to physics at once. Without it the next OverlapCircle could miss
        // this copy and place another on top of it.
        engine::physics2d::Physics2D::SyncTransforms();
        spawned_.emplace_back(&copy);
        // Copies without a PathTracingObstacle, such as plain pickups, simply get no listener.
        if (auto* obstacle = copy.GetComponent<PathTracingObstacle>())
            obstacle->HitAction.AddListener([this] {
                // The walker is looked up at the moment of the hit, so a missing or exchanged one
                // is handled then.
                if (auto* walker = Walker()) walker->IncorrectPickup();
            });
        return;
    }
    // Reached after every try has failed, since a successful one returns from inside the loop.
    platform::Warning("No free place for {} after {} tries: left out", original.Name(), kMaxPlacementTries);
}

EvadeAndCollectTracingCharacterController* EvadeAndCollectPathTracingGameHandler::Walker() const {
    return tracingObject ? tracingObject->GetComponentInChildren<EvadeAndCollectTracingCharacterController>() : nullptr;
}

// The path and line are kept here even when no walker is found; the walker gets its own points and
// shares the line.
void EvadeAndCollectPathTracingGameHandler::MoveCharacter(std::vector<glm::vec3> points,
                                                          engine::Handle<engine::LineRenderer> line) {
    _pathPoints = points;
    _lineRenderer = line;
    auto* walker = Walker();
    if (!walker) return;
    // Runs before the relays are added, so on a first stroke nothing raised in here passes through
    // them.
    walker->Initialize(std::move(points), std::move(line));
    // The relays are added once per walker: added on every stroke they would fire once more with each stroke.
    if (relayed_.TryGet() == walker) return;
    // Remembers which walker has the listeners. If tracingObject later leads to another one, the
    // test above fails and that one gets its own set.
    relayed_ = engine::Handle<EvadeAndCollectTracingCharacterController>(walker);
    walker->onReachingEnd.AddListener([this] { onCharacterEndReachedEvent.Raise(); });
    walker->onInCorrectPickup.AddListener([this] { PlayIncorrectFlash(); });
    walker->onCorrectPickup.AddListener([this] {
        if (auto* w = Walker()) PlayPickupParticle(&w->GetTransform());
    });
}

// One particle system serves all pickups: it is moved to the given place and played again.
void EvadeAndCollectPathTracingGameHandler::PlayPickupParticle(engine::Transform* t) {
    if (!t || !pickUpParticle) return;
    pickUpParticle->GetTransform().SetPosition(t->Position());
    pickUpParticle->Play();
}

// Stores the values without moving the character; MoveCharacter is the call that starts a walk.
void EvadeAndCollectPathTracingGameHandler::SetPointsAndRenderer(std::vector<glm::vec3> points,
                                                                 engine::Handle<engine::LineRenderer> line) {
    _pathPoints = std::move(points);
    _lineRenderer = std::move(line);
}

// Does nothing when the flash object or its TweenAnimation is absent, so the flash is optional.
void EvadeAndCollectPathTracingGameHandler::PlayIncorrectFlash() {
    if (!screenFlashObject) return;
    if (auto* flash = screenFlashObject->GetComponent<engine::TweenAnimation>()) flash->PlayById(kRedFlash);
}

}  // namespace BexaBase::GameTemplates::Tracing
