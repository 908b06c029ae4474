/*
 * Keeps the settings, the events and the saved press state that link the pointer handlers.
 * Settings are read at different times: the box in Awake, the sound flags in Start, most others
 * when a gesture or return uses them. Subclasses may replace the drag and release steps, but these
 * depend on the state that the press records.
 */
#pragma once
// A piece that follows the finger and is either taken by a matching container or shaken and sent back.

#include <memory>
#include <string>

#include "BexaBase/GameUtils/Entity.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/EventList.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
}

namespace BexaBase::GameUtils {

class Container;
class HoverAction;
class SpriteRendererGroup;

/// The drag half of the kit's drag-and-drop protocol; its steps, events and their order are relied on by games.
class Draggable : public Entity,
                  public engine::PointerDownHandler,
                  public engine::DragHandler,
                  public engine::PointerUpHandler {
public:
    enum class ObjectResetType { None, ResetPosition, ShakeAndResetPosition };
    enum class AnchorDirection {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    static void Describe(engine::Type<Draggable>& type);

    // Final, so no subclass can skip the saving of position, scale, rotation and layer that the
    // later steps read.
    void OnPointerDown(engine::PointerEvent& e) final;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    void ResetPosition(ObjectResetType resetType, float duration);
    // Uses the mode currently set in onIncorrectHandle; when that is None the duration has no
    // effect.
    void ResetPosition(float duration) { ResetPosition(onIncorrectHandle, duration); }
    /// Back to the defaults, with new empty event lists (the return after a rejected drop goes too).
    void ResetComponent();

    // Setting false during a drag makes the remaining drag and release events do nothing. The end
    // of a return sets it to true again.
    void SetIsDraggable(bool value) { isDraggable = value; }
    glm::vec3 InitialPos() const { return initialPos_; }
    // In the parent's local space. The next accepted press overwrites it, so it matters only for a
    // return that starts before then.
    void SetInitialPos(glm::vec3 p) { initialPos_ = p; }
    // Null until Start has found or added the group.
    SpriteRendererGroup* GetSpriteRendererGroup() const;
    bool IsPointerDown() const { return isPointerDown_; }

    float dragDelay = 0.6f;
    bool isDraggable = true;
    ObjectResetType onIncorrectHandle = ObjectResetType::ShakeAndResetPosition;
    // Seconds for the move home alone; the shake before it is extra.
    float resetDuration = 0.5f;
    bool isHover = false;
    engine::EventList<> onPointerDownEvent;
    engine::EventList<> onDragEvent;
    engine::EventList<> onCorrectHandledEvent;
    engine::EventList<> onIncorrectHandledEvent;
    engine::EventList<> onPointerUpEvent;
    engine::EventList<> onHoverEvent;
    // An empty clip selects the audio handler's own right or wrong sound.
    std::shared_ptr<const engine::AudioClip> correctFeedbackClip, incorrectFeedbackClip;
    bool playCorrectFeedbackSound = false;
    bool playIncorrectFeedbackSound = false;
    bool shouldScale = false;
    // An absolute x and y scale, not a factor: a piece at 0.5 grows to 1 with the default.
    float draggingScale = 1;
    float scalingDuration = 0.5f;
    tween::Easing scalingEase = tween::InOutCubic;
    bool shouldRotate = false;
    // Also absolute: the z angle to turn to, not an amount added to the present one.
    float rotationAngle = 1;
    float rotationDuration = 0.5f;
    tween::Easing rotationEase = tween::InOutCubic;
    // Has to be assigned before Awake, which takes the only reading of its area.
    engine::Handle<engine::physics2d::BoxCollider2D> boundingBox;
    bool useSelectionLayer = true;
    bool restrictXAxis = false;
    bool restrictYAxis = false;

    static constexpr float kShakeAngle = 30;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeElasticity = 5;

protected:
    void Awake() override;
    void Start() override;

private:
    glm::vec3 TargetPoint(const engine::PointerEvent& e) const;
    glm::vec3 PointerWorld(const engine::PointerEvent& e) const;
    void ComputeBounds();
    void MoveBack(float duration);
    void EndReturn();
    void AddReturnListener();
    /// The container on the parent of each overlapping interaction collider, in the physics engine's order.
    std::vector<Container*> OverlappingContainers() const;

    engine::Handle<engine::Camera> camera_;
    std::string prevSortingLayer_;
    glm::vec3 initialPos_{0};
    // World space, unlike initialPos_: under an unrotated parent at the origin with scale 2, a
    // local x of 3 is 6 here.
    glm::vec3 pressWorldPos_{0};
    float initialRotation_ = 0;
    glm::vec3 posDelta_{0};
    engine::Handle<SpriteRendererGroup> spriteRendererGroup_;
    engine::physics2d::Bounds2D boundingBoxBounds_;
    // The box area less the piece's half size, rebuilt from boundingBoxBounds_ at each press so
    // that the shrinking never adds up.
    engine::physics2d::Bounds2D bounds_;
    bool hasBounds_ = false;
    glm::vec3 initialScale_{1};
    bool isPointerDown_ = false;
    engine::Handle<HoverAction> hoverAction_;
};

}  // namespace BexaBase::GameUtils

GILVO_ENUM_NAMES(BexaBase::GameUtils::Draggable::ObjectResetType, "None", "ResetPosition", "ShakeAndResetPosition")
GILVO_ENUM_NAMES(BexaBase::GameUtils::Draggable::AnchorDirection, "TopLeft", "TopCenter", "TopRight", "MiddleLeft",
                 "MiddleCenter", "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight")
