#pragma once
// A bakery ingredient's life: it enters, hops to invite the child, is dragged to the bowl, glides into its pouring
// pose, pours and leaves the screen.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "BexaBase/GameUtils/Draggable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Bakery {

enum class Direction { Left, Right, Top, Bottom };

/// On the ingredient's holder; its first child is the animated object, with the animator and the kit's draggable.
/// The holder stays put: the animated object rests at its local zero and moves within it.
class ItemDragDrop : public engine::Component {
public:
    enum class EntryExitAnimationType { Move, Scale };
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static void Describe(engine::Type<ItemDragDrop>& type);

    void Initialize();
    void PlayIdleAnimation();
    void ExitItem();
    bool IsComplete() const { return isComplete_; }
    /// The animated object's draggable, or null.
    BexaBase::GameUtils::Draggable* ItemDraggable() const;

    // The screen's edges as the entries and exits use them, and the speed they travel at.
    static constexpr float kHorizontalOffset = 25.6f;
    static constexpr float kVerticalOffset = 11.52f;
    static constexpr float kTravelSpeed = 25.6f;
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kReturnSeconds = 0.5f;
    static constexpr float kHopHeight = 1;
    static constexpr float kHopSeconds = 0.5f;
    static constexpr float kWiggleDegrees = 15;
    static constexpr float kWiggleSeconds = 1;
    static constexpr int kWiggleVibrato = 6;

    engine::Handle<engine::Animator> _animator;
    EntryExitAnimationType _entryType = EntryExitAnimationType::Move;
    Direction _entryDirection = Direction::Left;
    float _enterDelay = 0;
    Clip _enterSound;
    engine::EventList<> _onEnter;
    Clip _idleJumpSound, _idleShakeSound;
    engine::Handle<engine::Transform> _rotationTransform;
    std::string _correctStateName;
    glm::vec3 _moveToPosition{0};
    engine::EventList<> _beforeMoving, _afterMoving;
    std::string _resetPositionEventId;
    EntryExitAnimationType _exitType = EntryExitAnimationType::Move;
    Direction _exitDirection = Direction::Right;
    float _exitDelay = 0;
    Clip _exitSound;
    engine::EventList<> _onExit;

    bool _isIdlePlaying = false;
    bool _isRotationChildOfAnimator = false;
    engine::Handle<engine::Transform> _animatorTransform;
    engine::Handle<tween::Sequence> _idleSequence;
    glm::vec3 _rotationTransformEulerAngles{0};

protected:
    void Awake() override;

private:
    engine::Object* AnimatedObject() const;
    void SetUpDragging();
    void OnGrab();
    void OnWrongDrop();
    void OnCorrectDrop();
    void StartPouring();
    /// Moves every child of `from` under `to`, keeping their local placement.
    static void MoveChildren(engine::Transform& from, engine::Transform& to);
    static void Play(const Clip& clip);

    bool isComplete_ = false;
};

}  // namespace Bakery

GILVO_ENUM_NAMES(Bakery::Direction, "Left", "Right", "Top", "Bottom")
GILVO_ENUM_NAMES(Bakery::ItemDragDrop::EntryExitAnimationType, "Move", "Scale")
