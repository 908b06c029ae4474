#pragma once
// The climber: judges a tapped platform and jumps onto it when the jump is allowed.

#include <string>

#include <glm/glm.hpp>

#include "BexaBase/GameTemplates/JumpOnPlatform/IJumpPlatform.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

/// A jump must go to another column, at most the platform's range of rows up or down, onto a free platform, and
/// takes one second whatever the jump clip's length: the clip plays at one over `_jumpAnimDuration`. Landing on the
/// top row ends the game and plays the victory state.
class JumpCharacter : public engine::Component {
public:
    static void Describe(engine::Type<JumpCharacter>& type);

    static constexpr float kJumpSeconds = 1;

    /// Judges the jump onto `newPlatform` and starts it; false when it is refused.
    bool TryJumpCharacter(IJumpPlatform& newPlatform);
    /// Whether a jump onto the platform would be allowed now.
    bool CanJumpTo(const IJumpPlatform& platform) const;
    bool IsJumping() const { return _isJumping; }
    IJumpPlatform* CurrentPlatform() const;

    engine::Handle<engine::Transform> _characterTransform;
    engine::Handle<engine::Animator> _characterAnimator;
    float _jumpHeight = 1;
    float _jumpAnimDuration = 1;
    /// Where the character starts, relative to the left column on the floor.
    glm::vec3 StartOffset{0};
    /// x is the row, y the column.
    glm::ivec2 CurrentCoords{0};
    std::string _jumpAnimState = "Jump";
    std::string _idleAnimState = "Idle";
    std::string _victoryAnimState = "Victory";

protected:
    void Start() override;

private:
    enum class Verdict { Allowed, Refused, ColumnError, RowError };
    Verdict Judge(const IJumpPlatform& platform) const;
    void PlayState(const std::string& state, float speed);

    bool _isJumping = false;
    engine::Handle<engine::Component> _currentPlatform;
};

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
