/*
 * Runs one racer from the start signal to the finish. Start collects the obstacles of its lane
 * into a queue sorted by x, and Update moves the racer and deals only with the front one, which
 * leaves the queue by a jump or a collision. The flag _hasJumped links the steps: it is true while
 * no jump is possible and false while a window is open. Penalty and Tutorial are routines that
 * stop the racer by setting its speed to zero and later restore the speed saved in Start.
 */
#include "BexaBase/GameTemplates/Racing/RacingCharacterController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::Racing {

void RacingCharacterController::Describe(engine::Type<RacingCharacterController>& type) {
    type.Field("_characterAnim", &RacingCharacterController::_characterAnim)
        .Field("_obstacleCollisionPenaltyTime", &RacingCharacterController::_obstacleCollisionPenaltyTime)
        .Field("IsPlayer", &RacingCharacterController::IsPlayer)
        .Field("_characterSpeed", &RacingCharacterController::_characterSpeed)
        .Field("_distanceToTravel", &RacingCharacterController::_distanceToTravel)
        .Field("_jumpDelay", &RacingCharacterController::_jumpDelay)
        .Field("_jumpDuration", &RacingCharacterController::_jumpDuration)
        .Field("OnJumpEvent", &RacingCharacterController::OnJumpEvent)
        .Field("OnCollisionEvent", &RacingCharacterController::OnCollisionEvent)
        .Operation("StartRace", &RacingCharacterController::StartRace)
        .Operation("EndRace", &RacingCharacterController::EndRace);
}

void RacingCharacterController::Play(const char* state) {
    if (_characterAnim) _characterAnim->Play(state);
}

void RacingCharacterController::Start() {
    _initialPosition = GetTransform().Position();
    // Penalty and Tutorial both overwrite the speed, so the configured value is kept here to
    // return to.
    _initialCharacterSpeed = _characterSpeed;
    Play(IDLE_ANIMATION);
    std::vector<RacingObstacle*> mine;
    // An obstacle belongs to this racer only if its CharacterList names it, so one obstacle can
    // stand in several lanes and be queued by each racer separately.
    for (RacingObstacle* obstacle : FindComponents<RacingObstacle>()) {
        const auto& list = obstacle->CharacterList;
        if (std::any_of(list.begin(), list.end(), [this](const auto& c) { return c.TryGet() == this; }))
            mine.push_back(obstacle);
    }
    // Update looks at the front of the queue alone, so the obstacles must be in the order the
    // racer meets them. Obstacles at equal x keep the order in which they were found.
    std::stable_sort(mine.begin(), mine.end(), [](const RacingObstacle* a, const RacingObstacle* b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    _racingObstacles.clear();
    for (RacingObstacle* obstacle : mine) _racingObstacles.emplace_back(obstacle);
}

void RacingCharacterController::StartRace() {
    Play(RUN_ANIMATION);
    _isMoving = true;
    if (_characterRacingManager && _characterRacingManager->ShowTutorial) StartRoutine(Tutorial());
}

void RacingCharacterController::EndRace() {
    _isMoving = false;
    Play(VICTORY_ANIMATION);
    if (IsPlayer && _characterRacingManager) _characterRacingManager->OnGameComplete.Raise();
}

void RacingCharacterController::Update() {
    if (!_isMoving) return;
    engine::Transform& t = GetTransform();
    // The distance counts from where the racer stood in Start: from x = 5 with 180 to travel, the
    // race ends once x is beyond 185.
    if (t.Position().x > _initialPosition.x + _distanceToTravel) EndRace();  // the rest of the frame still runs
    t.SetPosition(t.Position() + glm::vec3(_characterSpeed * float(Time().deltaTime), 0, 0));
    // Obstacles gone from the scene are passed over.
    while (!_racingObstacles.empty() && !_racingObstacles.front()) _racingObstacles.pop_front();
    if (_racingObstacles.empty()) return;
    engine::Handle<RacingObstacle> obstacle = _racingObstacles.front();
    const float x = t.Position().x, ox = obstacle->GetTransform().Position().x;
    // For an obstacle at x = 50 with the default ranges, the window opens beyond 48 and the
    // collision comes beyond 49.5. Clearing the flag again each frame is harmless, as a jump or a
    // hit removes this obstacle from the queue.
    if (x > ox + obstacle->JumpRange) _hasJumped = false;  // the jump window is open
    TryJump(*obstacle);
    // TryJump comes first, so a jump made in this very frame sets the flag and avoids the penalty.
    if (!_hasJumped && x > ox + obstacle->HitRange) {
        _racingObstacles.pop_front();
        // Closes the window until the next obstacle's range is reached.
        _hasJumped = true;
        OnCollisionEvent.Raise();
        StartRoutine(Penalty());
    }
}

// The child jumps by touch. A computer racer follows the child's count: at 2 jumps against 3 it
// may jump, at 3 against 3 it must wait and may run into the obstacle. With no manager or no
// child's racer it never jumps.
bool RacingCharacterController::MayJump() const {
    if (IsPlayer) return engine::Input::Instance().AnyTouch();
    const auto* manager = _characterRacingManager.TryGet();
    const auto* player = manager ? manager->PlayerCharacter.TryGet() : nullptr;
    return player && _jumpCount < player->_jumpCount;
}

void RacingCharacterController::TryJump(const RacingObstacle& obstacle) {
    if (!MayJump() || _hasJumped) return;
    // A jump can start only from the running state, so a racer still playing its hit or an earlier
    // jump lets the window pass by.
    if (!_characterAnim || _characterAnim->GetCurrentState(0).name != RUN_ANIMATION) return;
    _hasJumped = true;
    _characterAnim->SetTrigger(JUMP_TRIGGER_NAME);
    ++_jumpCount;
    // The landing point is measured from the obstacle, not from the take-off: an obstacle at 50
    // with EndRange 2 lands the racer at 52 wherever in the window it jumped.
    const float landing = obstacle.GetTransform().Position().x + obstacle.EndRange;
    _racingObstacles.pop_front();
    engine::Transform* t = &GetTransform();
    tween::To(
        t, [t] { return t->Position().x; },
        [t](float x) {
            // Only x is replaced, so a height or depth changed by something else during the jump
            // is kept.
            glm::vec3 p = t->Position();
            p.x = x;
            t->SetPosition(p);
        },
        landing, _jumpDuration)
        .Delay(_jumpDelay)
        .Ease(tween::Linear);
    OnJumpEvent.Raise();
}

engine::Routine RacingCharacterController::Penalty() {
    _characterSpeed = 0;
    Play(HIT_ANIMATION);
    co_await engine::Seconds(_obstacleCollisionPenaltyTime);
    // In a tutorial race the speed must stay at zero until the tutorial is over; otherwise the end
    // of a penalty would set the racer running while the others are still held.
    if (_characterRacingManager && _characterRacingManager->ShowTutorial) {
        const engine::Wait done = engine::Until([this] { return _isTutorialComplete; });
        co_await done;
    }
    _characterSpeed = _initialCharacterSpeed;
}

engine::Routine RacingCharacterController::Tutorial() {
    {
        // Every racer runs this routine and waits on the child's racer rather than on itself, so
        // all freeze when the child's first window opens. Without a child's racer the wait ends at
        // once.
        const engine::Wait windowOpen = engine::Until([this] {
            const auto* manager = _characterRacingManager.TryGet();
            const auto* player = manager ? manager->PlayerCharacter.TryGet() : nullptr;
            return !player || !player->_hasJumped;
        });
        co_await windowOpen;
    }
    // Freezing the animator as well holds the running pose, and keeps the state in which TryJump
    // allows a jump.
    if (_characterAnim) _characterAnim->speed = 0;
    _characterSpeed = 0;
    // All racers pause, but only the child's shows the hand, so the tutorial advances by one step
    // and not by one per racer.
    if (IsPlayer && _characterRacingManager && _characterRacingManager->HandTutorial)
        _characterRacingManager->HandTutorial->PlayNextTutorial();
    {
        const engine::Wait touched = engine::Until([] { return engine::Input::Instance().AnyTouch(); });
        co_await touched;
    }
    // Releases a penalty of this same racer that is waiting for the tutorial; each racer has its
    // own flag.
    _isTutorialComplete = true;
    if (_characterAnim) _characterAnim->speed = 1;
    _characterSpeed = _initialCharacterSpeed;
    if (_characterRacingManager && _characterRacingManager->HandTutorial)
        _characterRacingManager->HandTutorial->HideTutorial();
}

}  // namespace BexaBase::GameTemplates::Racing
