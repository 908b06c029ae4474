#pragma once
// The climbing level: rows of up to three platforms above a floor, built from a table of platform types.

#include <array>
#include <string>
#include <vector>

#include "BexaBase/GameTemplates/JumpOnPlatform/IJumpPlatform.h"
#include "engine/data/Type.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

class JumpCharacter;

/// One entry of the table from platform type to the template that makes it.
struct PlatformTemplate {
    static void Describe(engine::Type<PlatformTemplate>& type) {
        type.Field("type", &PlatformTemplate::type).Field("platform", &PlatformTemplate::platform);
    }
    int type = 0;
    engine::Handle<engine::Object> platform;
};

/// Lays the level out before the first frame and puts the character on the floor under the left column. Rows are
/// listed top first, one platform type for each of the three columns (0 for none); row 0 stands highest, and
/// reaching it ends the game.
class JumpOnPlatformManager : public utilities::SingletonComponent<JumpOnPlatformManager> {
public:
    static void Describe(engine::Type<JumpOnPlatformManager>& type);

    static constexpr int kColumns = 3;

    void SpawnLevel();
    /// Makes the platform of `platformType` for the cell and hooks its tap to the character; none when the type has
    /// no template or the template no platform.
    IJumpPlatform* SpawnPlatform(int row, int column, int platformType);

    bool IsGameOver() const { return _isGameOver; }
    /// Setting it raises `OnGameOverEvent`.
    void SetIsGameOver(bool value);
    int Rows() const { return int(_levelData.size()); }
    /// The platform of a cell, or none.
    IJumpPlatform* Platform(int row, int column) const;
    /// The component that is the platform of a cell, or none.
    engine::Component* PlatformComponent(int row, int column) const;

    engine::Handle<engine::Transform> _floorTransform;
    engine::Handle<JumpCharacter> _character;
    engine::Handle<engine::Transform> _platformParent;
    std::vector<PlatformTemplate> _platformTemplates;
    float _platformSpacing = 2.5f;
    float _platformXDeviation = 5;
    std::vector<std::vector<int>> _levelData;
    engine::EventList<> OnGameOverEvent;

protected:
    void Start() override;

private:
    const engine::Object* TemplateOf(int platformType) const;

    bool _isGameOver = false;
    std::vector<std::array<engine::Handle<engine::Component>, kColumns>> _jumpPlatforms;
};

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
