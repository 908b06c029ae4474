#pragma once
// Evade and collect: a path drawn from the character leads it past obstacles to pickups.

#include <vector>

#include "BexaBase/GameTemplates/Tracing/PathTracing.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::Tracing {

/// An obstacle: its hit (bound in content to its contact) is relayed to the game.
class PathTracingObstacle : public engine::Component {
public:
    static void Describe(engine::Type<PathTracingObstacle>& type) {
        type.Field("HitAction", &PathTracingObstacle::HitAction)
            .Operation("InvokeHit", &PathTracingObstacle::InvokeHit);
    }
    void InvokeHit() { HitAction.Raise(); }
    engine::EventList<> HitAction;
};

/// The one character of the level, reused for every stroke; it stays in the scene at the end of a walk.
class EvadeAndCollectTracingCharacterController : public TracingCharacterController {
public:
    static void Describe(engine::Type<EvadeAndCollectTracingCharacterController>& type);
    void Initialize(std::vector<glm::vec3> points, engine::Handle<engine::LineRenderer> lineRenderer) override;
    void StopTheCharacter();
    void CorrectPickup() { onCorrectPickup.Raise(); }
    void IncorrectPickup() { onInCorrectPickup.Raise(); }

    engine::EventList<> onStartMoving, onMoving, onCorrectPickup, onInCorrectPickup;

protected:
    void Start() override;
    void ReachEnd() override;
    void Moved() override { onMoving.Raise(); }
};

/// Records a stroke that starts on the character and hands it over when the finger lifts.
class EvadeAndCollectDrawSwipeHandler : public engine::Component {
public:
    using PointerUp = std::function<void(std::vector<glm::vec3>, engine::Handle<engine::LineRenderer>)>;
    static void Describe(engine::Type<EvadeAndCollectDrawSwipeHandler>& type);
    static constexpr float kStartRadius = 1;

    engine::Handle<engine::Object> _lineRendererTemplate;
    engine::Handle<engine::Object> _lineRendererParent;
    /// Where strokes may go, and how far inside its edges they keep.
    engine::Handle<Utilities::PlayArea> _playArea;
    float _edgeInset = 0.4f;
    std::vector<PointerUp> PointerUpAction;
    bool IsValidStart() const { return _isValidStartPoint; }

protected:
    void Update() override;

private:
    Stroke stroke_;
    bool _isValidStartPoint = false;
};

/// Lays out pickups and obstacles at random free places and sends the character along each valid stroke.
class EvadeAndCollectPathTracingGameHandler
    : public utilities::SingletonComponent<EvadeAndCollectPathTracingGameHandler> {
public:
    static void Describe(engine::Type<EvadeAndCollectPathTracingGameHandler>& type);
    /// A free place is looked for this many times; then the object is left out.
    static constexpr int kMaxPlacementTries = 64;
    static constexpr float kClearance = 2;

    void MoveCharacter(std::vector<glm::vec3> points, engine::Handle<engine::LineRenderer> line);
    void PlayPickupParticle(engine::Transform* t);
    void SetPointsAndRenderer(std::vector<glm::vec3> points, engine::Handle<engine::LineRenderer> line);
    void PlayIncorrectFlash();
    const std::vector<engine::Handle<engine::Object>>& Spawned() const { return spawned_; }

    engine::Handle<engine::Object> characterParent;
    engine::Handle<engine::Object> tracingObject;
    std::vector<engine::Handle<engine::Object>> pickupTemplates, obstacleTemplates;
    engine::Handle<engine::ParticleSystem> pickUpParticle;
    int maxPickupsToSpawn = 5;
    int maxObstaclesToSpawn = 5;
    engine::Handle<engine::Object> screenFlashObject;
    /// When set, placements keep within this half-size around the camera (the middle of a wide screen).
    glm::vec2 placementHalfSize{0};
    /// When set, placements keep inside it too, this far from its edges.
    engine::Handle<Utilities::PlayArea> playArea;
    float placementInset = 0.6f;
    engine::EventList<> onCharacterSpawnEvent, onCharacterEndReachedEvent;

protected:
    void Start() override;

private:
    EvadeAndCollectTracingCharacterController* Walker() const;
    void Place(const engine::Object& original);

    std::vector<glm::vec3> _pathPoints;
    engine::Handle<engine::LineRenderer> _lineRenderer;
    float _screenLeft = 0, _screenRight = 0, _screenBottom = 0, _screenTop = 0;
    engine::Handle<EvadeAndCollectTracingCharacterController> relayed_;  // the walker our listeners are on
    std::vector<engine::Handle<engine::Object>> spawned_;
};

}  // namespace BexaBase::GameTemplates::Tracing
