#include "BexaBase/GameTemplates/Colouring/ColorByNumberManager.h"

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace BexaBase::GameTemplates::ColorByNumber {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr float kSameColour = 1e-10f;

bool Differs(glm::vec4 a, glm::vec4 b) {
    const glm::vec4 d = a - b;
    return glm::dot(d, d) >= kSameColour;
}

engine::Image* Mark(engine::Object& button) {
    auto& t = button.GetTransform();
    return t.ChildCount() > 0 ? t.Child(0).GetObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void ColorByNumberManager::Awake() {
    auto* page = GetObject().GetComponentInChildren<ColoringMultipleSprites>(true);
    if (!page) throw std::logic_error("colour by number needs a colouring page among its children");
    _coloringManager = engine::Handle<ColoringMultipleSprites>(page);
    page->UseFixedPoints = true;
    page->Points.clear();
    _areasColored.assign(_colorData.size(), 0);
    int k = 0;
    for (size_t i = 0; i < _colorData.size(); ++i) {
        for (auto& marker : _colorData[i].ColorAreas) {
            page->Points.push_back(marker ? glm::vec2(marker->Position()) : glm::vec2(0));
            _targetColors[k] = _colorData[i].Color;
            _currentColors[k] = kWhite;
            ++k;
        }
        _colorData[i].Index = int(i);
    }
}

engine::Object* ColorByNumberManager::Button(int entry) const {
    return entry >= 0 && size_t(entry) < _buttons.size() ? _buttons[size_t(entry)].TryGet() : nullptr;
}

void ColorByNumberManager::Start() {
    for (size_t i = 0; i < _colorData.size(); ++i) {
        if (i > 0) _colorData[i].Address = _colorData[i - 1].Address + int(_colorData[i - 1].ColorAreas.size());
        if (!_button) continue;
        engine::Object& b = Instantiate(*_button, _buttonParent.TryGet());
        b.SetName(_button->Name() + " " + _colorData[i].Number);
        b.SetActive(true);
        if (auto* image = b.GetComponent<engine::Image>()) image->color = _colorData[i].Color;
        if (auto* text = b.GetComponentInChildren<engine::Text>()) text->SetText(_colorData[i].Number);
        if (i == 0)
            if (auto* mark = Mark(b)) {
                _highlight = engine::Handle<engine::Image>(mark);
                mark->color = kBlack;
            }
        if (auto* button = b.GetComponent<engine::Button>())
            button->onClick.AddListener([this, i] { SelectColor(int(i)); });
        _buttons.push_back(engine::Handle<engine::Object>(&b));
    }
    _currentData = _colorData.empty() ? Data{} : _colorData[0];
    _coloringManager->OnPointerDown.AddListener([this](PaintBoard* board) {
        if (auto* part = board->GetObject().GetComponent<Core::GameTemplates::Coloring::ColoringPart>())
            OnPartDown(part->index);
    });
    _coloringManager->OnPointerUp.AddListener([this](PaintBoard*) { OnPartUp(); });
    // A marker shows its area's number right where a child taps: it goes under its part, so a tap on the number
    // reaches the part.
    _coloringManager->OnLoadingComplete.AddListener([this] {
        int k = 0;
        for (auto& entry : _colorData)
            for (auto& marker : entry.ColorAreas) {
                if (marker && k < _coloringManager->PartCount())
                    marker->SetParent(&_coloringManager->Part(k)->GetTransform(), true);
                ++k;
            }
    });
}

void ColorByNumberManager::SelectColor(int index) {
    if (index < 0 || size_t(index) >= _colorData.size()) return;
    if (_highlight) _highlight->color = kWhite;
    if (size_t(index) < _buttons.size() && _buttons[size_t(index)])
        if (auto* mark = Mark(*_buttons[size_t(index)])) {
            _highlight = engine::Handle<engine::Image>(mark);
            mark->color = kBlack;
        }
    _currentData = _colorData[size_t(index)];
}

void ColorByNumberManager::OnPartDown(int k) {
    auto& page = *_coloringManager;
    // A part still filling would be refilled in the brush colour set now, yet its fill goes on in the old one:
    // such a press counts for nothing.
    if (page.IsFilling(k)) return;
    const int first = _currentData.Address, count = int(_currentData.ColorAreas.size());
    if (k >= first && k < first + count) {
        if (auto& marker = _currentData.ColorAreas[size_t(k - first)]) marker->GetObject().SetActive(false);
        page.CurrentBrushData.BrushColor = _currentData.Color;
        if (Differs(_currentColors[k], _targetColors[k])) {
            const size_t entry = size_t(_currentData.Index);
            if (++_areasColored[entry] == int(_colorData[entry].ColorAreas.size()) && entry < _buttons.size() &&
                _buttons[entry])
                _buttons[entry]->SetActive(false);
        }
        _currentColors[k] = _targetColors[k];
        page.FillSpeed = kRightFillSpeed;
        OnCorrectColor.Raise();
    } else {
        page.CurrentBrushData.BrushColor = _currentColors.count(k) ? _currentColors[k] : kWhite;
        page.FillSpeed = kWrongFillSpeed;
        OnIncorrectColor.Raise();
    }
}

void ColorByNumberManager::OnPartUp() {
    if (_gameCompleteInvoked) return;
    for (const auto& [k, target] : _targetColors)
        if (_currentColors[k] != target) return;
    _gameCompleteInvoked = true;
    OnGameComplete.Raise();
}

}  // namespace BexaBase::GameTemplates::ColorByNumber
