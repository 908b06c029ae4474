/*
 * Moves a piece through press, drag, release and return. A press records how the piece stood, each
 * drag event tweens it towards the pointer and offers it for hovering, and the release asks the
 * overlapping containers in turn until one takes it. A rejection reaches ResetPosition through a
 * listener on onIncorrectHandledEvent; that call locks the piece, and in the two modes that move
 * it MoveBack and EndReturn bring it home and unlock it. These steps share the values saved at the
 * press, so OnDrag and OnPointerUp do nothing without one.
 */
#include "BexaBase/GameUtils/Draggable.h"

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/HoverAction.h"
#include "BexaBase/GameUtils/SortingLayers.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "utilities/ComponentExtensions.h"

namespace BexaBase::GameUtils {

using Quibbo::Modules::AudioHandler::AudioHandler;

void Draggable::Describe(engine::Type<Draggable>& type) {
    type.Base<Entity>()
        .Field("dragDelay", &Draggable::dragDelay)
        .Field("isDraggable", &Draggable::isDraggable)
        .Field("onIncorrectHandle", &Draggable::onIncorrectHandle)
        .Field("resetDuration", &Draggable::resetDuration)
        .Field("isHover", &Draggable::isHover)
        .Field("onPointerDownEvent", &Draggable::onPointerDownEvent)
        .Field("onDragEvent", &Draggable::onDragEvent)
        .Field("onCorrectHandledEvent", &Draggable::onCorrectHandledEvent)
        .Field("onIncorrectHandledEvent", &Draggable::onIncorrectHandledEvent)
        .Field("onPointerUpEvent", &Draggable::onPointerUpEvent)
        .Field("onHoverEvent", &Draggable::onHoverEvent)
        .Field("correctFeedbackClip", &Draggable::correctFeedbackClip)
        .Field("incorrectFeedbackClip", &Draggable::incorrectFeedbackClip)
        .Field("playCorrectFeedbackSound", &Draggable::playCorrectFeedbackSound)
        .Field("playIncorrectFeedbackSound", &Draggable::playIncorrectFeedbackSound)
        .Field("shouldScale", &Draggable::shouldScale)
        .Field("draggingScale", &Draggable::draggingScale)
        .Field("scalingDuration", &Draggable::scalingDuration)
        .Field("scalingEase", &Draggable::scalingEase)
        .Field("shouldRotate", &Draggable::shouldRotate)
        .Field("rotationAngle", &Draggable::rotationAngle)
        .Field("rotationDuration", &Draggable::rotationDuration)
        .Field("rotationEase", &Draggable::rotationEase)
        .Field("boundingBox", &Draggable::boundingBox)
        .Field("useSelectionLayer", &Draggable::useSelectionLayer)
        .Field("restrictXAxis", &Draggable::restrictXAxis)
        .Field("restrictYAxis", &Draggable::restrictYAxis)
        .Operation("SetIsDraggable", &Draggable::SetIsDraggable)
        .Operation("ResetComponent", &Draggable::ResetComponent)
        .Operation("ResetPosition", static_cast<void (Draggable::*)(float)>(&Draggable::ResetPosition));
}

void Draggable::Awake() {
    Entity::Awake();
    AddReturnListener();
    if (boundingBox) {
        hasBounds_ = true;
        // Brings the physics poses in line with the transforms before the bounds are read.
        engine::physics2d::Physics2D::SyncTransforms();
        // The area is kept as a copy, because Start disables the box while ComputeBounds needs the
        // area at every later press. Moving the box after this point does not move the limits.
        boundingBoxBounds_ = boundingBox->Bounds();
        ComputeBounds();
    }
}

void Draggable::AddReturnListener() {
    // The mode and duration are read when the event is raised, so changes made to the two fields
    // after Awake still count.
    onIncorrectHandledEvent.AddListener([this] { ResetPosition(onIncorrectHandle, resetDuration); });
}

void Draggable::Start() {
    camera_ = engine::Handle<engine::Camera>(engine::Camera::Main());
    if (hasBounds_ && boundingBox) boundingBox->SetEnabled(false);  // it only marks an area
    // The two sound flags are looked at only here, so setting one after Start adds no sound. The
    // clips are read at each drop and may be swapped at any time.
    if (playCorrectFeedbackSound)
        onCorrectHandledEvent.AddListener([this] {
            if (auto audio = AudioHandler::Instance()) {
                if (correctFeedbackClip)
                    audio->PlaySound(correctFeedbackClip);
                else
                    audio->PlayRightSound();
            }
        });
    if (playIncorrectFeedbackSound)
        onIncorrectHandledEvent.AddListener([this] {
            if (auto audio = AudioHandler::Instance()) {
                if (incorrectFeedbackClip)
                    audio->PlaySound(incorrectFeedbackClip);
                else
                    audio->PlayWrongSound();
            }
        });
    // With isHover off at this point the handle stays empty; turning it on later gives hover tests
    // and events but no hover action calls.
    if (isHover) hoverAction_ = engine::Handle<HoverAction>(GetObject().GetComponent<HoverAction>());
    auto* group = GetObject().GetComponent<SpriteRendererGroup>();
    // A group that is already on the object is used as it is; only a newly added one is filled
    // from the children.
    if (!group) {
        group = &GetObject().AddComponent<SpriteRendererGroup>();
        group->PopulateSpriteRenderersWithChildren();
    }
    spriteRendererGroup_ = engine::Handle<SpriteRendererGroup>(group);
}

SpriteRendererGroup* Draggable::GetSpriteRendererGroup() const { return spriteRendererGroup_.TryGet(); }

// Works out where the piece's position may go. With a box from x -4 to 4 and a piece of half width
// 1, the result runs from -3 to 3.
void Draggable::ComputeBounds() {
    bounds_ = boundingBoxBounds_;
    if (!touchCollider_) return;
    engine::physics2d::Physics2D::SyncTransforms();
    const glm::vec3 half = touchCollider_->Bounds().extents;
    // Shrink the box by the piece's half size on x and y so the whole piece stays inside.
    glm::vec3 min = bounds_.Min(), max = bounds_.Max();
    min.x += half.x;
    min.y += half.y;
    max.x -= half.x;
    max.y -= half.y;
    bounds_.center = (min + max) * 0.5f;
    // A piece wider than the box turns min and max round: box 0 to 2 with half width 1.5 gives 1.5
    // and 0.5. Cutting the extent to 0 then pins the piece to the centre, 1, and keeps min from
    // exceeding max in TargetPoint's clamp.
    bounds_.extents = glm::max((max - min) * 0.5f, glm::vec3(0));
    bounds_.extents.z = boundingBoxBounds_.extents.z;
    bounds_.center.z = boundingBoxBounds_.center.z;
}

glm::vec3 Draggable::PointerWorld(const engine::PointerEvent& e) const {
    // Falls back to the current main camera when the stored one is gone; with no camera at all the
    // screen position itself serves as the world point.
    engine::Camera* camera = camera_ ? camera_.TryGet() : engine::Camera::Main();
    return camera ? camera->ScreenToWorld(e.position) : glm::vec3(e.position, 0);
}

void Draggable::OnPointerDown(engine::PointerEvent& e) {
    if (!isDraggable) return;
    // Marks a press that was accepted. A gesture that began while the piece was locked never sets
    // it, so its drag and release are ignored even if the piece is unlocked meanwhile.
    isPointerDown_ = true;
    engine::Transform& t = GetTransform();
    initialRotation_ = t.Euler().z;
    // The local position is what MoveBack returns to, while the world position below serves the
    // drag itself. Both, like the scale and rotation, must be read before the tweens at the end of
    // this method change them.
    initialPos_ = t.LocalPosition();
    pressWorldPos_ = t.Position();
    initialScale_ = t.LocalScale();
    // The layer has to be saved before the selection layer replaces it, or the return would
    // restore the selection layer.
    if (spriteRendererGroup_ && !spriteRendererGroup_->spriteRenderers.empty())
        prevSortingLayer_ = spriteRendererGroup_->SortingLayer();
    if (useSelectionLayer && spriteRendererGroup_)
        spriteRendererGroup_->SetSortingLayer(std::string(SortingLayers::Selection));
    // The offset keeps the piece from jumping to the pointer. Grabbed at x 4 with the piece at 5,
    // the offset is 1, so a pointer at 7 asks for 8.
    posDelta_ = t.Position() - PointerWorld(e);
    // Repeated at each press because the piece's size may have changed since the last one.
    if (hasBounds_) ComputeBounds();
    onPointerDownEvent.Raise();
    if (isHover && hoverAction_) hoverAction_->OnPointerDown(*this);
    engine::Handle<engine::Transform> self(&t);
    if (shouldRotate) tween::Rotate(self, {0, 0, rotationAngle}, rotationDuration).Ease(rotationEase);
    if (shouldScale) tween::Scale(self, {draggingScale, draggingScale, 1}, scalingDuration).Ease(scalingEase);
}

glm::vec3 Draggable::TargetPoint(const engine::PointerEvent& e) const {
    glm::vec3 p = PointerWorld(e) + posDelta_;
    // Locked axes hold the world position the piece had at the press, whatever its parent.
    if (restrictXAxis) p.x = pressWorldPos_.x;
    if (restrictYAxis) p.y = pressWorldPos_.y;
    p.z = pressWorldPos_.z;
    // The clamp comes after the axis locks, so the limits win over a locked axis whose press
    // position lay outside them.
    if (hasBounds_) {
        const glm::vec3 min = bounds_.Min(), max = bounds_.Max();
        p.x = glm::clamp(p.x, min.x, max.x);
        p.y = glm::clamp(p.y, min.y, max.y);
    }
    return p;
}

std::vector<Container*> Draggable::OverlappingContainers() const {
    std::vector<Container*> out;
    for (auto* collider : OverlappingInteractionColliders()) {
        engine::Object* parent = collider->GetObject().Parent();
        // Entity puts the interaction collider on a child object, so the container is looked for
        // one level up. A collider without a parent, or whose parent has no Container, is passed
        // over.
        if (!parent) continue;
        if (auto* container = parent->GetComponent<Container>()) out.push_back(container);
    }
    return out;
}

void Draggable::OnDrag(engine::PointerEvent& e) {
    if (!isDraggable || !isPointerDown_) return;
    onDragEvent.Raise();
    engine::Handle<engine::Transform> self(&GetTransform());
    // Half of dragDelay is the time of each follow move, 0.3 seconds with the default 0.6.
    tween::Move(self, TargetPoint(e), dragDelay * 0.5f).Ease(tween::OutBack);
    if (!isHover) return;
    for (Container* container : OverlappingContainers()) {
        // Taken before the call, since a hover listener may destroy the container; the action
        // below gets a reference and needs it alive.
        engine::Handle<Container> alive(container);
        if (!container->OnHandlingHoverObject(*this)) continue;
        if (hoverAction_ && alive) hoverAction_->OnDrag(*this, *container);
        onHoverEvent.Raise();
        // Only the first container that accepts the hover counts in one drag event.
        break;
    }
}

void Draggable::OnPointerUp(engine::PointerEvent& e) {
    if (!isDraggable || !isPointerDown_) return;
    isPointerDown_ = false;
    engine::Handle<engine::Transform> self(&GetTransform());
    // Ends the follow move along with any pressing scale or rotation still running on the
    // transform, so the final move below has no rival.
    tween::Kill(self);
    tween::Move(self, TargetPoint(e), dragDelay * 0.5f).Ease(tween::Linear);

    // Events run in a fixed order: containers first, then onPointerUpEvent, then the correct or
    // incorrect event, and the hover action last.
    engine::Handle<Container> taker;
    for (Container* container : OverlappingContainers())
        if (container->OnHandlingObject(*this)) {
            taker = engine::Handle<Container>(container);
            break;
        }
    onPointerUpEvent.Raise();
    if (taker) {
        onCorrectHandledEvent.Raise();
        // The handle is resolved again because a listener of the event just raised may have
        // destroyed the container; the action then gets null.
        if (isHover && hoverAction_) hoverAction_->OnPointerUp(*this, taker.TryGet());
    } else {
        onIncorrectHandledEvent.Raise();
        // The rejection listener has already started the return by now, so a ResetPosition call
        // from the hover action replaces that return.
        if (isHover && hoverAction_) hoverAction_->OnPointerUp(*this, nullptr);
    }
}

// Locks the piece at once, so no press can overwrite the saved values while it travels. Each mode
// must end by setting isDraggable again.
void Draggable::ResetPosition(ObjectResetType resetType, float duration) {
    isDraggable = false;
    engine::Handle<engine::Transform> self(&GetTransform());
    switch (resetType) {
        case ObjectResetType::ShakeAndResetPosition:
            tween::Kill(self);
            // The way home starts only when the shake is over: 0.5 seconds of shaking plus the
            // default 0.5 of moving make about one second.
            tween::PunchRotation(self, {0, 0, kShakeAngle}, kShakeSeconds, kShakeVibrato, kShakeElasticity)
                .Ease(tween::InOutSine)
                .OnComplete([alive = engine::Handle<Draggable>(this), duration] {
                    if (alive) alive->MoveBack(duration);
                });
            break;
        case ObjectResetType::ResetPosition:
            tween::Kill(self);
            MoveBack(duration);
            break;
        // The piece stays where it was dropped and only its layer, scale and rotation are
        // restored. The release move is not killed here and may finish.
        case ObjectResetType::None:
            if (spriteRendererGroup_ && !prevSortingLayer_.empty())
                spriteRendererGroup_->SetSortingLayer(prevSortingLayer_);
            if (shouldScale) tween::Scale(self, initialScale_, scalingDuration).Ease(scalingEase);
            if (shouldRotate) tween::Rotate(self, {0, 0, initialRotation_}, rotationDuration).Ease(rotationEase);
            // Unlocking waits for the scale tween, so a new press does not record a half-restored
            // scale as the initial one.
            utilities::ComponentExtensions::Invoke(
                *this, [this] { isDraggable = true; }, shouldScale ? scalingDuration : 0);
            break;
    }
}

void Draggable::MoveBack(float duration) {
    engine::Handle<engine::Transform> self(&GetTransform());
    // Exactly one tween carries the callback, the longer of move and scale, so EndReturn runs
    // once. A move of 0.3 with a scaling of 0.5 leaves it to the scale, a move of 0.8 to the move,
    // and a tie goes to the scale.
    const bool scaleEndsLast = shouldScale && duration <= scalingDuration;
    // The tweens live with the transform; the piece's component may go first.
    auto endReturn = [alive = engine::Handle<Draggable>(this)] {
        if (alive) alive->EndReturn();
    };
    auto& move = tween::LocalMove(self, initialPos_, duration).Ease(tween::InOutSine);
    if (!scaleEndsLast) move.OnComplete(endReturn);
    if (shouldRotate) tween::Rotate(self, {0, 0, initialRotation_}, rotationDuration).Ease(rotationEase);
    if (shouldScale) {
        auto& scale = tween::Scale(self, initialScale_, scalingDuration).Ease(scalingEase);
        if (scaleEndsLast) scale.OnComplete(endReturn);
    }
}

void Draggable::EndReturn() {
    // The piece keeps the selection layer until it is home. An empty name means that no press has
    // recorded a layer.
    if (spriteRendererGroup_ && !prevSortingLayer_.empty()) spriteRendererGroup_->SetSortingLayer(prevSortingLayer_);
    isDraggable = true;
}

void Draggable::ResetComponent() {
    isDraggable = true;
    dragDelay = 0.6f;
    isHover = false;
    onIncorrectHandle = ObjectResetType::ShakeAndResetPosition;
    resetDuration = 0.5f;
    correctFeedbackClip.reset();
    incorrectFeedbackClip.reset();
    playCorrectFeedbackSound = playIncorrectFeedbackSound = false;
    boundingBox.Reset();
    // TargetPoint and OnPointerDown go by this flag, not by the box handle, so it must be cleared
    // along with it.
    hasBounds_ = false;
    shouldScale = false;
    draggingScale = 1;
    scalingDuration = 0.5f;
    scalingEase = tween::InOutCubic;
    shouldRotate = false;
    rotationAngle = 1;
    rotationDuration = 0.5f;
    rotationEase = tween::InOutCubic;
    // Replacing the lists also drops the sound listeners that Start added, in step with the flags
    // cleared above.
    onPointerDownEvent = {};
    onDragEvent = {};
    onCorrectHandledEvent = {};
    onIncorrectHandledEvent = {};
    onPointerUpEvent = {};
    onHoverEvent = {};
}

}  // namespace BexaBase::GameUtils
