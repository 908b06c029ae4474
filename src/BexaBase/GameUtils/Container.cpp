/*
 * Receives dropped pieces whose tag matches, stores them under a parent and moves, scales, rotates
 * and layers them as configured. It also tracks one hovering piece: OnHandlingHoverObject starts
 * the hover, Update keeps it up while the colliders overlap, and a drop or a lost overlap ends it.
 * The container's own collider in hoverCollider_ marks the resting state, so Awake must set it
 * before any hover is handled.
 */
#include "BexaBase/GameUtils/Container.h"

#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "utilities/Collider2DExtension.h"

namespace BexaBase::GameUtils {

void Container::Describe(engine::Type<Container>& type) {
    type.Base<Entity>()
        .Field("acceptObjects", &Container::acceptObjects)
        .Field("setSortingLayer", &Container::setSortingLayer)
        .Field("sortingLayer", &Container::sortingLayer)
        .Field("storageParent", &Container::storageParent)
        .Field("onHandleInteraction", &Container::onHandleInteraction)
        .Field("onHandleTweenCompletion", &Container::onHandleTweenCompletion)
        .Field("OnHoverEnterEvent", &Container::OnHoverEnterEvent)
        .Field("OnHoverStayEvent", &Container::OnHoverStayEvent)
        .Field("OnHoverExitEvent", &Container::OnHoverExitEvent)
        .Field("OnHoverInteractionEvent", &Container::OnHoverInteractionEvent)
        .Field("setPositionOnHandle", &Container::setPositionOnHandle)
        .Field("useFixedPositions", &Container::useFixedPositions)
        .Field("fixedPositions", &Container::fixedPositions)
        .Field("minStoragePosition", &Container::minStoragePosition)
        .Field("maxStoragePosition", &Container::maxStoragePosition)
        .Field("animate", &Container::animate)
        .Field("animationType", &Container::animationType)
        .Field("animDuration", &Container::animDuration)
        .Field("jumpHeight", &Container::jumpHeight)
        .Field("setScaleOnHandle", &Container::setScaleOnHandle)
        .Field("childLocalScale", &Container::childLocalScale)
        .Field("scalingDuration", &Container::scalingDuration)
        .Field("setRotationOnHandle", &Container::setRotationOnHandle)
        .Field("childLocalRotation", &Container::childLocalRotation)
        .Field("rotationDuration", &Container::rotationDuration)
        .Operation("SetAcceptObjects", &Container::SetAcceptObjects)
        .Operation("ResetComponent", &Container::ResetComponent);
}

void Container::Awake() {
    // The base runs first, and the interaction collider is read after it.
    Entity::Awake();
    selfCollider_ = interactionCollider_;
    hoverCollider_ = selfCollider_;
}

bool Container::Accepts(const Draggable& draggable) const {
    return acceptObjects && draggable.tagToCompare == tagToCompare;
}

void Container::EndHover() { hoverCollider_ = selfCollider_; }

// With three fixed positions, the fourth piece goes back to the first slot. An empty list falls
// through to the random box, which also avoids a modulo by zero. The counter advances in both
// modes.
glm::vec3 Container::NextSlot() {
    glm::vec3 slot;
    if (useFixedPositions && !fixedPositions.empty()) {
        slot = fixedPositions[size_t(positionIndex_) % fixedPositions.size()];
    } else {
        auto& random = engine::Random::Instance();
        slot = {random.Range(minStoragePosition.x, maxStoragePosition.x),
                random.Range(minStoragePosition.y, maxStoragePosition.y),
                random.Range(minStoragePosition.z, maxStoragePosition.z)};
    }
    ++positionIndex_;
    return slot;
}

// Returns false, with nothing changed, for a piece that is not accepted. Otherwise the piece is
// placed, scaled, rotated and layered by the settings, and the interaction event is raised before
// any animation has finished.
bool Container::OnHandlingObject(Draggable& draggable) {
    if (!Accepts(draggable)) return false;
    // The hover is closed here, so Update does not raise a second exit for a piece already
    // dropped.
    if (IsHovered()) {
        OnHoverExitEvent.Raise();
        EndHover();
    }
    // The tween callbacks run after this call has returned, when the piece or the container may be
    // gone, so they hold handles and test them.
    engine::Handle<engine::Transform> piece(&draggable.GetTransform());
    engine::Handle<Draggable> pieceDraggable(&draggable);
    engine::Handle<Container> self(this);
    if (storageParent) {
        // Slots are local positions, so the parent must be set before the piece is moved.
        piece->SetParent(storageParent.TryGet(), true);
        if (setPositionOnHandle) {
            // An earlier tween would pull the piece away from its new slot. This comes before the
            // scale and rotation tweens below, so they are not ended with it.
            tween::Kill(piece);
            const glm::vec3 slot = NextSlot();
            if (!animate) {
                // A direct placement does not raise onHandleTweenCompletion; only the animated
                // paths do.
                piece->SetLocalPosition(slot);
            } else if (animationType == AnimationType::Linear) {
                auto& sequence = tween::NewSequence(piece.TryGet());
                sequence.Append(tween::LocalMove(piece, slot, animDuration));
                // On a linear move the layer changes on arrival, so the piece keeps its old layer
                // on the way.
                sequence.AppendCallback([self, pieceDraggable] {
                    if (!self) return;
                    if (pieceDraggable) self->SetSortingLayer(*pieceDraggable);
                    self->onHandleTweenCompletion.Raise();
                });
            } else if (animationType == AnimationType::Jump) {
                auto& sequence = tween::NewSequence(piece.TryGet());
                sequence.AppendInterval(animDuration * 0.5f);
                sequence.AppendCallback([self, pieceDraggable] {
                    if (self && pieceDraggable) self->SetSortingLayer(*pieceDraggable);
                });
                // With an animDuration of 0.5, the layer changes at 0.25 seconds and the jump then
                // runs from 0.25 to 0.75, so this path takes one and a half times the set
                // duration.
                sequence.Insert(animDuration * 0.5f, tween::LocalJump(piece, slot, jumpHeight, 1, animDuration));
                sequence.AppendCallback([self, piece, slot] {
                    // The slot is set once more after the jump, so the piece rests exactly on it.
                    if (piece) piece->SetLocalPosition(slot);
                    if (self) self->onHandleTweenCompletion.Raise();
                });
            }
        }
    }
    if (setScaleOnHandle) tween::Scale(piece, childLocalScale, scalingDuration);
    if (setRotationOnHandle) tween::LocalRotate(piece, childLocalRotation, rotationDuration);
    // Animated pieces are left to the callbacks above, which change the layer at their own moment.
    if (setSortingLayer && !animate) SetSortingLayer(draggable);
    onHandleInteraction.Raise(piece);
    return true;
}

bool Container::OnHandlingHoverObject(Draggable& draggable) {
    if (!Accepts(draggable)) return false;
    // A second accepted piece does not take over the hover: the first collider stays tracked, and
    // the enter event is raised once.
    if (IsHovered()) return true;
    hoverCollider_ = engine::Handle<engine::physics2d::Collider2D>(draggable.GetInteractionCollider());
    OnHoverEnterEvent.Raise();
    return true;
}

void Container::Update() {
    if (!IsHovered()) return;
    // A piece destroyed while hovering leaves an empty handle, which ends the hover just as a lost
    // overlap does.
    if (hoverCollider_ && selfCollider_ &&
        utilities::Collider2DExtension::IsOverlapping(*selfCollider_, *hoverCollider_)) {
        OnHoverStayEvent.Raise();
    } else {
        OnHoverExitEvent.Raise();
        EndHover();
    }
}

void Container::SetSortingLayer(Draggable& piece) {
    if (!setSortingLayer) return;
    // A piece without a renderer group keeps its layer.
    if (auto* group = piece.GetSpriteRendererGroup()) group->SetSortingLayer(sortingLayer);
}

// Puts the settings back to plain storage: everything accepted by tag, no animation, scaling,
// rotation or layer change. The hover state and the slot counter are not touched, so fixed
// positions set afterwards continue from the current count.
void Container::ResetComponent() {
    acceptObjects = true;
    setSortingLayer = false;
    sortingLayer.clear();
    storageParent.Reset();
    // Assigning an empty list drops the listeners added in code as well as those set in the scene.
    onHandleInteraction = {};
    onHandleTweenCompletion = {};
    OnHoverEnterEvent = {};
    OnHoverStayEvent = {};
    OnHoverExitEvent = {};
    OnHoverInteractionEvent = {};
    setPositionOnHandle = true;
    useFixedPositions = false;
    fixedPositions.clear();
    minStoragePosition = maxStoragePosition = glm::vec3(0);
    animate = false;
    animationType = AnimationType::Linear;
    animDuration = 0.5f;
    jumpHeight = 1;
    setScaleOnHandle = false;
    childLocalScale = 0;
    scalingDuration = 0.5f;
    setRotationOnHandle = false;
    childLocalRotation = glm::vec3(0);
    rotationDuration = 0.5f;
}

}  // namespace BexaBase::GameUtils
