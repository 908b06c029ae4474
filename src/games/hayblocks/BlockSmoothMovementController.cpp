/*
 * Answers a block's tapped, dragged and placed events with animator states, and the placed one
 * also with a squash and spring of its scale. `Awake` connects the listeners after the base
 * `Awake` has stored `InitScale`, the scale from which the squash is reckoned and to which it
 * returns.
 */
#include "games/hayblocks/BlockSmoothMovementController.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"
#include "utilities/AnimatorExtensions.h"

namespace HayBlocks {

void BlockSmoothMovementController::Describe(engine::Type<BlockSmoothMovementController>& type) {
    type.Base<BlockMovementController>()
        .Field("tweenScale", &BlockSmoothMovementController::tweenScale)
        .Operation("PlayTapAnim", &BlockSmoothMovementController::PlayTapAnim)
        .Operation("PlayDragAnim", &BlockSmoothMovementController::PlayDragAnim)
        .Operation("PlayPlacedAnim", &BlockSmoothMovementController::PlayPlacedAnim);
}

void BlockSmoothMovementController::Awake() {
    BlockMovementController::Awake();
    _animator = GetObject().GetComponent<engine::Animator>();
    // The listeners hold a handle instead of `this`, so a call after the block is gone does
    // nothing.
    const engine::Handle<BlockSmoothMovementController> self(this);
    onBlockTapped.AddListener([self] {
        if (self) self->PlayTapAnim();
    });
    onBlockDragged.AddListener([self] {
        if (self) self->PlayDragAnim();
    });
    onBlockPlaced.AddListener([self] {
        if (self) self->PlayPlacedAnim();
    });
}

void BlockSmoothMovementController::PlayAnim(const std::string& state) {
    // Drag events come many times in one carry; without this test each would start the state
    // afresh.
    if (!_animator || utilities::AnimatorExtensions::IsPlaying(*_animator, state)) return;
    _animator->Play(state);
    platform::Log("{} plays {}", GetObject().Name(), state);
}

void BlockSmoothMovementController::PlayPlacedAnim() {
    PlayAnim("Anim_03");
    PlayPlacedTween();
}

void BlockSmoothMovementController::PlayPlacedTween() {
    const tween::TransformRef t(GetTransform());
    // Ends a tween still running from an earlier landing, so that two do not pull at the scale
    // together.
    tween::Kill(t);
    // From scale 1, 1, 1 the default change gives 1.5, 0.5, 1: wider and flatter, with z left
    // alone.
    const glm::vec3 squashed{InitScale.x + tweenScale.x, InitScale.y + tweenScale.y, InitScale.z};
    tween::NewSequence(&GetTransform())
        .Append(tween::Scale(t, squashed, kSquashSeconds).Ease(tween::InFlash))
        .Append(tween::Scale(t, InitScale, kSpringSeconds).Ease(tween::OutBack));
}

}  // namespace HayBlocks
