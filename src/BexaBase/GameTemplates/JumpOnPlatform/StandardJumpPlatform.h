#pragma once
// The plain platform: occupied while the character stands on it.

#include "BexaBase/GameTemplates/JumpOnPlatform/IJumpPlatform.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

/// A platform whose range and landing offset are set in content; reaching it occupies it, leaving frees it.
class StandardJumpPlatform : public engine::Component, public IJumpPlatform {
public:
    static void Describe(engine::Type<StandardJumpPlatform>& type);

    bool IsOccupied() const override { return isOccupied; }
    glm::ivec2 RowColumnValues() const override { return rowColumnValues; }
    void SetRowColumnValues(glm::ivec2 value) override { rowColumnValues = value; }
    int ValidJumpRange() const override { return _validJumpRange; }
    glm::vec3 PlatformOffset() const override { return _platformOffset; }
    glm::vec3 Position() const override { return position; }
    void SetPosition(glm::vec3 value) override { position = value; }
    void OnPlatformReached(JumpCharacter&) override { isOccupied = true; }
    void OnPlatformLeave(JumpCharacter&) override { isOccupied = false; }

    bool isOccupied = false;
    glm::ivec2 rowColumnValues{0};
    glm::vec3 position{0};
    int _validJumpRange = 1;
    glm::vec3 _platformOffset{0};
};

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
