/*
 * Decides whether the climber may jump to a platform and carries the jump out as a tween. Judge
 * holds the rules and changes nothing, so CanJumpTo can ask the same question that
 * TryJumpCharacter acts on. The tween's start callback leaves the old platform and marks the
 * character as jumping; its completion callback updates the coordinates, ends the game on the top
 * row and reports the landing. The manager's game-over event in turn starts the victory state.
 */
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpCharacter.h"

#include <cmath>

#include "BexaBase/GameTemplates/JumpOnPlatform/JumpOnPlatformManager.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

void JumpCharacter::Describe(engine::Type<JumpCharacter>& type) {
    type.Field("_characterTransform", &JumpCharacter::_characterTransform)
        .Field("_characterAnimator", &JumpCharacter::_characterAnimator)
        .Field("_jumpHeight", &JumpCharacter::_jumpHeight)
        .Field("_jumpAnimDuration", &JumpCharacter::_jumpAnimDuration)
        .Field("StartOffset", &JumpCharacter::StartOffset)
        .Field("_jumpAnimState", &JumpCharacter::_jumpAnimState)
        .Field("_idleAnimState", &JumpCharacter::_idleAnimState)
        .Field("_victoryAnimState", &JumpCharacter::_victoryAnimState);
}

void JumpCharacter::Start() {
    if (auto manager = JumpOnPlatformManager::Instance())
        manager->OnGameOverEvent.AddListener([self = engine::Handle<JumpCharacter>(this)] {
            if (self) self->PlayState(self->_victoryAnimState, 1);
        });
}

void JumpCharacter::PlayState(const std::string& state, float speed) {
    if (!_characterAnimator) return;
    _characterAnimator->speed = speed;
    _characterAnimator->Play(state);
}

// The handle stores a Component, so the interface is reached by a cast. The result is null until
// the first landing, because Start sets no platform.
IJumpPlatform* JumpCharacter::CurrentPlatform() const {
    return dynamic_cast<IJumpPlatform*>(_currentPlatform.TryGet());
}

// The order of the tests picks the verdict: a finished game, a jump under way or an occupied
// platform is refused before rows and columns are compared. From row 5 with a range of 1, rows 4
// to 6 are allowed, provided the column differs.
JumpCharacter::Verdict JumpCharacter::Judge(const IJumpPlatform& platform) const {
    const auto manager = JumpOnPlatformManager::Instance();
    if ((manager && manager->IsGameOver()) || _isJumping) return Verdict::Refused;
    if (platform.IsOccupied()) return Verdict::Refused;
    const glm::ivec2 to = platform.RowColumnValues();
    if (to.y == CurrentCoords.y) return Verdict::ColumnError;
    const int range = platform.ValidJumpRange();
    if (to.x > CurrentCoords.x + range || to.x < CurrentCoords.x - range) return Verdict::RowError;
    return Verdict::Allowed;
}

bool JumpCharacter::CanJumpTo(const IJumpPlatform& platform) const { return Judge(platform) == Verdict::Allowed; }

bool JumpCharacter::TryJumpCharacter(IJumpPlatform& newPlatform) {
    switch (Judge(newPlatform)) {
        case Verdict::Refused:
            return false;
        case Verdict::ColumnError:
            platform::Log("Column Error");
            return false;
        case Verdict::RowError:
            platform::Log("Row Error");
            return false;
        case Verdict::Allowed:
            break;
    }
    if (!_characterTransform) return false;
    const glm::ivec2 to = newPlatform.RowColumnValues();
    const bool left = to.y < CurrentCoords.y;
    glm::vec3 scale = _characterTransform->LocalScale();
    // Taking the absolute value first makes the facing independent of the previous jump; a plain
    // negation would flip the character back on a second jump to the left.
    scale.x = left ? -std::abs(scale.x) : std::abs(scale.x);
    _characterTransform->SetLocalScale(scale);
    platform::Log("Jumped");
    glm::vec3 offset = newPlatform.PlatformOffset();
    // The offset is given for an arrival from the left, so it is mirrored for a jump that comes
    // from the right.
    if (left) offset.x = -offset.x;
    // The target is fixed at take-off; a platform that moves during the jump does not shift the
    // landing point.
    const glm::vec3 target = newPlatform.Position() + offset;
    const engine::Handle<JumpCharacter> self(this);
    // Held as a handle so that the landing can find out whether the platform still exists a second
    // later.
    const engine::Handle<engine::Component> landing(dynamic_cast<engine::Component*>(&newPlatform));
    tween::Jump(_characterTransform, target, _jumpHeight, 1, kJumpSeconds)
        .Ease(tween::InOutQuart)
        .OnStart([self] {
            if (!self) return;
            JumpCharacter& c = *self;
            // The clip lasts as long as the content says: it plays at the rate that fits it into that time.
            c.PlayState(c._jumpAnimState, 1 / c._jumpAnimDuration);
            c._isJumping = true;
            if (IJumpPlatform* from = c.CurrentPlatform()) from->OnPlatformLeave(c);
        })
        .OnComplete([self, landing, to] {
            if (!self) return;
            JumpCharacter& c = *self;
            // Idle must come before the game-over call below, since the event raised there plays
            // the victory state, which idle would otherwise replace.
            c.PlayState(c._idleAnimState, 1);
            c._isJumping = false;
            c.CurrentCoords = to;
            if (to.x <= 0)
                if (auto manager = JumpOnPlatformManager::Instance()) manager->SetIsGameOver(true);
            c._currentPlatform = landing;
            // Called last, so the platform sees a character that has stopped jumping and already
            // has its new coordinates and platform.
            if (auto* reached = dynamic_cast<IJumpPlatform*>(landing.TryGet())) reached->OnPlatformReached(c);
        });
    return true;
}

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
