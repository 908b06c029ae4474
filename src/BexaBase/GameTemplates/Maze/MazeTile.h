#pragma once
// One cell of a maze: the tiles it may be entered from and continued into, and its part of the child's path.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Maze {

class MazeGenerator;

/// Passes its touches on to the generator two levels up (tile, tile parent, generator); its renderer shows the path.
class MazeTile : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerEnterHandler {
public:
    static void Describe(engine::Type<MazeTile>& type);

    /// Shows the tile as part of the path in `color`; a missing sprite keeps the current one.
    void EnableTile(std::shared_ptr<const engine::Sprite> sprite, glm::vec4 color);
    void DisableTile();
    void ClearInletsAndOutlets();
    void AddInlets(engine::Handle<MazeTile> tile);
    void AddOutlets(engine::Handle<MazeTile> tile);
    const std::vector<engine::Handle<MazeTile>>& GetInlets() const { return _inlets; }
    const std::vector<engine::Handle<MazeTile>>& GetOutlets() const { return _outlets; }
    void SetColor(glm::vec4 color);
    glm::vec4 CurrentColor() const;
    void SetCurrentColor(glm::vec4 color) { SetColor(color); }
    bool HasInlet(const MazeTile& tile) const;
    bool HasOutlet(const MazeTile& tile) const;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerEnter(engine::PointerEvent& e) override;

    std::vector<engine::Handle<MazeTile>> _inlets, _outlets;
    bool _isStartTile = false, _isEndTile = false, _isCorrectTile = false;
    bool IsTileEnabled = false;

protected:
    void Awake() override;

private:
    engine::SpriteRenderer* Renderer() const;

    engine::Handle<MazeGenerator> _mazeGenerator;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    glm::vec4 _defaultColor{1};
};

}  // namespace BexaBase::GameTemplates::Maze
