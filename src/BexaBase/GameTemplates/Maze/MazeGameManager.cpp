/*
 * Sets up one maze out of a list, passes its events on and plays the ending. `Awake` places the
 * maze, start and end objects and hooks the `MazeGenerator`'s events to the manager's own, so
 * listeners need to know only the manager. `Begin` shrinks the maze to nothing and lets
 * `OnGameInit` grow it back to the scale that `Awake` saved. When the maze is completed,
 * `OnGameComplete` either ends the `MiniGame` with sparkle and sound or sends an object along the
 * correct tiles.
 */
#include "BexaBase/GameTemplates/Maze/MazeGameManager.h"

#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/GameTemplates/Maze/MazeGenerator.h"
#include "BexaBase/GameTemplates/Maze/MazeTile.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Maze {

using Quibbo::Modules::AudioHandler::AudioHandler;

void MazeGameManager::Describe(engine::Type<MazeGameManager>& type) {
    type.Field("_mazeIndex", &MazeGameManager::_mazeIndex)
        .Field("_mazeObjects", &MazeGameManager::_mazeObjects)
        .Field("_startObject", &MazeGameManager::_startObject)
        .Field("_endObject", &MazeGameManager::_endObject)
        .Field("_sparkleParticle", &MazeGameManager::_sparkleParticle)
        .Field("_gameOverSound", &MazeGameManager::_gameOverSound)
        .Field("_indicator", &MazeGameManager::_indicator)
        .Field("_moveObjectOnMaze", &MazeGameManager::_moveObjectOnMaze)
        .Field("_objectToMoveTemplate", &MazeGameManager::_objectToMoveTemplate)
        .Field("_moveStartDelay", &MazeGameManager::_moveStartDelay)
        .Field("_moveSpeed", &MazeGameManager::_moveSpeed)
        .Field("_rotateObject", &MazeGameManager::_rotateObject)
        .Field("_onMovementStart", &MazeGameManager::_onMovementStart)
        .Field("_onMovementEnd", &MazeGameManager::_onMovementEnd)
        .Field("OnPointerDown", &MazeGameManager::OnPointerDown)
        .Field("OnPointerUp", &MazeGameManager::OnPointerUp)
        .Field("OnMazeStart", &MazeGameManager::OnMazeStart)
        .Field("OnMazeComplete", &MazeGameManager::OnMazeComplete)
        .Field("OnCorrectTileEnter", &MazeGameManager::OnCorrectTileEnter)
        .Field("OnIncorrectTileEnter", &MazeGameManager::OnIncorrectTileEnter)
        .Field("OnTileChanged", &MazeGameManager::OnTileChanged)
        .Operation("OnGameInit", &MazeGameManager::OnGameInit)
        .Check([](const MazeGameManager& m) -> std::string {
            // Valid indices run from 0 to size - 1, so an empty maze list fails for every index.
            if (m._mazeIndex < 0 || m._mazeIndex >= int(m._mazeObjects.size())) return "_mazeIndex names no maze";
            if (m._moveSpeed <= 0) return "_moveSpeed must be above zero";
            return "";
        });
}

// A template is instantiated under the manager, while an object already in the scene is used where
// it stands. An unset handle gives null, which callers have to expect.
engine::Object* MazeGameManager::Place(const engine::Handle<engine::Object>& object) {
    if (!object) return nullptr;
    if (object->IsTemplate()) return &Instantiate(*object, &GetTransform());
    return object.TryGet();
}

void MazeGameManager::Awake() {
    if (_mazeIndex < 0 || _mazeIndex >= int(_mazeObjects.size())) {
        platform::Error("[MazeGameManager] No maze at index {}", _mazeIndex);
        // Leaves the maze and generator handles empty; `Begin`, `OnGameInit` and
        // `MoveObjectOnMaze` test them before use.
        return;
    }
    engine::Object* maze = Place(_mazeObjects[size_t(_mazeIndex)]);
    if (!maze) return;
    _mazeTransform = engine::Handle<engine::Transform>(&maze->GetTransform());
    // Must be read before `Begin` sets the scale to zero, or there would be no size to grow back
    // to.
    _initialScale = maze->GetTransform().LocalScale();
    Place(_startObject);
    // Kept for the end of the walk, when the moving object turns towards this point.
    if (engine::Object* end = Place(_endObject)) _endObjectPosition = end->GetTransform().Position();
    auto* generator = maze->GetComponent<MazeGenerator>();
    if (!generator) generator = maze->GetComponentInChildren<MazeGenerator>();
    _mazeGenerator = engine::Handle<MazeGenerator>(generator);
    if (!generator) return;
    // The generator's completion event gets two listeners: this one plays the ending, and the one
    // further down passes the event on.
    generator->OnMazeComplete.AddListener([this](TileRef tile) { OnGameComplete(tile); });
    generator->OnPointerDown.AddListener([this](TileRef t) { OnPointerDown.Raise(t); });
    generator->OnPointerUp.AddListener([this](TileRef t) { OnPointerUp.Raise(t); });
    generator->OnMazeStart.AddListener([this](TileRef t) { OnMazeStart.Raise(t); });
    generator->OnMazeComplete.AddListener([this](TileRef t) { OnMazeComplete.Raise(t); });
    generator->OnCorrectTileEnter.AddListener([this](TileRef t) { OnCorrectTileEnter.Raise(t); });
    generator->OnIncorrectTileEnter.AddListener([this](TileRef t) { OnIncorrectTileEnter.Raise(t); });
    generator->OnTileChanged.AddListener([this](TileRef a, TileRef b) { OnTileChanged.Raise(a, b); });
}

engine::Routine MazeGameManager::Begin() {
    // Hidden by scale until the delay is over; `OnGameInit` then starts the growth.
    if (_mazeTransform) _mazeTransform->SetLocalScale(glm::vec3(0));
    co_await engine::Seconds(kGrowDelaySeconds);
    OnGameInit();
    if (!_indicator) co_return;
    co_await engine::Seconds(kIndicatorDelaySeconds);
    // Added after the second delay, so tile changes before then do not move the indicator. The
    // second argument is the tile it jumps to, and it may be empty.
    OnTileChanged.AddListener([this](TileRef, TileRef tile) {
        if (_indicator && tile) _indicator->SetPosition(tile->GetTransform().Position());
    });
}

void MazeGameManager::OnGameInit() {
    // `OutBack` overshoots the target slightly before settling, so the maze is briefly larger than
    // its saved scale.
    if (_mazeTransform) tween::Scale(_mazeTransform, _initialScale, kGrowSeconds).Ease(tween::OutBack);
}

// The two endings exclude each other: with `_moveObjectOnMaze` set, this method plays no sparkle
// or sound and does not call `EndGame`, and the walk reports through `_onMovementStart` and
// `_onMovementEnd`.
void MazeGameManager::OnGameComplete(TileRef) {
    if (_moveObjectOnMaze) {
        StartRoutine(MoveObjectOnMaze());
        return;
    }
    if (_sparkleParticle) _sparkleParticle->Play();
    if (_gameOverSound)
        if (auto audio = AudioHandler::Instance()) audio->PlaySound(_gameOverSound);
    if (auto* game = GetObject().GetComponent<MiniGame>()) game->EndGame();
}

namespace {
// Ignores z, so a difference in depth between object and tile does not lengthen the travel time.
float Planar(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(b - a)); }
}  // namespace

// Snaps the z angle to 0, 90, 180 or -90 degrees and keeps the other two. The x share of the
// direction decides: (1, 2) has x = 0.45 and y = 0.89, giving 90, while (3, 4) has x = 0.6 and
// gives 0, although it rises more than it runs.
void MazeGameManager::Turn(engine::Transform& object, glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Points that coincide have no direction, and dividing by their distance would spoil the
    // angle, so the object keeps its heading.
    if (length <= 1e-5f) return;
    d /= length;
    const float r = d.x;
    glm::vec3 euler = object.Euler();
    if (r > -0.5f && r < 0.5f)
        euler.z = d.y > 0.5f ? 90.f : -90.f;
    else
        euler.z = r > 0.5f ? 0.f : 180.f;
    object.SetEuler(euler);
}

// Walks the tiles in the order `GetCorrectTiles` returns them, one linear tween at a time, waiting
// out each tween's duration before starting the next.
engine::Routine MazeGameManager::MoveObjectOnMaze() {
    _onMovementStart.Raise();
    engine::Object* moving = Place(_objectToMoveTemplate);
    movingObject_ = engine::Handle<engine::Object>(moving);
    std::vector<TileRef> tiles;
    if (_mazeGenerator) tiles = _mazeGenerator->GetCorrectTiles();
    if (!moving || tiles.empty()) {
        // With nothing to move or no path, the end event still follows the start event, so
        // listeners waiting for it are not left hanging.
        _onMovementEnd.Raise();
        co_return;
    }
    engine::Handle<engine::Transform> object(&moving->GetTransform());
    // A speed of zero or less would break the divisions below, so 1 takes its place.
    const float speed = _moveSpeed > 0 ? _moveSpeed : 1.f;
    const float toFirst = Planar(object->Position(), tiles[0]->GetTransform().Position()) / speed;
    tween::Move(object, tiles[0]->GetTransform().Position(), toFirst).Ease(tween::Linear).Delay(_moveStartDelay);
    // Covers the tween's own delay as well as its travel time; otherwise the first step would
    // begin before the object had reached tile 0.
    co_await engine::Seconds(toFirst + _moveStartDelay);
    // Every step lasts as long as the first one; a path of one tile has no step to measure.
    const float step =
        tiles.size() > 1 ? Planar(tiles[0]->GetTransform().Position(), tiles[1]->GetTransform().Position()) / speed : 0;
    // Written as `i + 1 < size` because `size() - 1` would wrap around for an empty unsigned size.
    // With first tiles 2 units apart and a speed of 4, each step takes 0.5 seconds, even between
    // tiles spaced differently.
    for (size_t i = 0; i + 1 < tiles.size(); ++i) {
        // Tested on every step because the object or a tile may be destroyed during the waits.
        if (!object || !tiles[i] || !tiles[i + 1]) co_return;
        const glm::vec3 from = tiles[i]->GetTransform().Position(), to = tiles[i + 1]->GetTransform().Position();
        if (_rotateObject) Turn(*object, from, to);
        tween::Move(object, to, step).Ease(tween::Linear);
        co_await engine::Seconds(step);
    }
    if (_rotateObject && object) Turn(*object, object->Position(), _endObjectPosition);
    _onMovementEnd.Raise();
}

}  // namespace BexaBase::GameTemplates::Maze
