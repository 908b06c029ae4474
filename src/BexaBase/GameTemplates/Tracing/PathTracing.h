#pragma once
// Path tracing: the child draws a line, and a character walks it once the finger lifts.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/GameTemplates/Utilities/PlayArea.h"
#include "BexaBase/GameUtils/StrokeSound.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/path/Spline.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::Tracing {

/// A stroke being drawn: raw points, taken at most every 0.05 s and 0.1 units apart, shown smoothed on its line,
/// with the stroke sound at its start and while it grows. With an area, every point is kept that far inside it, so
/// neither the line nor what walks it leaves the play area.
struct Stroke {
    static constexpr float ADD_POINT_INTERVAL = 0.05f;
    static constexpr float MIN_DISTANCE_TO_ADD_POINT = 0.1f;
    static constexpr float TILING_PER_UNIT_DISTANCE = 2;
    static constexpr int kSmoothingSamples = 8;

    /// The first finger of this frame and where it is in the world; null with no finger or no main camera.
    static const engine::Touch* FirstTouch(glm::vec3& world);

    /// A new line from the template under the parent (the scene's root when none), made by the component drawing it;
    /// the stroke starts empty.
    void Begin(const engine::Component& maker, const engine::Object& lineTemplate,
               const engine::Handle<engine::Object>& parent);
    void Add(glm::vec3 point);
    /// Held: adds the point once enough time and distance have passed.
    void Hold(glm::vec3 point, float dt);

    engine::Handle<engine::LineRenderer> line;
    engine::Handle<Utilities::PlayArea> area;
    float inset = 0;
    std::vector<glm::vec3> points;
    float timer = 0;
    float totalDistance = 0;
    float tiling = 0;  // the line texture's repeat, kept to its length
    double held = 0;   // seconds the finger has been down
    StrokeSound sound;
};

/// The walking part shared by the path-tracing characters: follows a stroke's path, fills its line behind it and
/// keeps itself upright.
class TracingCharacterController : public engine::Component {
public:
    enum class RotationType { NoRotation = 0, RotateWithPath = 1, LimitedRotation = 2 };
    static void Describe(engine::Type<TracingCharacterController>& type);

    virtual void Initialize(std::vector<glm::vec3> points, engine::Handle<engine::LineRenderer> lineRenderer);
    void CreatePath(const std::vector<glm::vec3>& points);
    void OnEndAnimation();
    void ResetScale();
    static glm::vec3 GetTheAccurateVector3(glm::vec3 a, glm::vec3 b);
    bool IsEndReached() const { return isEndReached; }
    float DistanceTravelled() const { return distanceTravelled; }
    float FillingValue() const { return fillingValue; }

    float speed = 3;
    RotationType rotationType = RotationType::LimitedRotation;
    float scaleSpeed = 5;
    engine::EventList<> onReachingEnd;

protected:
    void Update() override;
    /// The end of the walk; the plain walker goes with its line 1.5 s later.
    virtual void ReachEnd();
    virtual void Moved() {}
    engine::Routine RemoveLater();

    engine::path::Polyline path_;
    float distanceTravelled = 0;
    bool isInitialized = false;
    bool isEndReached = false;
    float totalDistance = 0;
    float fillingValue = 0;
    engine::Handle<engine::LineRenderer> _lineRenderer;
    float angle = 0;
    glm::vec3 _initScale{1};
    bool scaleTaken_ = false;
};

/// Records the stroke of the primary finger and asks the game to send a character along it.
class DrawingSwipeHandler : public engine::Component {
public:
    static void Describe(engine::Type<DrawingSwipeHandler>& type);
    engine::Handle<engine::Object> _lineRendererTemplate;
    engine::Handle<engine::Object> _lineRendererParent;
    /// Where strokes may go, and how far inside its edges they keep (half the walker, say).
    engine::Handle<Utilities::PlayArea> _playArea;
    float _edgeInset = 0.4f;
    /// Raised as a finger starts a stroke (to hide a hint the moment the child starts drawing).
    engine::EventList<> onStrokeBegin;
    const Stroke& Current() const { return stroke_; }

protected:
    void Update() override;

private:
    Stroke stroke_;
    bool drawing_ = false;
};

/// Spawns a walker for every finished stroke.
class PathTracingGameHandler : public utilities::SingletonComponent<PathTracingGameHandler> {
public:
    static void Describe(engine::Type<PathTracingGameHandler>& type);
    void SpawnCharacter(std::vector<glm::vec3> points, engine::Handle<engine::LineRenderer> lineRenderer);
    void PlayOnStartParticleEffect(engine::Transform* t);
    void PlayOnEndParticleEffect(engine::Transform* t);

    engine::Handle<engine::Object> character;
    engine::Handle<engine::Object> characterParent;
    engine::Handle<engine::ParticleSystem> onSpawnParticle, onEndParticle;
    engine::EventList<> onCharacterSpawnEvent, onCharacterEndReachedEvent;
};

}  // namespace BexaBase::GameTemplates::Tracing

GILVO_ENUM_NAMES(BexaBase::GameTemplates::Tracing::TracingCharacterController::RotationType, "NoRotation",
                 "RotateWithPath", "LimitedRotation")
