#pragma once
// The colouring screen's controller: brush and bucket, three palettes, undo and redo, and the palette panel that
// slides away while the child paints.

#include <vector>

#include "BexaBase/GameTemplates/Colouring/BrushData.h"
#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"

namespace engine {
class ScrollSnap;
}  // namespace engine

namespace BexaBase::Core::GameTemplates::Coloring {

/// A button counts as selected while the image of its first child (its mark) is shown.
class ColoringGameManager : public engine::Component {
public:
    static void Describe(engine::Type<ColoringGameManager>& type) {
        type.Field("coloringManager", &ColoringGameManager::_coloringManger)
            .Field("colorPalette", &ColoringGameManager::_colorPalette)
            .Field("glitterPalette", &ColoringGameManager::_glitterPalette)
            .Field("patternPalette", &ColoringGameManager::_patternPalette)
            .Field("brushTool", &ColoringGameManager::_brushTool)
            .Field("bucketTool", &ColoringGameManager::_bucketTool)
            .Field("colorButton", &ColoringGameManager::_colorButton)
            .Field("glitterButton", &ColoringGameManager::_glitterButton)
            .Field("patternButton", &ColoringGameManager::_patterButton)
            .Field("undoButton", &ColoringGameManager::_undoButton)
            .Field("redoButton", &ColoringGameManager::_redoButton)
            .Operation("InitColor", &ColoringGameManager::InitColor)
            .Operation("InitGlitter", &ColoringGameManager::InitGlitter)
            .Operation("InitPattern", &ColoringGameManager::InitPattern)
            .Operation("ChangeColor", &ColoringGameManager::ChangeColor)
            .Operation("ChangeGlitter", &ColoringGameManager::ChangeGlitter)
            .Operation("ChangePattern", &ColoringGameManager::ChangePattern)
            .Operation("OnUndoButtonClick", &ColoringGameManager::OnUndoButtonClick)
            .Operation("OnRedoButtonClick", &ColoringGameManager::OnRedoButtonClick)
            .Operation("ReloadScene", &ColoringGameManager::ReloadScene);
    }

    void InitColor();
    void InitGlitter();
    void InitPattern();
    /// Listeners of the palettes' centred-item events (the centred index).
    void ChangeColor(int centeredPanel);
    void ChangeGlitter(int centeredPanel);
    void ChangePattern(int centeredPanel);
    void OnUndoButtonClick();
    void OnRedoButtonClick();
    void ReloadScene();

    bool BrushToolActive() const;
    size_t UndoDepth() const { return undoStack_.size(); }
    size_t RedoDepth() const { return redoStack_.size(); }

    /// The undo list keeps only this many of the latest touched parts.
    static constexpr size_t kUndoLimit = 9;
    static constexpr float kSlideSeconds = 0.5f;

    engine::Handle<ColoringMultipleSprites> _coloringManger;
    engine::Handle<engine::Object> _colorPalette, _glitterPalette, _patternPalette;
    engine::Handle<engine::Button> _brushTool, _bucketTool;
    engine::Handle<engine::Button> _colorButton, _glitterButton, _patterButton;
    engine::Handle<engine::Button> _undoButton, _redoButton;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnPartDown(PaintBoard* board);
    void OnPartUp();
    void Show(const engine::Handle<engine::Button>& button, bool shown);
    void ShowTab(int tab);
    void Click();
    /// The swatch at `index` of a palette's list.
    engine::Object* Swatch(const engine::Handle<engine::Object>& palette, int index) const;
    engine::ScrollSnap* Snap(const engine::Handle<engine::Object>& palette) const;

    std::vector<engine::Handle<PaintBoard>> undoStack_, redoStack_;
    engine::Handle<engine::UIRect> panel_;
};

/// Applies one fixed brush to the painting component on its own object, once that has appeared.
class BrushSetter : public engine::Component {
public:
    static void Describe(engine::Type<BrushSetter>& type) {
        type.Field("IsBucketColoring", &BrushSetter::IsBucketColoring)
            .Field("BrushData", &BrushSetter::Data)
            .Operation("InitializeBrush", &BrushSetter::InitializeBrush);
    }

    void InitializeBrush();

    bool IsBucketColoring = false;
    BrushData Data;

protected:
    void Start() override { StartRoutine(FindBoard()); }

private:
    engine::Routine FindBoard();
    engine::Handle<PaintBoard> _paintManager;
};

}  // namespace BexaBase::Core::GameTemplates::Coloring
