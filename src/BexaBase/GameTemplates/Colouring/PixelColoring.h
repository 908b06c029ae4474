#pragma once
// Free pixel colouring: a finger paints whole cells of the grid, with undo and redo of whole strokes.

#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "BexaBase/GameUtils/StrokeSound.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::PixelColoring {

using BexaBase::StrokeSound;
using Core::GameTemplates::Coloring::PaintBoard;

/// On the canvas object (the grid creator's canvas). Each stroke is one history entry of the cells it coloured;
/// entry 0 is the white start and is never undone.
class PixelColoring : public engine::Component, public engine::PointerDownHandler, public engine::DragHandler {
public:
    static void Describe(engine::Type<PixelColoring>& type) {
        type.Field("brushSprite", &PixelColoring::_brushSprite)
            .Field("strokeSound", &PixelColoring::strokeSound)
            .Field("OnPointerDown", &PixelColoring::OnPointerDownEvent)
            .Operation("Undo", &PixelColoring::Undo)
            .Operation("Redo", &PixelColoring::Redo)
            .Operation("SetColor", &PixelColoring::SetColor);
    }

    void Undo();
    void Redo();
    void SetColor(glm::vec4 colour);
    /// The cell a canvas pixel falls in, clamped to the grid.
    static glm::ivec2 CellAt(glm::ivec2 pixel, glm::ivec2 texture);
    PaintBoard* Board() const { return _paintManager.TryGet(); }
    int HistoryIndex() const { return _histIndex; }
    size_t HistorySize() const { return _historyStack.size(); }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;

    std::shared_ptr<const engine::Sprite> _brushSprite;
    StrokeSound::Clip strokeSound;  // none: the app's common stroke sound
    /// Each touch that starts on the canvas (to hide a hint, say).
    engine::EventList<> OnPointerDownEvent;

protected:
    void Start() override { StartRoutine(Prepare()); }

private:
    engine::Routine Prepare();
    void PaintCell(glm::vec2 screen);
    void StampCell(int index, glm::vec4 colour);

    engine::Handle<PaintBoard> _paintManager;
    StrokeSound stroke_;
    glm::vec4 colour_{1, 0, 0, 1};  // kept until the painting component exists
    float _pixelWorldSize = 1;
    std::vector<std::map<int, glm::vec4>> _historyStack;
    int _histIndex = 0;
};

/// The palette of free pixel colouring: the centred swatch's colour is the brush colour.
class PixelColoringGameManager : public engine::Component {
public:
    static void Describe(engine::Type<PixelColoringGameManager>& type) {
        type.Field("paintManager", &PixelColoringGameManager::_paintManager)
            .Field("colorPalette", &PixelColoringGameManager::_colorPalette)
            .Operation("ChangeColor", &PixelColoringGameManager::ChangeColor);
    }
    void ChangeColor(int centeredPanel);

    engine::Handle<PixelColoring> _paintManager;
    engine::Handle<engine::Object> _colorPalette;

protected:
    void Start() override;
};

}  // namespace BexaBase::GameTemplates::PixelColoring
