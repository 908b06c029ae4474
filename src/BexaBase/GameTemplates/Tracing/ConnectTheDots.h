#pragma once
// Connect the dots: the child takes the pen from dot to dot in order until the picture shows in colour.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "BexaBase/GameUtils/TimerHoverAction.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::Tracing {

/// The pen: a draggable with a line through the dots reached and a line from the last of them to itself.
class CTDPen : public GameUtils::Draggable {
public:
    static void Describe(engine::Type<CTDPen>& type);
    void AddCompletedPosition(glm::vec3 position);
    /// Both lines fade in from transparent after `delay`.
    void RendererInit(float delay);
    void FadeLinesOut(float duration);
    const std::vector<glm::vec3>& CompletedPositions() const { return completedPositions; }

    engine::Handle<engine::LineRenderer> completedLineRenderer, currentLineRenderer;
    std::vector<engine::Handle<engine::Object>> shineForLinerendererLst;
    engine::Handle<GameUtils::TimerHoverAction> hoverAction;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void AddSparkles(glm::vec3 a, glm::vec3 b);
    std::vector<glm::vec3> completedPositions;
};

/// Runs the game: names and dresses the dots, pops them in, connects the next dot on a tap or when the pen rests
/// on it, and ends with the picture in full colour.
class CTDHandler : public utilities::SingletonComponent<CTDHandler> {
public:
    static constexpr const char* kDotName = "DOT {}";
    static constexpr const char* InteractionColliderObjectName = "Interaction Collider";
    static void Describe(engine::Type<CTDHandler>& type);

    void OnPenHover();
    void GameCompleted();
    int CurrentDotIndex() const { return currentDotIndex; }
    int DotsCount() const { return dotsCount; }
    static std::string DotName(int oneBased);

    std::shared_ptr<const engine::AudioClip> dotConnectSound, gameCompletedSound;
    engine::EventList<> onDotConnected, onAllDotsConnected;
    float circleColliderRadius = 0.7f;
    glm::vec4 finalImageStartColor{0, 0, 0, 0.4f};
    std::vector<engine::Handle<engine::Object>> dotsRenderLst;
    float dotScale = 0.85f;
    engine::Handle<GameUtils::SpriteRendererGroup> finalImage, dotsImage;
    engine::Handle<engine::Object> dotsParent;
    /// Optional: shown on the dot to reach next from when it starts pulsing, hidden once the last is reached.
    engine::Handle<engine::Object> nextDotMarker;

protected:
    void Awake() override;
    void Start() override;

private:
    void TapDot(int index);
    void UpdateHighlights();
    void Pulse(int index, float delay);
    void TurnGreen(int index);
    void MarkNext(int index, float delay);

    std::vector<engine::Handle<engine::Object>> dotsPositionTransforms;
    std::vector<engine::Handle<engine::Object>> dotsRenderTransforms;
    int currentDotIndex = 0;
    engine::Handle<CTDPen> pen;
    int dotsCount = 0;
    tween::TweenHandle nextDotTween;
    tween::TweenHandle markerCall_;
    engine::Handle<engine::Transform> pulsing_;
    glm::vec3 pulseScale_{1};
    bool completed_ = false;
};

}  // namespace BexaBase::GameTemplates::Tracing
