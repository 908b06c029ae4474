/*
 * Builds the climbing level from rows of platform type numbers and keeps the grid that other code
 * queries by row and column. Start places the character on the floor and then spawns the
 * platforms, each wired so that a tap asks the character to jump there. The character reports a
 * landing on the top row through SetIsGameOver, which raises the event that listeners wait for.
 */
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpOnPlatformManager.h"

#include "BexaBase/GameTemplates/JumpOnPlatform/JumpCharacter.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::JumpOnPlatform {

namespace {
// A cross-cast from the component to the interface it may implement; null goes in and comes out as
// null.
IJumpPlatform* AsPlatform(engine::Component* c) { return dynamic_cast<IJumpPlatform*>(c); }
}  // namespace

void JumpOnPlatformManager::Describe(engine::Type<JumpOnPlatformManager>& type) {
    type.Field("_floorTransform", &JumpOnPlatformManager::_floorTransform)
        .Field("_character", &JumpOnPlatformManager::_character)
        .Field("_platformParent", &JumpOnPlatformManager::_platformParent)
        .Field("_platformTemplates", &JumpOnPlatformManager::_platformTemplates)
        .Field("_platformSpacing", &JumpOnPlatformManager::_platformSpacing)
        .Field("_platformXDeviation", &JumpOnPlatformManager::_platformXDeviation)
        .Field("_levelData", &JumpOnPlatformManager::_levelData)
        .Field("OnGameOverEvent", &JumpOnPlatformManager::OnGameOverEvent);
}

void JumpOnPlatformManager::Start() {
    const int rows = Rows();
    const float floorY = _floorTransform ? _floorTransform->Position().y : 0;
    if (_character) {
        JumpCharacter& character = *_character;
        const glm::vec3 start = character.StartOffset;
        if (character._characterTransform)
            character._characterTransform->SetPosition({start.x - _platformXDeviation, floorY + start.y, start.z});
        // The character stands on the floor but counts as being in the bottom row of the left
        // column. With 5 rows it starts at {4, 0}, so its first jump must go to another column.
        character.CurrentCoords = {rows - 1, 0};
    }
    SpawnLevel();
}

void JumpOnPlatformManager::SpawnLevel() {
    const int rows = Rows();
    // Replaces the grid with empty cells; a cell stays empty where the level has a gap or no
    // platform could be made.
    _jumpPlatforms.assign(size_t(rows), {});
    for (int row = rows - 1; row >= 0; --row) {
        const std::vector<int>& types = _levelData[size_t(row)];
        // A row of the wrong length is reported but still used: missing columns stay empty and
        // surplus entries are ignored.
        if (int(types.size()) != kColumns)
            platform::Error("[JumpOnPlatformManager] Row {} lists {} platform types, not {}", row, types.size(),
                            kColumns);
        for (int column = 0; column < kColumns && column < int(types.size()); ++column) {
            if (types[size_t(column)] <= 0) continue;
            IJumpPlatform* made = SpawnPlatform(row, column, types[size_t(column)]);
            _jumpPlatforms[size_t(row)][size_t(column)] =
                engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(made));
        }
    }
}

const engine::Object* JumpOnPlatformManager::TemplateOf(int platformType) const {
    // The first entry with the right type and a live platform wins, so an entry whose platform is
    // gone does not block a later one of the same type.
    for (const PlatformTemplate& entry : _platformTemplates)
        if (entry.type == platformType && entry.platform) return entry.platform.TryGet();
    return nullptr;
}

IJumpPlatform* JumpOnPlatformManager::SpawnPlatform(int row, int column, int platformType) {
    const engine::Object* original = TemplateOf(platformType);
    if (!original) {
        platform::Error("[JumpOnPlatformManager] No platform template for type {}", platformType);
        return nullptr;
    }
    engine::Object& made = Instantiate(*original, _platformParent.TryGet());
    const float floorY = _floorTransform ? _floorTransform->Position().y : 0;
    engine::Transform& t = made.GetTransform();
    // Column 1 sits at x 0 and column 0 one deviation to its left. Rows count from the top, so the
    // height is turned round: with 5 rows, a spacing of 2 and the floor at 0, row 4 stands at y 2
    // and row 0 at y 10.
    t.SetLocalPosition({_platformXDeviation * float(column - 1), floorY + _platformSpacing * float(Rows() - row), 0});
    IJumpPlatform* jumpPlatform = nullptr;
    engine::Component* component = nullptr;
    // The first component that implements the interface is taken, and its Component pointer is
    // kept as well because the tap listener needs a handle to it.
    for (const auto& c : made.Components())
        if ((jumpPlatform = AsPlatform(c.get()))) {
            component = c.get();
            break;
        }
    if (!jumpPlatform) {
        platform::Error("[JumpOnPlatformManager] {} has no IJumpPlatform", made.Path());
        return nullptr;
    }
    // The platform is given its world position, which already includes the parent's transform,
    // unlike the local one set above.
    jumpPlatform->SetPosition(t.Position());
    jumpPlatform->SetRowColumnValues({row, column});
    auto* tappable = made.GetComponent<GameUtils::Tappable>();
    // A Tappable already on the template is reused, so its own settings remain.
    if (!tappable) tappable = &made.AddComponent<GameUtils::Tappable>();
    tappable->onTap.AddListener([character = _character, target = engine::Handle<engine::Component>(component)] {
        // The jump's result is ignored here: a tap on a platform the character may not reach
        // simply does nothing.
        if (character && target) character->TryJumpCharacter(*AsPlatform(target.TryGet()));
    });
    return jumpPlatform;
}

void JumpOnPlatformManager::SetIsGameOver(bool value) {
    // The flag is set before the event is raised, so a listener that asks IsGameOver already gets
    // true. Passing false clears the flag without raising anything, and each call with true raises
    // the event again.
    _isGameOver = value;
    if (value) OnGameOverEvent.Raise();
}

// Coordinates outside the grid give null, as does an empty cell. Before SpawnLevel has run the
// grid has no rows, so any query gives null.
engine::Component* JumpOnPlatformManager::PlatformComponent(int row, int column) const {
    if (row < 0 || row >= int(_jumpPlatforms.size()) || column < 0 || column >= kColumns) return nullptr;
    return _jumpPlatforms[size_t(row)][size_t(column)].TryGet();
}

IJumpPlatform* JumpOnPlatformManager::Platform(int row, int column) const {
    return AsPlatform(PlatformComponent(row, column));
}

}  // namespace BexaBase::GameTemplates::JumpOnPlatform
