#pragma once
// How the shop's spreading games measure progress: invisible 2D colliders seeded over the area to cover, each one
// taken away under the finger, the bar following the share taken.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace Tobrel {

/// The progress colliders of one spreading game and the bar that shows how many are gone.
struct SpreadProgress {
    /// The 2D collider of every direct child of `parent`, in child order; a child without one leaves an empty entry,
    /// which is never taken, so such a game never completes.
    void Fill(const engine::Object* parent);
    /// 1 − remaining / count at the start; 0 for a game that started with none.
    float Share() const;
    /// Poses the bar's filling state at the share taken; the bar moves only by this.
    void ShowOn(engine::Animator* bar, const std::string& state) const;
    /// Tests the world point; when the collider found there is one of ours, takes it away (its object goes at the
    /// end of the frame) and returns true.
    bool TakeAt(glm::vec2 point);
    bool Done() const { return colliders.empty(); }

    std::vector<engine::Handle<engine::physics2d::Collider2D>> colliders;
    float count = 0;
};

}  // namespace Tobrel
