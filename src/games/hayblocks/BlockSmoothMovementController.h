#pragma once
// A hay block that plays its animator's states as it is tapped, carried and placed, and squashes as it lands.

#include <glm/glm.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "games/hayblocks/BlockMovementController.h"

namespace HayBlocks {

/// The base block with an animator state for each touch and a squash and spring at the landing.
class BlockSmoothMovementController : public BlockMovementController {
public:
    static void Describe(engine::Type<BlockSmoothMovementController>& type);

    void PlayTapAnim() { PlayAnim("Anim_01"); }
    void PlayDragAnim() { PlayAnim("Anim_02"); }
    void PlayPlacedAnim();
    /// Plays the state on layer 0 unless it plays already; nothing without an animator.
    void PlayAnim(const std::string& state);
    void PlayPlacedTween();

    static constexpr float kSquashSeconds = 0.1f, kSpringSeconds = 0.2f;

    /// The change of scale at the landing.
    glm::vec3 tweenScale{0.5f, -0.5f, 1};

protected:
    void Awake() override;

private:
    engine::Handle<engine::Animator> _animator;
};

}  // namespace HayBlocks
