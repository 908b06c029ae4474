#pragma once
// The dancer: a tapped card's move takes the second clip's place in its animator and starts with "MakeMove".

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace TapOnAnimation {

/// On the dancing character. Every change lays one override over the controller the animator started with, so a
/// hundred taps still leave a single layer over it.
class ChangeAnimationClip : public engine::Component {
public:
    static void Describe(engine::Type<ChangeAnimationClip>& type);

    static constexpr const char* kMoveTrigger = "MakeMove";
    static constexpr size_t kMoveSlot = 1;  // the base controller's second clip is the move

    /// The scene's dancer, or null.
    static ChangeAnimationClip* Instance();

    void ChangeClip(std::shared_ptr<const engine::Clip> clip);

    engine::Handle<engine::Animator> animator;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AnimationRoutine(std::shared_ptr<const engine::Clip> clip);

    std::shared_ptr<const engine::Controller> base_;
};

}  // namespace TapOnAnimation
