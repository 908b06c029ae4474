/*
 * Keeps one tile's links, path state and look, and hands its pointer events to the generator with
 * itself as the argument. The tile decides nothing about the path: the generator answers by
 * calling back into the methods that enable, disable, link and colour it. Awake has to run first,
 * since it finds the generator and the renderer. Without a generator the events are dropped, and
 * without a renderer only the drawing is skipped.
 */
#include "BexaBase/GameTemplates/Maze/MazeTile.h"

#include <algorithm>

#include "BexaBase/GameTemplates/Maze/MazeGenerator.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Maze {

void MazeTile::Describe(engine::Type<MazeTile>& type) {
    type.Field("_inlets", &MazeTile::_inlets)
        .Field("_outlets", &MazeTile::_outlets)
        .Field("_isStartTile", &MazeTile::_isStartTile)
        .Field("_isEndTile", &MazeTile::_isEndTile)
        .Field("_isCorrectTile", &MazeTile::_isCorrectTile)
        .Operation("DisableTile", &MazeTile::DisableTile)
        .Operation("ClearInletsAndOutlets", &MazeTile::ClearInletsAndOutlets);
}

void MazeTile::Awake() {
    // The generator sits on the parent of the tiles' parent; the tile's look is captured before any touch.
    if (engine::Object* parent = GetObject().Parent())
        if (engine::Object* grand = parent->Parent())
            _mazeGenerator = engine::Handle<MazeGenerator>(grand->GetComponent<MazeGenerator>());
    _spriteRenderer = engine::Handle<engine::SpriteRenderer>(GetObject().GetComponent<engine::SpriteRenderer>());
    // ClearInletsAndOutlets paints this colour back, and CurrentColor falls back on it when there
    // is no renderer.
    if (_spriteRenderer) _defaultColor = _spriteRenderer->color;
}

engine::SpriteRenderer* MazeTile::Renderer() const { return _spriteRenderer.TryGet(); }

void MazeTile::EnableTile(std::shared_ptr<const engine::Sprite> sprite, glm::vec4 color) {
    // Set before the renderer is looked up, because the path rules read this flag and must work
    // for a tile that can't be drawn.
    IsTileEnabled = true;
    auto* r = Renderer();
    if (!r) return;
    r->SetEnabled(true);
    r->color = color;
    if (sprite) r->sprite = std::move(sprite);
}

void MazeTile::DisableTile() {
    IsTileEnabled = false;
    if (auto* r = Renderer()) r->SetEnabled(false);
}

void MazeTile::ClearInletsAndOutlets() {
    _inlets.clear();
    _outlets.clear();
    SetColor(_defaultColor);
}

namespace {
void AddOnce(std::vector<engine::Handle<MazeTile>>& list, engine::Handle<MazeTile> tile) {
    // Strokes may cross the same pair of tiles repeatedly; the list still holds each neighbour
    // once.
    if (std::find(list.begin(), list.end(), tile) == list.end()) list.push_back(std::move(tile));
}
bool Holds(const std::vector<engine::Handle<MazeTile>>& list, const MazeTile& tile) {
    // Tiles are compared by address, so a handle whose TryGet gives null can't match.
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.TryGet() == &tile; });
}
}  // namespace

void MazeTile::AddInlets(engine::Handle<MazeTile> tile) { AddOnce(_inlets, std::move(tile)); }
void MazeTile::AddOutlets(engine::Handle<MazeTile> tile) { AddOnce(_outlets, std::move(tile)); }
bool MazeTile::HasInlet(const MazeTile& tile) const { return Holds(_inlets, tile); }
bool MazeTile::HasOutlet(const MazeTile& tile) const { return Holds(_outlets, tile); }

void MazeTile::SetColor(glm::vec4 color) {
    if (auto* r = Renderer()) r->color = color;
}

glm::vec4 MazeTile::CurrentColor() const {
    auto* r = Renderer();
    return r ? r->color : _defaultColor;
}

void MazeTile::OnPointerDown(engine::PointerEvent&) {
    if (_mazeGenerator) _mazeGenerator->Tile_OnPointerDown(engine::Handle<MazeTile>(this));
}

void MazeTile::OnPointerUp(engine::PointerEvent&) {
    if (_mazeGenerator) _mazeGenerator->Tile_OnPointerUp(engine::Handle<MazeTile>(this));
}

void MazeTile::OnPointerEnter(engine::PointerEvent&) {
    if (_mazeGenerator) _mazeGenerator->Tile_OnPointerEnter(engine::Handle<MazeTile>(this));
}

}  // namespace BexaBase::GameTemplates::Maze
