/*
 * Runs one drag step of a recipe: an ingredient is dropped on a container, then an animation state
 * plays. Initialize prepares both objects in separate routines and hangs this step's listeners on
 * them. Pressing the ingredient rewinds and stops the Animator; a wrong drop starts it again after
 * a pause, while a correct drop glides the ingredient into place and then plays the state. The
 * Animator is thus shared by all the routines, and whichever way the drop goes must switch it back
 * on.
 */
#include "games/recipe/CookingDragSetup.h"

#include <glm/gtc/quaternion.hpp>

#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

using BexaBase::GameUtils::Container;
using BexaBase::GameUtils::Draggable;
using Quibbo::Modules::AudioHandler::AudioHandler;

void CookingDragSetup::Describe(engine::Type<CookingDragSetup>& type) {
    type.Field("Animator", &CookingDragSetup::Animator)
        .Field("Tag", &CookingDragSetup::Tag)
        .Field("DraggableTransform", &CookingDragSetup::DraggableTransform)
        .Field("LocalPosition", &CookingDragSetup::LocalPosition)
        .Field("LocalEulerAngles", &CookingDragSetup::LocalEulerAngles)
        .Field("LocalScale", &CookingDragSetup::LocalScale)
        .Field("ResetType", &CookingDragSetup::ResetType_)
        .Field("DisableDraggableOnComplete", &CookingDragSetup::DisableDraggableOnComplete)
        .Field("ContainerTransform", &CookingDragSetup::ContainerTransform)
        .Field("DisableContainerOnComplete", &CookingDragSetup::DisableContainerOnComplete)
        .Field("AnimationStateName", &CookingDragSetup::AnimationStateName)
        .Field("PointerDownClip", &CookingDragSetup::PointerDownClip)
        .Field("PointerUpClip", &CookingDragSetup::PointerUpClip)
        .Field("CorrectFeedbackClip", &CookingDragSetup::CorrectFeedbackClip)
        .Field("IncorrectFeedbackClip", &CookingDragSetup::IncorrectFeedbackClip)
        .Field("PointerDownEvent", &CookingDragSetup::PointerDownEvent)
        .Field("PointerUpEvent", &CookingDragSetup::PointerUpEvent)
        .Field("CorrectDragEvent", &CookingDragSetup::CorrectDragEvent)
        .Field("IncorrectDragEvent", &CookingDragSetup::IncorrectDragEvent)
        .Field("AfterResetEvent", &CookingDragSetup::AfterResetEvent)
        .Field("BeforeAnimationEvent", &CookingDragSetup::BeforeAnimationEvent)
        .Field("AfterAnimationEvent", &CookingDragSetup::AfterAnimationEvent)
        .Operation("Initialize", &CookingDragSetup::Initialize)
        .Operation("PlayAnimation", &CookingDragSetup::PlayAnimation);
}

// Seconds the recipe waits after a wrong drop before it resumes, chosen by how the ingredient
// returns: 0.5 for a plain return, 1 with a shake, 0 for none.
float CookingDragSetup::ResetPause(ResetType type) {
    switch (type) {
        case ResetType::ResetPosition:
            return 0.5f;
        case ResetType::ShakeAndResetPosition:
            return 1.f;
        case ResetType::None:
            return 0.f;
    }
    return 0.f;
}

// Stays silent when no clip is set or there is no audio handler, so callers need not check either.
void CookingDragSetup::Play(const Clip& clip) {
    if (!clip) return;
    if (auto audio = AudioHandler::Instance()) audio->PlaySound(clip);
}

// The hash is taken once here, and AnimationRoutine waits for it. A later change of
// AnimationStateName needs another Initialize, or the state played and the state awaited would
// differ.
void CookingDragSetup::Initialize() {
    _stateHash = engine::Animator::StringToHash(AnimationStateName);
    StartRoutine(SetUpDraggable());
    StartRoutine(SetUpContainer());
}

void CookingDragSetup::PlayAnimation() { StartRoutine(AnimationRoutine()); }

namespace {
// Tells the caller through existed whether the component was already there, since only then does
// it need resetting before use.
template <class T>
T& GetOrAdd(engine::Object& object, bool& existed) {
    if (auto* t = object.GetComponent<T>()) {
        existed = true;
        return *t;
    }
    existed = false;
    return object.AddComponent<T>();
}

// An existing 2D collider of any shape is kept; the box is only added when there is none.
void EnsureCollider(engine::Object& object) {
    if (!object.GetComponent<engine::physics2d::Collider2D>()) object.AddComponent<engine::physics2d::BoxCollider2D>();
}
}  // namespace

// DraggableTransform must be set, as it is used without a check. Any reset comes before the
// listeners are added, because it would drop them too.
engine::Routine CookingDragSetup::SetUpDraggable() {
    engine::Object& object = DraggableTransform->GetObject();
    EnsureCollider(object);
    bool existed = false;
    Draggable& piece = GetOrAdd<Draggable>(object, existed);
    const engine::Handle<Draggable> draggable(piece);
    if (existed) {
        piece.ResetComponent();
        // Resetting drops the kit's own return after a wrong drop; without it the ingredient would stay where it
        // fell while the recipe went on. It goes first, as the kit's own listener would.
        piece.onIncorrectHandledEvent.AddListener([draggable] {
            if (draggable) draggable->ResetPosition(draggable->onIncorrectHandle, draggable->resetDuration);
        });
    }
    // The wait also ends when the draggable is gone, or the routine would wait for its collider
    // for ever; the check after it tells the two cases apart.
    const engine::Wait ready = engine::Until([draggable] { return !draggable || draggable->GetInteractionCollider(); });
    co_await ready;
    if (!draggable) co_return;
    draggable->SetColliderActive(true);
    draggable->tagToCompare = Tag;
    draggable->onIncorrectHandle = ResetType_;
    draggable->isDraggable = true;
    // The listeners are held by the draggable, which may outlive this component, so they capture a
    // handle and test it instead of using this directly.
    const engine::Handle<CookingDragSetup> self(this);
    draggable->onPointerDownEvent.AddListener([self] {
        if (!self) return;
        Play(self->PointerDownClip);
        self->PointerDownEvent.Raise();
        self->StartRoutine(self->PauseRecipe());
    });
    draggable->onPointerUpEvent.AddListener([self] {
        if (!self) return;
        Play(self->PointerUpClip);
        self->PointerUpEvent.Raise();
    });
    // CorrectDragEvent goes out before the ingredient is locked and before the glide starts, so
    // its listeners see it where it was dropped.
    draggable->onCorrectHandledEvent.AddListener([self, draggable] {
        if (!self) return;
        Play(self->CorrectFeedbackClip);
        self->CorrectDragEvent.Raise();
        if (self->DisableDraggableOnComplete && draggable) {
            draggable->isDraggable = false;
            draggable->SetColliderActive(false);
        }
        self->GlideIntoPlace();
    });
    draggable->onIncorrectHandledEvent.AddListener([self] {
        if (!self) return;
        Play(self->IncorrectFeedbackClip);
        self->IncorrectDragEvent.Raise();
        self->StartRoutine(self->ResumeAfterReset(ResetPause(self->ResetType_)));
    });
}

// Mirrors the draggable's set-up with the same Tag. ContainerTransform must be set.
engine::Routine CookingDragSetup::SetUpContainer() {
    engine::Object& object = ContainerTransform->GetObject();
    EnsureCollider(object);
    bool existed = false;
    Container& target = GetOrAdd<Container>(object, existed);
    if (existed) target.ResetComponent();
    const engine::Handle<Container> container(target);
    const engine::Wait ready = engine::Until([container] { return !container || container->GetInteractionCollider(); });
    co_await ready;
    if (!container) co_return;
    container->SetColliderActive(true);
    container->tagToCompare = Tag;
    container->acceptObjects = true;
    const engine::Handle<CookingDragSetup> self(this);
    container->onHandleInteraction.AddListener([self, container](engine::Handle<engine::Transform>) {
        // Without DisableContainerOnComplete the container stays open and can take further
        // objects.
        if (!self || !container || !self->DisableContainerOnComplete) return;
        container->acceptObjects = false;
        container->SetColliderActive(false);
    });
}

engine::Routine CookingDragSetup::PauseRecipe() {
    if (!Animator) co_return;
    // The recipe stands at the start of its current state while the ingredient is held.
    Animator->Play(Animator->GetCurrentState(0).name, 0, 0);
    // The rewound state gets a frame to take effect before the Animator is switched off. The
    // handle is tested again because the Animator may have gone in the meantime.
    co_await engine::NextFrame();
    if (Animator) Animator->SetEnabled(false);
}

// Undoes PauseRecipe after a wrong drop. AfterResetEvent is raised even when there is no Animator.
engine::Routine CookingDragSetup::ResumeAfterReset(float delay) {
    co_await engine::Seconds(delay);
    if (Animator) Animator->SetEnabled(true);
    AfterResetEvent.Raise();
}

void CookingDragSetup::GlideIntoPlace() {
    const engine::Handle<engine::Transform> piece = DraggableTransform;
    if (!piece) return;
    // The kit's release tween can outlast a short glide and pull the ingredient back to the release point.
    tween::Kill(piece);
    const glm::vec3 from = piece->LocalPosition();
    // Only the distance in x and y sets the time, so a difference in depth does not slow the
    // glide: an offset of (3, 4, 10) counts as 5 units. Move, turn and scale share this duration
    // and finish together.
    const float duration = glm::length(glm::vec2(LocalPosition - from)) / kGlideSpeed;
    auto& sequence = tween::NewSequence(&*piece);
    // Held until the tweens and the completion callback are all in place, then started by Play
    // below.
    sequence.Pause();
    sequence.Join(tween::LocalMove(piece, LocalPosition, duration));
    sequence.Join(tween::LocalRotate(piece, LocalEulerAngles, duration));
    sequence.Join(tween::Scale(piece, LocalScale, duration));
    const engine::Handle<CookingDragSetup> self(this);
    sequence.OnComplete([self, piece] {
        if (!self || !piece) return;
        if (auto* group = piece->GetObject().GetComponent<BexaBase::GameUtils::SpriteRendererGroup>())
            group->SetSortingLayer("Default");
        self->StartRoutine(self->AnimationRoutine());
    });
    sequence.Play();
}

// Listeners of BeforeAnimationEvent are called even without an Animator, but AfterAnimationEvent
// is then never reached.
engine::Routine CookingDragSetup::AnimationRoutine() {
    BeforeAnimationEvent.Raise();
    if (!Animator) co_return;
    // PauseRecipe left the Animator off when the ingredient was picked up, and it has to run for
    // the state to be entered.
    Animator->SetEnabled(true);
    Animator->Play(AnimationStateName);
    const engine::Handle<engine::Animator> animator = Animator;
    const int hash = _stateHash;
    // The length read below must belong to the new state, so the routine first waits until layer 0
    // reports it; until then it could still be the previous state's length.
    const engine::Wait entered =
        engine::Until([animator, hash] { return !animator || animator->GetCurrentState(0).shortNameHash == hash; });
    co_await entered;
    if (!animator) co_return;
    // Counts the state's full length from the moment it is seen to be entered: for a state of 2
    // seconds, AfterAnimationEvent follows about 2 seconds later.
    co_await engine::Seconds(animator->GetCurrentState(0).length);
    AfterAnimationEvent.Raise();
}
