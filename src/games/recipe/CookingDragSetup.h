#pragma once
// One drag step of a recipe: an ingredient onto its target, a glide into place and the next animation state.

#include <memory>
#include <string>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Transform.h"

/// Arms a draggable ingredient and its target with the kit's drag and drop, and holds the recipe while it is held.
class CookingDragSetup : public engine::Component {
public:
    using ResetType = BexaBase::GameUtils::Draggable::ObjectResetType;
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static void Describe(engine::Type<CookingDragSetup>& type);

    void Initialize();
    void PlayAnimation();

    /// Seconds a wrong drop holds the recipe: as long as the kit takes to bring the ingredient back.
    static float ResetPause(ResetType type);
    static constexpr float kGlideSpeed = 10;  // units a second

    engine::Handle<engine::Animator> Animator;
    std::string Tag;
    engine::Handle<engine::Transform> DraggableTransform;
    glm::vec3 LocalPosition{0};
    glm::vec3 LocalEulerAngles{0};
    glm::vec3 LocalScale{1};
    ResetType ResetType_ = ResetType::ShakeAndResetPosition;
    bool DisableDraggableOnComplete = false;
    engine::Handle<engine::Transform> ContainerTransform;
    bool DisableContainerOnComplete = false;
    std::string AnimationStateName;
    Clip PointerDownClip, PointerUpClip, CorrectFeedbackClip, IncorrectFeedbackClip;
    engine::EventList<> PointerDownEvent, PointerUpEvent, CorrectDragEvent, IncorrectDragEvent, AfterResetEvent,
        BeforeAnimationEvent, AfterAnimationEvent;
    int _stateHash = 0;

private:
    engine::Routine SetUpDraggable();
    engine::Routine SetUpContainer();
    engine::Routine PauseRecipe();
    engine::Routine ResumeAfterReset(float delay);
    engine::Routine AnimationRoutine();
    void GlideIntoPlace();
    static void Play(const Clip& clip);
};
