#include "BexaBase/GameTemplates/Colouring/ColoringGameManager.h"

#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"

namespace BexaBase::Core::GameTemplates::Coloring {
namespace {

enum Tab { kColour, kGlitter, kPattern };
constexpr float kSlideDelay = 0.5f;

}  // namespace

void ColoringGameManager::Awake() { PaintSettings::inputEnabled = true; }

void ColoringGameManager::Click() {
    if (PluginManager::Instance)
        PluginManager::Instance->PlaySound(Quibbo::Modules::AudioHandler::CommonSound::ButtonClick);
}

void ColoringGameManager::Show(const engine::Handle<engine::Button>& button, bool shown) {
    if (!button) return;
    auto& t = button->GetTransform();
    if (t.ChildCount() == 0) return;
    if (auto* mark = t.Child(0).GetObject().GetComponent<engine::Image>()) mark->SetEnabled(shown);
}

bool ColoringGameManager::BrushToolActive() const {
    if (!_brushTool || _brushTool->GetTransform().ChildCount() == 0) return false;
    auto* mark = _brushTool->GetTransform().Child(0).GetObject().GetComponent<engine::Image>();
    return mark && mark->Enabled();
}

engine::ScrollSnap* ColoringGameManager::Snap(const engine::Handle<engine::Object>& palette) const {
    return palette ? palette->GetComponentInChildren<engine::ScrollSnap>(true) : nullptr;
}

engine::Object* ColoringGameManager::Swatch(const engine::Handle<engine::Object>& palette, int index) const {
    auto* snap = Snap(palette);
    if (!snap) return nullptr;
    auto* view = snap->GetObject().GetComponent<engine::ScrollView>();
    if (!view || !view->content) return nullptr;
    auto& content = view->content->GetTransform();
    if (index < 0 || index >= content.ChildCount()) return nullptr;
    return &content.Child(index).GetObject();
}

void ColoringGameManager::Start() {
    if (_brushTool)
        _brushTool->onClick.AddListener([this] {
            Click();
            Show(_brushTool, true);
            Show(_bucketTool, false);
            if (_coloringManger) _coloringManger->SetIsBucketColoring(false);
        });
    if (_bucketTool)
        _bucketTool->onClick.AddListener([this] {
            Click();
            Show(_brushTool, false);
            Show(_bucketTool, true);
            if (_coloringManger) _coloringManger->SetIsBucketColoring(true);
        });
    if (_colorButton) _colorButton->onClick.AddListener([this] { InitColor(); });
    if (_glitterButton) _glitterButton->onClick.AddListener([this] { InitGlitter(); });
    if (_patterButton) _patterButton->onClick.AddListener([this] { InitPattern(); });
    if (_colorPalette)
        if (engine::Transform* parent = _colorPalette->GetTransform().Parent())
            if (auto* rect = parent->GetObject().GetComponent<engine::UIRect>())
                panel_ = engine::Handle<engine::UIRect>(rect);
    if (_coloringManger) {
        _coloringManger->OnPointerDown.AddListener([this](PaintBoard* board) { OnPartDown(board); });
        _coloringManger->OnPointerUp.AddListener([this](PaintBoard*) { OnPartUp(); });
    }
    if (_undoButton) _undoButton->onClick.AddListener([this] { OnUndoButtonClick(); });
    if (_redoButton) _redoButton->onClick.AddListener([this] { OnRedoButtonClick(); });

    const engine::Handle<engine::Object>* palettes[] = {&_colorPalette, &_glitterPalette, &_patternPalette};
    for (int p = 0; p < 3; ++p) {
        auto* snap = Snap(*palettes[p]);
        if (!snap) continue;
        snap->onItemChanged.AddListener([this, p](int index) {
            if (p == kColour) ChangeColor(index);
            if (p == kGlitter) ChangeGlitter(index);
            if (p == kPattern) ChangePattern(index);
        });
        engine::Handle<engine::ScrollSnap> snapHandle(snap);
        for (int i = 0;; ++i) {
            engine::Object* swatch = Swatch(*palettes[p], i);
            if (!swatch) break;
            if (auto* button = swatch->GetComponent<engine::Button>())
                button->onClick.AddListener([this, snapHandle, p, i] {
                    if (snapHandle) snapHandle->SnapTo(i);
                    // The tapped swatch is the child's choice at once, not only once the list has settled.
                    if (p == kColour) ChangeColor(i);
                    if (p == kGlitter) ChangeGlitter(i);
                    if (p == kPattern) ChangePattern(i);
                });
        }
    }
    InitColor();
}

void ColoringGameManager::ShowTab(int tab) {
    Click();
    Show(_colorButton, tab == kColour);
    Show(_glitterButton, tab == kGlitter);
    Show(_patterButton, tab == kPattern);
    if (_colorPalette) _colorPalette->SetActive(tab == kColour);
    if (_glitterPalette) _glitterPalette->SetActive(tab == kGlitter);
    if (_patternPalette) _patternPalette->SetActive(tab == kPattern);
}

void ColoringGameManager::InitColor() {
    ShowTab(kColour);
    if (!_coloringManger) return;
    _coloringManger->CurrentBrushData.UsePattern = false;
    if (auto* snap = Snap(_colorPalette)) ChangeColor(snap->Target());
}

void ColoringGameManager::InitGlitter() {
    ShowTab(kGlitter);
    if (!_coloringManger) return;
    _coloringManger->CurrentBrushData.UsePattern = true;
    _coloringManger->CurrentBrushData.BrushColor = glm::vec4(1);
    if (auto* snap = Snap(_glitterPalette)) ChangeGlitter(snap->Target());
}

void ColoringGameManager::InitPattern() {
    ShowTab(kPattern);
    if (!_coloringManger) return;
    _coloringManger->CurrentBrushData.UsePattern = true;
    _coloringManger->CurrentBrushData.BrushColor = glm::vec4(1);
    if (auto* snap = Snap(_patternPalette)) ChangePattern(snap->Target());
}

void ColoringGameManager::ChangeColor(int centeredPanel) {
    engine::Object* swatch = Swatch(_colorPalette, centeredPanel);
    if (!swatch || !_coloringManger) return;
    if (auto* image = swatch->GetComponent<engine::Image>())
        _coloringManger->CurrentBrushData.BrushColor = image->color;
}

void ColoringGameManager::ChangeGlitter(int centeredPanel) {
    engine::Object* swatch = Swatch(_glitterPalette, centeredPanel);
    if (!swatch || !_coloringManger) return;
    if (auto* image = swatch->GetComponent<engine::Image>())
        _coloringManger->CurrentBrushData.PatternTexture = image->sprite;
}

void ColoringGameManager::ChangePattern(int centeredPanel) {
    engine::Object* swatch = Swatch(_patternPalette, centeredPanel);
    if (!swatch || !_coloringManger) return;
    if (auto* image = swatch->GetComponent<engine::Image>())
        _coloringManger->CurrentBrushData.PatternTexture = image->sprite;
}

void ColoringGameManager::OnPartDown(PaintBoard* board) {
    undoStack_.push_back(engine::Handle<PaintBoard>(board));
    if (undoStack_.size() > kUndoLimit) undoStack_.erase(undoStack_.begin());
    if (!BrushToolActive() || !panel_) return;
    engine::UIRect* rect = &panel_.Get();
    tween::Kill(rect);
    const float width = rect->Rect().size.x;
    engine::Handle<engine::UIRect> h = panel_;
    tween::To(
        rect, [h] { return h ? h->anchoredPosition.x : 0.f; },
        [h](float x) {
            if (h) h->anchoredPosition.x = x;
        },
        width, kSlideSeconds);
}

void ColoringGameManager::OnPartUp() {
    if (!BrushToolActive() || !panel_) return;
    engine::UIRect* rect = &panel_.Get();
    engine::Handle<engine::UIRect> h = panel_;
    tween::To(
        rect, [h] { return h ? h->anchoredPosition.x : 0.f; },
        [h](float x) {
            if (h) h->anchoredPosition.x = x;
        },
        0.f, kSlideSeconds)
        .Delay(kSlideDelay);
}

void ColoringGameManager::OnUndoButtonClick() {
    Click();
    if (undoStack_.empty()) return;
    auto board = undoStack_.back();
    undoStack_.pop_back();
    if (!board) return;
    if (board->CanUndo()) board->Undo();
    if (board->CanRedo()) redoStack_.push_back(board);
}

void ColoringGameManager::OnRedoButtonClick() {
    Click();
    if (redoStack_.empty()) return;
    auto board = redoStack_.back();
    redoStack_.pop_back();
    if (!board) return;
    if (board->CanRedo()) board->Redo();
    if (board->CanUndo()) undoStack_.push_back(board);
}

void ColoringGameManager::ReloadScene() {
    if (engine::Scene* scene = ActiveScene()) LoadScene(scene->Name(), engine::LoadMode::Single);
}

void BrushSetter::InitializeBrush() { InitBrush(Data, _paintManager.TryGet(), IsBucketColoring); }

engine::Routine BrushSetter::FindBoard() {
    for (;;) {
        if (auto* board = GetObject().GetComponent<PaintBoard>()) {
            _paintManager = engine::Handle<PaintBoard>(board);
            InitializeBrush();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace BexaBase::Core::GameTemplates::Coloring
