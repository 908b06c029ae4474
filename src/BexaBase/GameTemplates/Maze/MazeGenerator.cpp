/*
 * Lays out a grid of maze tiles and turns the pointer events those tiles report into painted links
 * or a growing path, depending on the mode. A press opens a stroke, entering another tile extends
 * it or, in Play, takes its head back, and a release closes it. The handlers share _previousTile,
 * the tile the stroke last reached, and _startConnecting, without which enters and releases are
 * ignored. Play also remembers the direction of the last step, because the sprite of a turn
 * depends on two steps. Once the maze is complete, the pointer handlers return at once.
 */
#include "BexaBase/GameTemplates/Maze/MazeGenerator.h"

#include <algorithm>
#include <set>

#include "BexaBase/GameTemplates/Maze/MazeTile.h"
#include "engine/scene/Random.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Maze {

void MazeGenerator::Describe(engine::Type<MazeGenerator>& type) {
    type.Field("OnPointerDown", &MazeGenerator::OnPointerDown)
        .Field("OnPointerUp", &MazeGenerator::OnPointerUp)
        .Field("OnMazeStart", &MazeGenerator::OnMazeStart)
        .Field("OnMazeComplete", &MazeGenerator::OnMazeComplete)
        .Field("OnCorrectTileEnter", &MazeGenerator::OnCorrectTileEnter)
        .Field("OnIncorrectTileEnter", &MazeGenerator::OnIncorrectTileEnter)
        .Field("OnTileChanged", &MazeGenerator::OnTileChanged)
        .Field("_mazeTileTextures", &MazeGenerator::_mazeTileTextures)
        .Field("_startTileTexture", &MazeGenerator::_startTileTexture)
        .Field("_endTileTexture", &MazeGenerator::_endTileTexture)
        .Field("_mazeTileColor", &MazeGenerator::_mazeTileColor)
        .Field("_uniqueName", &MazeGenerator::_uniqueName)
        .Field("_width", &MazeGenerator::_width)
        .Field("_height", &MazeGenerator::_height)
        .Field("_size", &MazeGenerator::_size)
        .Field("_spacing", &MazeGenerator::_spacing)
        .Field("_mazeParent", &MazeGenerator::_mazeParent)
        .Field("_mazeTileTemplate", &MazeGenerator::_mazeTileTemplate)
        .Field("_currentMode", &MazeGenerator::_currentMode)
        .Field("_mazeTiles", &MazeGenerator::_mazeTiles)
        .Field("_defaultColor", &MazeGenerator::_defaultColor)
        .Field("_highlightColors", &MazeGenerator::_highlightColors)
        .Operation("GenerateMaze", &MazeGenerator::GenerateMaze)
        .Operation("ChangeTool", &MazeGenerator::ChangeTool)
        .Operation("ResetMaze", &MazeGenerator::ResetMaze)
        .Check([](const MazeGenerator& m) -> std::string {
            // A shared base that a maze of tiles builds on has none of its own.
            if (m._currentMode != Mode::Play || m._mazeTiles.empty()) return "";
            // The flags count as 0 or 1, so two starts and one end give 2 and 1 and the maze is
            // refused.
            int starts = 0, ends = 0;
            for (const auto& t : m._mazeTiles) {
                if (!t) return "a tile of the maze is missing";
                starts += t->_isStartTile;
                ends += t->_isEndTile;
            }
            if (starts != 1 || ends != 1) return "a maze needs exactly one start tile and one end tile";
            return "";
        });
}

void MazeGenerator::Start() {
    if (_currentMode == Mode::Play) {
        // Dropping the earlier listener first keeps a repeated Start from raising the correct or
        // incorrect event twice for one step; an id of 0 stands for none added yet.
        if (correctHandlerId_) OnTileChanged.RemoveListener(correctHandlerId_);
        correctHandlerId_ = OnTileChanged.AddListener(
            [this](TileRef previous, TileRef current) { CorrectAndIncorrectHandle(previous, current); });
        return;
    }
    GenerateMaze();
}

void MazeGenerator::GenerateMaze() {
    // Both guards come before the old children are destroyed, so a refused call leaves the
    // existing grid as it was.
    if (_width == 0 || _height == 0 || _size < 0.5f) {
        platform::Error("Width and Height cannot be zero. And Size cannot be less than 0.5");
        return;
    }
    if (!_mazeParent || !_mazeTileTemplate) return;
    for (engine::Object* child : _mazeParent->ChildObjects()) Destroy(*child);
    // The old tiles go with their objects; the list holds only the new grid.
    _mazeTiles.clear();
    const float step = _size + _spacing;
    for (int r = 0; r < _height; ++r)
        for (int c = 0; c < _width; ++c) {
            engine::Object& tile = Instantiate(*_mazeTileTemplate, _mazeParent.TryGet());
            // Centres the grid on zero. With _width 3, _size 1 and _spacing 0.5 the step is 1.5,
            // and the columns land at x = -1.5, 0 and 1.5. Rows go upwards from the lowest y.
            tile.GetTransform().SetPosition({float(1 - _width) * step * 0.5f + float(c) * step,
                                             float(1 - _height) * step * 0.5f + float(r) * step, 0});
            // glm takes w first, so this is the identity rotation.
            tile.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            tile.GetTransform().SetLocalScale(glm::vec3(_size));
            _mazeTiles.emplace_back(tile.GetComponent<MazeTile>());
        }
}

namespace {
bool SameColor(glm::vec4 a, glm::vec4 b) {
    const glm::vec4 d = a - b;
    // The distance is compared squared: 1e-10 lets through colours less than 0.00001 apart, alpha
    // included.
    return glm::dot(d, d) < 1e-10f;
}
}  // namespace

void MazeGenerator::Tile_OnPointerDown(TileRef tile) {
    if (_mazeCompleteInvoked || !tile) return;
    _previousTile = tile;
    switch (_currentMode) {
        case Mode::Draw:
            _startConnecting = true;
            if (SameColor(tile->CurrentColor(), _defaultColor) && !_highlightColors.empty()) {
                // The colours are dealt in turn and wrap round: with three of them, the fourth new
                // path has index 3 % 3 = 0 and takes the first again.
                _selectedColor = _highlightColors[size_t(_colorIndex % int(_highlightColors.size()))];
                ++_colorIndex;
            } else {
                _selectedColor = tile->CurrentColor();  // a painted path goes on in its own colour
            }
            tile->SetColor(_selectedColor);
            break;
        case Mode::Erase:
            _startConnecting = true;
            tile->ClearInletsAndOutlets();
            break;
        case Mode::Play: {
            OnPointerDown.Raise(tile);
            // Listeners have just run, so the handle is tested again before it is read. A start
            // tile may be pressed before it is enabled; another tile must already be on the path.
            if (!tile || !(tile->_isStartTile || tile->IsTileEnabled)) return;
            // Only the start of an empty path or the head of the path can be taken up.
            for (const auto& out : tile->GetOutlets())
                if (out && out->IsTileEnabled) return;
            _startConnecting = true;
            if (!_highlightColors.empty()) _selectedColor = engine::Random::Instance().Element(_highlightColors);
            tile->EnableTile(_startTileTexture, _mazeTileColor);
            if (!_mazeStartInvoked) {
                // Set before the event, so neither a later stroke nor a press made from inside a
                // listener raises OnMazeStart again.
                _mazeStartInvoked = true;
                OnMazeStart.Raise(tile);
            }
            break;
        }
    }
}

const std::shared_ptr<const engine::Sprite>& MazeGenerator::StraightSprite(Orientation o) const {
    return o == Orientation::Top || o == Orientation::Bottom ? _mazeTileTextures.Vertical
                                                             : _mazeTileTextures.Horizontal;
}

std::shared_ptr<const engine::Sprite> MazeGenerator::TurnSprite(Orientation step, Orientation previous) const {
    const MazeSprites& s = _mazeTileTextures;
    using Piece = std::shared_ptr<const engine::Sprite> MazeSprites::*;
    // Rows: the new step (Top, Bottom, Left, Right); columns: the step before. A step straight back has no piece.
    static constexpr Piece kTurns[4][4] = {
        {&MazeSprites::Vertical, nullptr, &MazeSprites::BottomLeft, &MazeSprites::BottomRight},
        {nullptr, &MazeSprites::Vertical, &MazeSprites::TopLeft, &MazeSprites::TopRight},
        {&MazeSprites::TopRight, &MazeSprites::BottomRight, &MazeSprites::Horizontal, nullptr},
        {&MazeSprites::TopLeft, &MazeSprites::BottomLeft, nullptr, &MazeSprites::Horizontal},
    };
    // The enum values are the indices, so reordering Orientation would break the table. A step Top
    // after a step Right reads row 0, column 3 and gives BottomRight.
    const Piece piece = kTurns[int(step)][int(previous)];
    return piece ? s.*piece : nullptr;
}

// Moves the stroke from _previousTile to the entered tile. Draw links and paints, Erase unlinks,
// and Play accepts just two moves: forward along a link onto a tile not yet on the path, or back
// onto the tile before the head.
void MazeGenerator::Tile_OnPointerEnter(TileRef tile) {
    if (_mazeCompleteInvoked || !tile || !_startConnecting || tile == _previousTile) return;
    TileRef previous = _previousTile;
    switch (_currentMode) {
        case Mode::Draw:
            if (previous) {
                // A link keeps the direction in which it was first drawn. After a stroke from one
                // tile to the next, drawing back finds the first tile among the inlets of the
                // second and adds no reverse link.
                if (!previous->HasInlet(*tile)) previous->AddOutlets(tile);
                if (!tile->HasOutlet(*previous)) tile->AddInlets(previous);
            }
            tile->SetColor(_selectedColor);
            _previousTile = tile;
            return;
        case Mode::Erase:
            tile->ClearInletsAndOutlets();
            _previousTile = tile;
            return;
        case Mode::Play:
            break;
    }
    if (!previous) return;
    if (!tile->IsTileEnabled) {
        if (!tile->HasInlet(*previous)) return;
        // Raised before a tile is enabled, so listeners still see the path as it was before the
        // step. They may change the scene, hence the second test of both handles.
        OnTileChanged.Raise(previous, tile);
        if (!tile || !previous) return;
        const auto& inlets = tile->GetInlets();
        auto start = std::find_if(inlets.begin(), inlets.end(), [](const TileRef& t) { return t && t->_isStartTile; });
        if (start != inlets.end()) {
            // The first step out of the start has no step before it to turn from, so its direction
            // is only recorded for the next one.
            const Orientation o = GetOrientation((*start)->GetTransform().Position(), tile->GetTransform().Position());
            _previousOrientation = o;
            tile->EnableTile(StraightSprite(o), _mazeTileColor);  // the start keeps its own sprite
        } else {
            auto entered =
                std::find_if(inlets.begin(), inlets.end(), [](const TileRef& t) { return t && t->IsTileEnabled; });
            if (entered == inlets.end()) return;
            const Orientation o =
                GetOrientation((*entered)->GetTransform().Position(), tile->GetTransform().Position());
            auto turn = TurnSprite(o, _previousOrientation);
            if (!turn) return;  // straight back: no step forward
            // Only now is it known which way the path leaves the previous tile, so its straight
            // piece is replaced. After Right and then Top, that tile gets BottomRight and the new
            // head gets Vertical.
            previous->EnableTile(turn, _mazeTileColor);
            tile->EnableTile(StraightSprite(o), _mazeTileColor);
            _previousOrientation = o;
        }
        _previousTile = tile;
        if (tile->_isEndTile) {
            // Enabled a second time to swap the path piece for the end sprite; without an end
            // sprite the piece stays, as EnableTile ignores a null one.
            tile->EnableTile(_endTileTexture, _mazeTileColor);
            Complete(tile);
        }
        return;
    }
    // Onto the step before the head: the head is taken back.
    if (!tile->HasOutlet(*previous)) return;
    OnTileChanged.Raise(previous, tile);
    if (!tile || !previous) return;
    const auto& inlets = tile->GetInlets();
    if (!inlets.empty()) {
        TileRef before;
        int enabled = 0;
        for (const auto& in : inlets)
            if (in && in->IsTileEnabled) {
                before = in;
                ++enabled;
            }
        // With no enabled inlet, or with several, the step that led here can't be told, so the
        // head stays.
        if (enabled != 1) return;
        // Restores the direction as it was before the head was added. When Right, Top is taken
        // back by one tile, the last step is Right again and the next turn is chosen from that
        // column.
        _previousOrientation = GetOrientation(before->GetTransform().Position(), tile->GetTransform().Position());
    }
    previous->DisableTile();
    _previousTile = tile;
}

void MazeGenerator::Tile_OnPointerUp(TileRef tile) {
    if (_mazeCompleteInvoked || !_startConnecting) return;
    _startConnecting = false;
    if (_currentMode != Mode::Play) return;
    // Carries the tile the path has reached, which need not be the one the pointer was released
    // over.
    OnPointerUp.Raise(_previousTile);
    // A release on the end tile can complete the maze too, if one of its inlets is on the path.
    // The flag is tested again because a listener has just run.
    if (_mazeCompleteInvoked || !tile || !tile->_isEndTile) return;
    const auto& inlets = tile->GetInlets();
    if (std::any_of(inlets.begin(), inlets.end(), [](const TileRef& t) { return t && t->IsTileEnabled; }))
        Complete(tile);
}

void MazeGenerator::Complete(TileRef tile) {
    // Set before the event, so pointer handlers called from a listener already find the maze
    // closed.
    _mazeCompleteInvoked = true;
    OnMazeComplete.Raise(tile);
}

// Steps back come through here as well, so returning onto a correct tile raises the correct event
// again.
void MazeGenerator::CorrectAndIncorrectHandle(TileRef, TileRef current) {
    if (!current) return;
    if (current->_isCorrectTile)
        OnCorrectTileEnter.Raise(current);
    else
        OnIncorrectTileEnter.Raise(current);
}

MazeGenerator::Orientation MazeGenerator::GetOrientation(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = b - a;
    const float length = glm::length(d);
    // Two equal points would divide by zero; the zero vector gives a dot of 0 instead and ends up
    // as Right.
    d = length > 1e-5f ? d / length : glm::vec3(0);
    const float dot = glm::dot(d, glm::vec3(0, 1, 0));
    // The dot with the up axis decides first. A step of (3, 0) gives 0 and is Right, (0, -2) gives
    // -1 and is Bottom, and a diagonal (1, 1) gives about 0.71 and counts as Top.
    if (dot > -0.5f && dot < 0.5f) return -d.x > 0.5f ? Orientation::Left : Orientation::Right;
    return dot > 0.5f ? Orientation::Top : Orientation::Bottom;
}

std::vector<TileRef> MazeGenerator::GetCorrectTiles() const {
    TileRef start, end;
    for (const auto& t : _mazeTiles) {
        if (t && t->_isStartTile) start = t;
        if (t && t->_isEndTile) end = t;
    }
    std::vector<TileRef> path;
    if (!start || !end) return path;
    std::set<const MazeTile*> visited;
    TileRef current = start;
    while (current && current != end) {
        // The insert fails on a tile already walked, which stops a loop of links from running for
        // ever; the tiles found so far are returned without the repeated one.
        if (!visited.insert(current.TryGet()).second) {
            platform::Error("The correct path of the maze comes back on itself");
            return path;
        }
        path.push_back(current);
        TileRef next;
        // The first correct outlet wins. The end tile must be marked correct as well, or the walk
        // breaks off just before it.
        for (const auto& out : current->GetOutlets())
            if (out && out->_isCorrectTile) {
                next = out;
                break;
            }
        if (!next) {
            platform::Error("The correct path of the maze breaks off before its end");
            return path;
        }
        current = next;
    }
    // The loop stops on the end tile without adding it.
    path.push_back(end);
    return path;
}

void MazeGenerator::ChangeTool(int mode) {
    // The numbers are those of Mode; others leave the mode unchanged.
    if (mode >= 0 && mode <= 2) _currentMode = Mode(mode);
}

void MazeGenerator::ResetMaze() {
    // Links and the start, end and correct marks are left in place.
    for (auto& t : _mazeTiles)
        if (t) t->DisableTile();
}

}  // namespace BexaBase::GameTemplates::Maze
