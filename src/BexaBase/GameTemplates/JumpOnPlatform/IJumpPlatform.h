#pragma once
// What the climbing character needs of a platform: whether it is free, where it stands and where one lands on it.

#include <glm/glm.hpp>

namespace BexaBase::GameTemplates::JumpOnPlatform {

class JumpCharacter;

/// A platform of the climbing level. Rows count down from the top (row 0 is the highest), columns from the left.
class IJumpPlatform {
public:
    virtual ~IJumpPlatform() = default;

    virtual bool IsOccupied() const = 0;
    /// x is the row, y the column.
    virtual glm::ivec2 RowColumnValues() const = 0;
    virtual void SetRowColumnValues(glm::ivec2 value) = 0;
    /// How many rows up or down a jump onto this platform may span.
    virtual int ValidJumpRange() const = 0;
    /// Where the character lands, relative to `Position`, when it comes from the left.
    virtual glm::vec3 PlatformOffset() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(glm::vec3 value) = 0;
    virtual void OnPlatformReached(JumpCharacter& character) = 0;
    virtual void OnPlatformLeave(JumpCharacter& character) = 0;
};

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
