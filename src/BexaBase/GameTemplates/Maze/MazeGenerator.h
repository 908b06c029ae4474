#pragma once
// A maze of tiles: the authoring grid, and the touch rules by which the child's path grows, turns and is taken back.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Maze {

class MazeTile;
using TileRef = engine::Handle<MazeTile>;

/// The pipe pieces of the path, in this order.
struct MazeSprites {
    static void Describe(engine::Type<MazeSprites>& type) {
        type.Field("TopLeft", &MazeSprites::TopLeft)
            .Field("TopRight", &MazeSprites::TopRight)
            .Field("BottomLeft", &MazeSprites::BottomLeft)
            .Field("BottomRight", &MazeSprites::BottomRight)
            .Field("Horizontal", &MazeSprites::Horizontal)
            .Field("Vertical", &MazeSprites::Vertical);
    }
    std::shared_ptr<const engine::Sprite> TopLeft, TopRight, BottomLeft, BottomRight, Horizontal, Vertical;
};

/// Draw and Erase paint and unlink paths on an authoring grid; Play lets the child's path follow the links.
class MazeGenerator : public engine::Component {
public:
    enum class Mode { Draw = 0, Erase = 1, Play = 2 };
    enum class Orientation { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    static void Describe(engine::Type<MazeGenerator>& type);

    void Tile_OnPointerDown(TileRef tile);
    void Tile_OnPointerUp(TileRef tile);
    void Tile_OnPointerEnter(TileRef tile);
    void GenerateMaze();
    void CorrectAndIncorrectHandle(TileRef previous, TileRef current);
    static Orientation GetOrientation(glm::vec3 a, glm::vec3 b);
    /// The path marked correct from the start tile to the end tile, both included. A path that breaks off, or that
    /// comes back on itself, ends where it would go wrong, so the caller never waits on it for ever.
    std::vector<TileRef> GetCorrectTiles() const;
    void ChangeTool(int mode);
    void ResetMaze();
    bool IsComplete() const { return _mazeCompleteInvoked; }
    Mode CurrentMode() const { return _currentMode; }

    engine::EventList<TileRef> OnPointerDown, OnPointerUp, OnMazeStart, OnMazeComplete, OnCorrectTileEnter,
        OnIncorrectTileEnter;
    engine::EventList<TileRef, TileRef> OnTileChanged;
    MazeSprites _mazeTileTextures;
    std::shared_ptr<const engine::Sprite> _startTileTexture, _endTileTexture;
    glm::vec4 _mazeTileColor{1};
    std::string _uniqueName;
    int _width = 0, _height = 0;
    float _size = 1, _spacing = 0;
    engine::Handle<engine::Transform> _mazeParent;
    engine::Handle<engine::Object> _mazeTileTemplate;
    Mode _currentMode = Mode::Play;
    std::vector<TileRef> _mazeTiles;
    glm::vec4 _defaultColor{1};
    std::vector<glm::vec4> _highlightColors;

protected:
    void Start() override;

private:
    /// The sprite of the tile before a turn, or none for a step straight back.
    std::shared_ptr<const engine::Sprite> TurnSprite(Orientation step, Orientation previous) const;
    const std::shared_ptr<const engine::Sprite>& StraightSprite(Orientation o) const;
    void Complete(TileRef tile);

    int _colorIndex = 0;
    bool _startConnecting = false;
    TileRef _previousTile;
    glm::vec4 _selectedColor{1};
    bool _mazeStartInvoked = false, _mazeCompleteInvoked = false;
    Orientation _previousOrientation = Orientation::Top;
    int correctHandlerId_ = 0;
};

}  // namespace BexaBase::GameTemplates::Maze

GILVO_ENUM_NAMES(BexaBase::GameTemplates::Maze::MazeGenerator::Mode, "Draw", "Erase", "Play")
GILVO_ENUM_NAMES(BexaBase::GameTemplates::Maze::MazeGenerator::Orientation, "Top", "Bottom", "Left", "Right")
