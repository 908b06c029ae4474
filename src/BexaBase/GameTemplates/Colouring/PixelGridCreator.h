#pragma once
// Builds a pixel picture's white canvas and its cell grid, and publishes the grid's geometry.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::PixelColoring {

/// Cells of `pixelSize` with lines of `borderThickness` between them; neighbouring cells share their lines. The
/// latest one created publishes its geometry to the other pixel games of the scene.
class PixelGridCreator : public engine::Component {
public:
    static void Describe(engine::Type<PixelGridCreator>& type) {
        type.Field("canvasSpriteRenderer", &PixelGridCreator::_canvasSpriteRenderer)
            .Field("gridSpriteRenderer", &PixelGridCreator::_gridSpriteRenderer)
            .Field("createGridOnStart", &PixelGridCreator::_createGridOnStart)
            .Field("resolution", &PixelGridCreator::_resolution)
            .Field("pixelSize", &PixelGridCreator::_pixelSize)
            .Field("borderThickness", &PixelGridCreator::_borderThickness)
            .Field("lineColor", &PixelGridCreator::_lineColor)
            .Field("cornerRadius", &PixelGridCreator::_cornerRadius)
            .Field("OnInitialize", &PixelGridCreator::OnInitialize);
    }

    /// The cells whose entry is not 0 (all of them when empty).
    void CreateCanvasImage(const std::vector<int>& cells = {});
    void CreateGrid(const std::vector<int>& cells = {});
    glm::ivec2 GridDimensions() const { return gridDimensions_; }

    static engine::Handle<PixelGridCreator> Instance;
    static glm::ivec2 Resolution;
    static int AdjustedPixelSize;    // the cell pitch: cell plus one line
    static int AdjustedPixelOffset;  // from a cell's corner to its centre

    engine::Handle<engine::SpriteRenderer> _canvasSpriteRenderer, _gridSpriteRenderer;
    bool _createGridOnStart = true;
    glm::vec2 _resolution{10, 10};
    int _pixelSize = 50;
    int _borderThickness = 3;
    /// The lines' colour; with a corner radius the lines also round off each cell's corners, so cells read as tiles.
    glm::vec4 _lineColor{0, 0, 0, 1};
    int _cornerRadius = 0;
    engine::EventList<> OnInitialize;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const engine::Handle<engine::SpriteRenderer>& renderer, std::vector<uint8_t> pixels) const;
    /// Whether a pixel of a cell (from its lower left corner) lies beyond its rounded corner.
    bool OutsideRoundedCorner(int x, int y) const;
    bool Used(const std::vector<int>& cells, int index) const {
        return cells.empty() || (size_t(index) < cells.size() && cells[size_t(index)] != 0);
    }
    glm::ivec2 gridDimensions_{0};
};

}  // namespace BexaBase::GameTemplates::PixelColoring
