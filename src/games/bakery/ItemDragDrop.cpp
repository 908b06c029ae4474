/*
 * Drives one ingredient through its stages with tweens, listeners and handles. Awake hides the
 * animated object, Initialize brings it in, and the end of that entry wires the drag listeners and
 * raises _onEnter. A grab stops the idle hop, a wrong drop starts it again, and a correct drop
 * glides the ingredient to _moveToPosition and plays the pouring state. An event in that
 * animation, or a direct call, then leads to ExitItem. Callbacks hold a handle to this component
 * and do nothing once it is gone.
 */
#include "games/bakery/ItemDragDrop.h"

#include <cmath>
#include <stdexcept>

#include "BexaBase/GameUtils/AnimationEventEntry.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/scene/Object.h"
#include "utilities/ComponentExtensions.h"

namespace Bakery {

using BexaBase::GameUtils::Draggable;

// Lists the settings and the three operations by name. Run-time state such as _isIdlePlaying and
// _animatorTransform is left out, since the code below fills it in.
void ItemDragDrop::Describe(engine::Type<ItemDragDrop>& type) {
    type.Field("_animator", &ItemDragDrop::_animator)
        .Field("_entryType", &ItemDragDrop::_entryType)
        .Field("_entryDirection", &ItemDragDrop::_entryDirection)
        .Field("_enterDelay", &ItemDragDrop::_enterDelay)
        .Field("_enterSound", &ItemDragDrop::_enterSound)
        .Field("_onEnter", &ItemDragDrop::_onEnter)
        .Field("_idleJumpSound", &ItemDragDrop::_idleJumpSound)
        .Field("_idleShakeSound", &ItemDragDrop::_idleShakeSound)
        .Field("_rotationTransform", &ItemDragDrop::_rotationTransform)
        .Field("_correctStateName", &ItemDragDrop::_correctStateName)
        .Field("_moveToPosition", &ItemDragDrop::_moveToPosition)
        .Field("_beforeMoving", &ItemDragDrop::_beforeMoving)
        .Field("_afterMoving", &ItemDragDrop::_afterMoving)
        .Field("_resetPositionEventId", &ItemDragDrop::_resetPositionEventId)
        .Field("_exitType", &ItemDragDrop::_exitType)
        .Field("_exitDirection", &ItemDragDrop::_exitDirection)
        .Field("_exitDelay", &ItemDragDrop::_exitDelay)
        .Field("_exitSound", &ItemDragDrop::_exitSound)
        .Field("_onExit", &ItemDragDrop::_onExit)
        .Operation("Initialize", &ItemDragDrop::Initialize)
        .Operation("PlayIdleAnimation", &ItemDragDrop::PlayIdleAnimation)
        .Operation("ExitItem", &ItemDragDrop::ExitItem);
}

engine::Object* ItemDragDrop::AnimatedObject() const {
    if (_animator) return &_animator->GetObject();
    const auto& children = GetTransform().ChildObjects();
    return children.empty() ? nullptr : children.front();
}

Draggable* ItemDragDrop::ItemDraggable() const {
    engine::Object* animated = AnimatedObject();
    return animated ? animated->GetComponent<Draggable>() : nullptr;
}

// Silent when the clip is null or there is no audio handler, so sounds are optional.
void ItemDragDrop::Play(const Clip& clip) {
    if (!clip) return;
    if (auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance()) audio->PlaySound(clip);
}

void ItemDragDrop::Awake() {
    engine::Object* animated = AnimatedObject();
    if (!animated) throw std::logic_error("a bakery ingredient needs its animated object as the first child");
    animated->SetActive(false);
    // Kept off so that the animator does not drive the transform while tweens and dragging move
    // it; StartPouring turns it on.
    if (_animator) _animator->SetEnabled(false);
    _animatorTransform = &animated->GetTransform();
    // Without a separate rotation transform the animated object does both jobs, and MoveChildren
    // then has nothing to do because both ends are the same.
    if (!_rotationTransform) _rotationTransform = _animatorTransform;
    if (_rotationTransform != _animatorTransform) {
        _isRotationChildOfAnimator = _rotationTransform->IsChildOf(*_animatorTransform);
        // Remembered so that a grab in the middle of a wiggle can put the tilt back.
        _rotationTransformEulerAngles = _rotationTransform->LocalEuler();
    }
}

void ItemDragDrop::Initialize() {
    engine::Object* animated = AnimatedObject();
    if (!animated) return;
    animated->SetActive(true);
    // Not to be picked up in flight: a drop before the set-up below would be taken by the bowl and never poured.
    if (Draggable* draggable = ItemDraggable()) draggable->isDraggable = false;
    // Set by Awake, which must have run before this.
    engine::Transform& t = *_animatorTransform;
    const engine::Handle<ItemDragDrop> self(this);
    tween::Tween* entry = nullptr;
    if (_entryType == EntryExitAnimationType::Move) {
        // Read before the object is moved away, because this is where the entry tween has to end.
        const glm::vec3 rest = t.LocalPosition();
        glm::vec3 from = rest;
        float offset = 0;
        switch (_entryDirection) {
            case Direction::Left:
                // The assignment also keeps the distance for the duration below. From a rest at x
                // = 0, Left starts at -25.6 and takes 25.6 / 25.6 = 1 second; Top or Bottom takes
                // 11.52 / 25.6 = 0.45 seconds.
                from.x -= (offset = kHorizontalOffset);
                break;
            case Direction::Right:
                from.x += (offset = kHorizontalOffset);
                break;
            case Direction::Top:
                from.y += (offset = kVerticalOffset);
                break;
            case Direction::Bottom:
                from.y -= (offset = kVerticalOffset);
                break;
            default:
                throw std::invalid_argument("unknown entry direction");
        }
        // Off screen during the delay too.
        t.SetLocalPosition(from);
        entry = &tween::LocalMove(_animatorTransform, rest, offset / kTravelSpeed);
    } else if (_entryType == EntryExitAnimationType::Scale) {
        // The full size is saved before shrinking to zero, as the tween needs it for its target.
        const glm::vec3 size = t.LocalScale();
        t.SetLocalScale(glm::vec3(0));
        entry = &tween::Scale(_animatorTransform, size, kScaleSeconds).Ease(tween::OutBack);
    } else {
        throw std::invalid_argument("unknown entry animation");
    }
    entry->Delay(_enterDelay)
        .OnStart([self] {
            if (self) Play(self->_enterSound);
        })
        .OnComplete([self] {
            if (!self) return;
            // Dragging is unlocked before _onEnter is raised, so a listener that locks the item
            // again has the last word.
            self->SetUpDragging();
            self->_onEnter.Raise();
        });
}

// Adds new listeners at every call, so it belongs at the end of the entry and not in code that
// repeats.
void ItemDragDrop::SetUpDragging() {
    Draggable* draggable = ItemDraggable();
    if (!draggable) return;
    draggable->isDraggable = true;
    // The kit itself brings the ingredient back to where the drag began after a wrong drop.
    draggable->onIncorrectHandle = Draggable::ObjectResetType::ResetPosition;
    const engine::Handle<ItemDragDrop> self(this);
    draggable->onPointerDownEvent.AddListener([self] {
        if (self) self->OnGrab();
    });
    draggable->onIncorrectHandledEvent.AddListener([self] {
        if (self) self->OnWrongDrop();
    });
    draggable->onCorrectHandledEvent.AddListener([self] {
        if (self) self->OnCorrectDrop();
    });
}

void ItemDragDrop::MoveChildren(engine::Transform& from, engine::Transform& to) {
    if (&from == &to) return;
    const auto children = from.ChildObjects();  // a copy: re-parenting edits the list
    for (engine::Object* child : children) {
        engine::Transform& c = child->GetTransform();
        if (&c == &to || to.IsChildOf(c)) continue;  // never under itself
        c.SetParent(&to, false);
    }
}

// Ends the idle hop but leaves _isIdlePlaying true. OnWrongDrop reads that flag to know that this
// item was hopping and should start again.
void ItemDragDrop::OnGrab() {
    if (!_isIdlePlaying) return;
    if (_idleSequence) _idleSequence->Kill();
    // PlayIdleAnimation returns early while this handle is set, so it is cleared to let the hop be
    // built again.
    _idleSequence = nullptr;
    // A rotation transform outside the animated object would not follow the finger, so its
    // children are carried by the animated object during the drag. OnWrongDrop hands them back.
    if (!_isRotationChildOfAnimator) MoveChildren(*_rotationTransform, *_animatorTransform);
    // The hop may have been cut off in the air or mid-wiggle, so height and tilt are put back to
    // rest.
    _animatorTransform->SetLocalPosition(glm::vec3(0));
    _rotationTransform->SetLocalEuler(_rotationTransformEulerAngles);
}

void ItemDragDrop::OnWrongDrop() {
    if (!_isIdlePlaying) return;
    tween::LocalMove(_animatorTransform, glm::vec3(0), kReturnSeconds);
    const engine::Handle<ItemDragDrop> self(this);
    // Waits as long as the return tween takes. The hop moves by relative steps, so it has to begin
    // from the rest position.
    utilities::ComponentExtensions::Invoke(
        *this,
        [self] {
            if (self) self->PlayIdleAnimation();
        },
        kReturnSeconds);
    if (!_isRotationChildOfAnimator) MoveChildren(*_animatorTransform, *_rotationTransform);
}

void ItemDragDrop::OnCorrectDrop() {
    // Set first, so that from here on PlayNextIdle and EnableDraggables pass over this item.
    isComplete_ = true;
    if (Draggable* draggable = ItemDraggable()) draggable->isDraggable = false;
    // The kit's release tween would outlast a short glide and pull the ingredient back towards the finger.
    tween::Kill(_animatorTransform);
    const engine::Handle<ItemDragDrop> self(this);
    tween::LocalMove(_animatorTransform, _moveToPosition, kGlideSeconds)
        .OnStart([self] {
            if (self) self->_beforeMoving.Raise();
        })
        .OnComplete([self] {
            if (self) self->StartPouring();
        });
}

void ItemDragDrop::StartPouring() {
    // Raised even when there is no animator to play the pour.
    _afterMoving.Raise();
    if (!_animator) return;
    _animator->SetEnabled(true);
    _animator->Play(_correctStateName);
    // With no event id nothing is hooked up here, and leaving depends on a call to ExitItem from
    // elsewhere.
    if (_resetPositionEventId.empty()) return;
    auto* entry = _animator->GetObject().GetComponent<BexaBase::GameUtils::AnimationEventEntry>();
    if (!entry) return;
    if (auto* list = entry->GetEventById(_resetPositionEventId)) {
        const engine::Handle<ItemDragDrop> self(this);
        list->AddListener([self] {
            if (self) self->ExitItem();
        });
    }
}

void ItemDragDrop::PlayIdleAnimation() {
    // A second call while the hop runs changes nothing.
    if (_idleSequence) return;
    const engine::Handle<ItemDragDrop> self(this);
    auto& sequence = tween::NewSequence(this);
    sequence.Pause();  // built whole before it runs
    sequence.AppendCallback([self] {
        if (self) Play(self->_idleJumpSound);
    });
    // One round lasts 2 seconds: 0.5 up, 1 of wiggling and 0.5 down. The steps of +1 and -1 cancel
    // out, so the item does not drift as the rounds repeat.
    sequence.Append(tween::LocalMoveY(_animatorTransform, kHopHeight, kHopSeconds).Relative().Ease(tween::OutQuart));
    sequence.AppendCallback([self] {
        if (self) Play(self->_idleShakeSound);
    });
    sequence.Append(tween::ShakeRotation(_rotationTransform, kWiggleDegrees, kWiggleSeconds, kWiggleVibrato));
    sequence.Append(tween::LocalMoveY(_animatorTransform, -kHopHeight, kHopSeconds).Relative().Ease(tween::InQuart));
    // Repeats without end until OnGrab kills it.
    sequence.Loops(-1);
    sequence.Play();
    _idleSequence = &sequence;
    _isIdlePlaying = true;
}

void ItemDragDrop::ExitItem() {
    const engine::Handle<ItemDragDrop> self(this);
    utilities::ComponentExtensions::Invoke(
        *this,
        [self] {
            if (!self) return;
            auto& s = *self;
            tween::Tween* exit = nullptr;
            if (s._exitType == EntryExitAnimationType::Move) {
                // A relative step from the pouring pose to the screen edge. With _moveToPosition.x
                // at 3, Right gives 25.6 - 3 = 22.6, which ends at x = 25.6.
                glm::vec3 by{0};
                switch (s._exitDirection) {
                    case Direction::Left:
                        by.x = -kHorizontalOffset - s._moveToPosition.x;
                        break;
                    case Direction::Right:
                        by.x = kHorizontalOffset - s._moveToPosition.x;
                        break;
                    case Direction::Top:
                        by.y = kVerticalOffset - s._moveToPosition.y;
                        break;
                    case Direction::Bottom:
                        by.y = -kVerticalOffset - s._moveToPosition.y;
                        break;
                    default:
                        throw std::invalid_argument("unknown exit direction");
                }
                // Only one axis is ever non-zero, so the sum is the signed distance. A step of
                // 22.6 takes 22.6 / 25.6, about 0.88 seconds, at the same speed as the entry.
                const float distance = std::abs(by.x + by.y);
                exit = &tween::LocalMove(s._animatorTransform, by, distance / kTravelSpeed).Relative();
            } else if (s._exitType == EntryExitAnimationType::Scale) {
                exit = &tween::Scale(s._animatorTransform, 0.f, kScaleSeconds).Ease(tween::InBack);
            } else {
                throw std::invalid_argument("unknown exit animation");
            }
            exit->OnStart([self] {
                    if (self) Play(self->_exitSound);
                })
                .OnComplete([self] {
                    if (!self) return;
                    // Gone: shrunk to nothing or off the screen, it must not catch touches meant for later steps.
                    if (engine::Object* animated = self->AnimatedObject()) animated->SetActive(false);
                    self->_onExit.Raise();
                });
        },
        _exitDelay);
}

}  // namespace Bakery
