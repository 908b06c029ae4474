/*
 * Points the hint hand at a platform the character can jump to while it stands still. Update runs
 * the waiting clock and decides when to show or hide the hand, and Aim finds the spot by asking
 * the character's own jump rules.
 */
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpHint.h"

#include "BexaBase/GameTemplates/JumpOnPlatform/JumpCharacter.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpOnPlatformManager.h"
#include "engine/scene/World.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

void JumpHint::Describe(engine::Type<JumpHint>& type) {
    type.Field("hand", &JumpHint::hand)
        .Field("character", &JumpHint::character)
        .Field("spot", &JumpHint::spot)
        .Field("idleSeconds", &JumpHint::idleSeconds)
        .Field("aimOffset", &JumpHint::aimOffset);
}

bool JumpHint::Aim(glm::vec3& at) const {
    const auto manager = JumpOnPlatformManager::Instance();
    if (!manager || !character) return false;
    // Row 0 is the highest, so the first match is the highest reachable platform, and the leftmost
    // one within its row.
    for (int row = 0; row < manager->Rows(); ++row)
        for (int column = 0; column < JumpOnPlatformManager::kColumns; ++column) {
            const IJumpPlatform* platform = manager->Platform(row, column);
            if (platform && character->CanJumpTo(*platform)) {
                at = platform->Position() + aimOffset;
                return true;
            }
        }
    return false;
}

void JumpHint::Update() {
    if (!hand || !character || !spot) return;
    const auto manager = JumpOnPlatformManager::Instance();
    const bool standing = !character->IsJumping() && manager && !manager->IsGameOver();
    // A jump or the end of the game resets the clock, and clearing first_ makes later hints wait
    // the full idleSeconds.
    if (!standing) {
        waited_ = 0;
        if (shown_) hand->HideTutorial();
        shown_ = false;
        first_ = false;
        return;
    }
    waited_ += Time().deltaTime;
    if (shown_ || (!first_ && waited_ < idleSeconds)) return;
    glm::vec3 at;
    // With nothing to aim at, the flags stay as they are and the search repeats on the next frame.
    if (!Aim(at)) return;
    spot->SetPosition(at);
    hand->PlayTutorial({GameUtils::HandTutorialType::Tap, spot, {}, 1});
    shown_ = true;
}

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
