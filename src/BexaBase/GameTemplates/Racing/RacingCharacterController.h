#pragma once
// A racer running right along its lane, jumping the obstacles in it on a touch or as often as the child has.

#include <deque>

#include "BexaBase/GameTemplates/Racing/CharacterRacingManager.h"
#include "BexaBase/GameTemplates/Racing/RacingObstacle.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::Racing {

/// Idle until the race starts, then runs at `_characterSpeed` until it has covered `_distanceToTravel`. At each
/// obstacle of its lane a window opens; the child's racer jumps when the screen is touched in it, a computer's only
/// while it has jumped fewer times than the child's, so the two stay level. A racer that has not jumped by the
/// obstacle's hit range is stopped for `_obstacleCollisionPenaltyTime`. The animator's "Hit" and jump states must
/// return to "Run", or the racer never jumps again.
class RacingCharacterController : public engine::Component {
public:
    static constexpr const char* IDLE_ANIMATION = "Idle";
    static constexpr const char* RUN_ANIMATION = "Run";
    static constexpr const char* HIT_ANIMATION = "Hit";
    static constexpr const char* VICTORY_ANIMATION = "Victory";
    static constexpr const char* JUMP_TRIGGER_NAME = "Jump";

    static void Describe(engine::Type<RacingCharacterController>& type);

    void SetCharacterManager(engine::Handle<CharacterRacingManager> manager) { _characterRacingManager = manager; }
    void StartRace();
    void EndRace();

    int JumpCount() const { return _jumpCount; }
    bool IsMoving() const { return _isMoving; }
    bool HasJumped() const { return _hasJumped; }
    float Speed() const { return _characterSpeed; }
    size_t ObstaclesLeft() const { return _racingObstacles.size(); }

    engine::Handle<engine::Animator> _characterAnim;
    float _obstacleCollisionPenaltyTime = 1;
    bool IsPlayer = false;
    float _characterSpeed = 10, _distanceToTravel = 180;
    float _jumpDelay = 0, _jumpDuration = 0.5f;
    engine::EventList<> OnJumpEvent, OnCollisionEvent;

protected:
    void Start() override;
    void Update() override;

private:
    void TryJump(const RacingObstacle& obstacle);
    bool MayJump() const;
    void Play(const char* state);
    engine::Routine Penalty();
    engine::Routine Tutorial();

    glm::vec3 _initialPosition{0};
    bool _isMoving = false;
    bool _hasJumped = true;
    bool _isTutorialComplete = false;
    engine::Handle<CharacterRacingManager> _characterRacingManager;
    float _initialCharacterSpeed = 10;
    int _jumpCount = 0;
    std::deque<engine::Handle<RacingObstacle>> _racingObstacles;
};

}  // namespace BexaBase::GameTemplates::Racing
