/*
 * Turns a picture into a paint-by-number board and runs the game on it. Prepare samples one
 * picture pixel per cell, groups the cells by colour key, then builds the labels, the buttons and,
 * once the canvas has a texture, the paint board. Touches go through Paint, which stamps a cell
 * when its index is still listed under the chosen colour and then strikes it off. Those shrinking
 * lists are the game's progress: OnPointerUp reads them to hide finished colours, pick the next
 * one and report completion. The geometry comes from PixelGridCreator's statics, which must be
 * final before Prepare reads them.
 */
#include "BexaBase/GameTemplates/Colouring/PixelColorByNumber.h"

#include <fmt/format.h>

#include <algorithm>

#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PixelGridCreator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::PixelColoring {
namespace {

constexpr float kPainted = 0.5f;  // cells at least this opaque in the picture are to be painted
constexpr glm::vec4 kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

// The Image on the button's first child, or null without one; SelectColor colours it to show the
// choice.
engine::Image* Mark(engine::Object& button) {
    auto& t = button.GetTransform();
    return t.ChildCount() > 0 ? t.Child(0).GetObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void NumberSprite::SetNumber(std::string number) {
    auto* renderer = GetObject().GetComponent<engine::SpriteRenderer>();
    // Text that is empty or does not start with a digit leaves the sprite as it was.
    if (!renderer || number.empty() || number[0] < '0' || number[0] > '9') return;
    const size_t digit = size_t(number[0] - '0');
    if (digit < digits.size()) renderer->sprite = digits[digit];
}

std::string PixelColorByNumber::ColorKey(glm::vec4 c) {
    // Rounds to the nearest byte, so a colour read back from picture bytes gives the same key as
    // the matching float colour: 0.5 * 255 = 127.5 becomes 128, written 80. Alpha takes no part in
    // the key.
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

// A colour that no cell uses has no list and counts as 0, the same as a colour painted to the end.
size_t PixelColorByNumber::Remaining(glm::vec4 colour) const {
    auto it = _colorData.find(ColorKey(colour));
    return it == _colorData.end() ? 0 : it->second.size();
}

int PixelColorByNumber::Cell(int cx, int cy) const {
    // A negative index wraps to a huge size_t, so the single bound check below answers 0 for it
    // too.
    const size_t i = size_t(cx + cy * PixelGridCreator::Resolution.x);
    return i < _cellData.size() ? _cellData[i] : 0;
}

engine::Routine PixelColorByNumber::Prepare() {
    const glm::ivec2 res = PixelGridCreator::Resolution;
    const int a = PixelGridCreator::AdjustedPixelSize, o = PixelGridCreator::AdjustedPixelOffset;
    const float tip = _brushSprite && _brushSprite->texture ? float(_brushSprite->texture->Width()) : 64.f;
    // One cell pitch over the tip's width: 53 / 64 is about 0.83, the scale at which the tip spans
    // one pitch.
    _pixelWorldSize = float(a) / tip;
    // Entries whose colours round to the same key share one slot, and the later number replaces
    // the earlier.
    for (const auto& d : _colorNumbers) _hexToNumberLookup[ColorKey(d.Color)] = d.Number;

    _cellData.assign(size_t(res.x * res.y), 0);
    if (!_resultSprite || !_resultSprite->texture) throw std::logic_error("pixel colour by number needs a picture");
    const auto& pic = *_resultSprite->texture;
    for (int cy = 0; cy < res.y; ++cy)
        for (int cx = 0; cx < res.x; ++cx) {
            // The pixel at the cell's centre stands for the whole cell: with pitch 53 and offset
            // 28, column 2 is read at x = 134.
            const int x = o + a * cx, y = o + a * cy;
            if (x >= pic.Width() || y >= pic.Height()) continue;
            const uint8_t* p = pic.Pixels().data() + (size_t(y) * size_t(pic.Width()) + size_t(x)) * 4;
            // Alpha 127 gives 0.498 and is skipped; 128 gives 0.502 and counts.
            if (float(p[3]) / 255.f < kPainted) continue;
            const std::string key = ColorKey(glm::vec4(p[0], p[1], p[2], p[3]) / 255.f);
            auto number = _hexToNumberLookup.find(key);
            if (number == _hexToNumberLookup.end()) {
                // Left to the picture's author to avoid; such a cell simply stays outside the game.
                platform::Warning("pixel picture {}: colour {} has no number", _resultSprite->name, key);
                continue;
            }
            const int index = cx + cy * res.x;
            // Two records with different lives: this list loses an entry with each painted cell,
            // while _cellData stays the fixed mask of the cells in play.
            _colorData[key].push_back(index);
            _cellData[size_t(index)] = 1;
            if (_numberText) {
                engine::Object& label = Instantiate(*_numberText, _numberCanvas.TryGet());
                label.SetActive(true);
                // Moves the origin from the picture's corner to its middle, then scales to world
                // units: x = 28 in a picture 533 wide lies 238.5 pixels left of the centre.
                label.GetTransform().SetLocalPosition(
                    {(float(x) - float(pic.Width()) * 0.5f) / _resultSprite->pixelsPerUnit,
                     (float(y) - float(pic.Height()) * 0.5f) / _resultSprite->pixelsPerUnit, 0});
                if (auto* n = label.GetComponent<NumberSprite>()) n->SetNumber(number->second);
            }
        }
    if (auto* creator = PixelGridCreator::Instance.TryGet()) {
        // The mask is passed so that cells outside the game stay transparent and get no lines.
        creator->CreateCanvasImage(_cellData);
        creator->CreateGrid(_cellData);
    }
    for (size_t i = 0; i < _colorNumbers.size(); ++i) {
        if (!_colorButton) break;
        engine::Object& b = Instantiate(*_colorButton, _buttonPanel.TryGet());
        b.SetName(_colorButton->Name() + " " + _colorNumbers[i].Number);
        b.SetActive(true);
        if (auto* image = b.GetComponent<engine::Image>()) image->color = _colorNumbers[i].Color;
        if (auto* text = b.GetComponentInChildren<engine::Text>()) text->SetText(_colorNumbers[i].Number);
        // The listener keeps the index, so _buttonList and _colorNumbers must stay in the same
        // order.
        if (auto* button = b.GetComponent<engine::Button>())
            button->onClick.AddListener([this, i] { SelectColor(int(i)); });
        _buttonList.push_back(engine::Handle<engine::Object>(&b));
    }
    Core::GameTemplates::Coloring::PaintSettings::useShared = false;
    auto* renderer = GetObject().GetComponent<engine::SpriteRenderer>();
    while (!renderer->sprite || !renderer->sprite->texture) co_await engine::NextFrame();
    auto& board = GetObject().AddComponent<PaintBoard>();
    board.takeInput = false;
    board.brushTip = _brushSprite;
    board.brushSize = _pixelWorldSize;
    // Set once the board is configured, because Paint and Ready take this handle as the sign that
    // painting can start.
    _paintManager = engine::Handle<PaintBoard>(&board);
    SelectFirstActive();
}

void PixelColorByNumber::SelectColor(int index) {
    if (index < 0 || size_t(index) >= _colorNumbers.size()) return;
    for (size_t i = 0; i < _buttonList.size(); ++i)
        if (_buttonList[i])
            if (auto* mark = Mark(*_buttonList[i])) mark->color = int(i) == index ? kBlack : kWhite;
    // The brush itself is left alone; Paint hands it this colour just before stamping, so a colour
    // can be chosen before the board exists.
    _selectedColor = _colorNumbers[size_t(index)].Color;
}

void PixelColorByNumber::SelectFirstActive() {
    for (size_t i = 0; i < _buttonList.size(); ++i)
        if (_buttonList[i] && _buttonList[i]->ActiveSelf()) return SelectColor(int(i));
    // With every button hidden the last colour stays selected, which OnPointerUp needs to see a
    // finished colour and report completion.
    if (!_buttonList.empty()) return;
    // Without buttons: the first colour with cells left.
    for (const auto& d : _colorNumbers)
        if (Remaining(d.Color) > 0) return void(_selectedColor = d.Color);
}

void PixelColorByNumber::Paint(glm::vec2 screen) {
    if (!_paintManager) return;
    const auto& renderer = *GetObject().GetComponent<engine::SpriteRenderer>();
    const auto& tex = *renderer.sprite->texture;
    const glm::ivec2 p = Core::GameTemplates::Coloring::ColoringMultipleSprites::WorldToTexture(
        engine::Camera::Main()->ScreenToWorld(screen), renderer);
    // Must come before the division, which rounds towards zero: pixel -1 / 53 would give 0 and
    // paint the first column.
    if (p.x < 0 || p.y < 0 || p.x >= tex.Width() || p.y >= tex.Height()) return;
    const int a = PixelGridCreator::AdjustedPixelSize, o = PixelGridCreator::AdjustedPixelOffset;
    const glm::ivec2 cell = p / a;
    // The outer line beyond the last column or row belongs to no cell: it must not reach into the next row.
    if (cell.x >= PixelGridCreator::Resolution.x || cell.y >= PixelGridCreator::Resolution.y) return;
    const int index = cell.x + cell.y * PixelGridCreator::Resolution.x;
    auto it = _colorData.find(ColorKey(_selectedColor));
    if (it == _colorData.end()) return;
    auto at = std::find(it->second.begin(), it->second.end(), index);
    if (at == it->second.end()) return;  // a wrong colour or a cell already painted
    _paintManager->brushColor = _selectedColor;
    // Stamps at the cell's centre wherever the finger was; the 0.5 aims at the middle of the
    // pixel. Column 2 gives 28 + 53 * 2 + 0.5 = 134.5.
    _paintManager->StampAtPixel({float(o + a * cell.x) + 0.5f, float(o + a * cell.y) + 0.5f});
    // From now on the cell is no longer found in the list, so dragging over it again does not
    // stamp it.
    it->second.erase(at);
}

void PixelColorByNumber::OnPointerDown(engine::PointerEvent& e) {
    Paint(e.position);
    stroke_.Begin(Time().time, strokeSound);
}

void PixelColorByNumber::OnDrag(engine::PointerEvent& e) {
    Paint(e.position);
    stroke_.Moved(Time().time, strokeSound);
}

void PixelColorByNumber::OnPointerUp(engine::PointerEvent&) {
    bool workLeft = false;
    for (size_t i = 0; i < _colorNumbers.size(); ++i) {
        // Finished buttons are hidden before SelectFirstActive runs, since it takes the first
        // button still active. This also hides a colour that had no cells from the start.
        if (Remaining(_colorNumbers[i].Color) == 0) {
            if (i < _buttonList.size() && _buttonList[i]) _buttonList[i]->SetActive(false);
        } else {
            workLeft = true;
        }
    }
    if (Remaining(_selectedColor) != 0) return;
    SelectFirstActive();
    if (!workLeft && !_completed) {
        // Later touches on a finished picture reach this point again; the flag keeps the event
        // from being raised twice.
        _completed = true;
        OnGameComplete.Raise();
    }
}

}  // namespace BexaBase::GameTemplates::PixelColoring
