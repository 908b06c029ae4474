/*
 * Lets a finger colour grid cells freely and keeps a history so that strokes can be undone and
 * redone. A touch opens a history entry, and PaintCell stamps cells on the paint board and records
 * their colours in it. _histIndex counts the entries now applied: those below it are on the
 * canvas, those from it upwards are undone and wait for Redo. Undo and Redo repaint through
 * StampCell without altering the entries. The palette component at the end feeds the chosen
 * swatch's colour in through SetColor.
 */
#include "BexaBase/GameTemplates/Colouring/PixelColoring.h"

#include <algorithm>

#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PixelGridCreator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/ScrollView.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::PixelColoring {
namespace {
constexpr glm::vec4 kBlankPixel{1, 1, 1, 1};
}

// Touches beyond the edge go to the nearest border cell instead of being dropped. With a 533 pixel
// texture, offset 28 and pitch 53, x = 532 is clamped to 505 and gives column 9. The texture must
// be at least one offset wide and high, because std::clamp needs its upper bound not to be below
// the lower.
glm::ivec2 PixelColoring::CellAt(glm::ivec2 p, glm::ivec2 texture) {
    const int o = PixelGridCreator::AdjustedPixelOffset, a = PixelGridCreator::AdjustedPixelSize;
    const int x = std::clamp(p.x, 0, texture.x - o), y = std::clamp(p.y, 0, texture.y - o);
    return {std::min(x / a, PixelGridCreator::Resolution.x - 1), std::min(y / a, PixelGridCreator::Resolution.y - 1)};
}

engine::Routine PixelColoring::Prepare() {
    const int cells = PixelGridCreator::Resolution.x * PixelGridCreator::Resolution.y;
    _historyStack.assign(1, {});
    // Entry 0 names every cell, so Undo's search backwards ends in a colour even for a cell
    // painted once.
    for (int i = 0; i < cells; ++i) _historyStack[0][i] = kBlankPixel;
    _histIndex = 1;
    const float tip = _brushSprite && _brushSprite->texture ? float(_brushSprite->texture->Width()) : 64.f;
    _pixelWorldSize = float(PixelGridCreator::AdjustedPixelSize) / tip;
    if (auto* box = GetObject().GetComponent<engine::physics2d::BoxCollider2D>())
        box->size = glm::vec2(PixelGridCreator::Resolution) * float(PixelGridCreator::AdjustedPixelSize) / 100.f;
    Core::GameTemplates::Coloring::PaintSettings::useShared = false;
    // The canvas appears once the grid creator has drawn it.
    auto* renderer = GetObject().GetComponent<engine::SpriteRenderer>();
    while (!renderer->sprite || !renderer->sprite->texture) co_await engine::NextFrame();
    auto& board = GetObject().AddComponent<PaintBoard>();
    board.takeInput = false;  // cells are stamped by code only
    board.brushTip = _brushSprite;
    board.brushSize = _pixelWorldSize;
    // Picks up a colour that SetColor received before the board existed.
    board.brushColor = colour_;
    _paintManager = engine::Handle<PaintBoard>(&board);
}

void PixelColoring::SetColor(glm::vec4 colour) {
    colour_ = colour;
    if (_paintManager) _paintManager->brushColor = colour;
}

// Needs the board to exist; the callers check that. Index 23 in a grid 10 wide is column 3, row 2,
// and is stamped at (187.5, 134.5) with pitch 53 and offset 28.
void PixelColoring::StampCell(int index, glm::vec4 colour) {
    const int o = PixelGridCreator::AdjustedPixelOffset, a = PixelGridCreator::AdjustedPixelSize;
    const int rx = PixelGridCreator::Resolution.x;
    // Undo and Redo stamp in old colours, so the player's current brush colour is put back
    // afterwards.
    const glm::vec4 kept = _paintManager->brushColor;
    _paintManager->brushColor = colour;
    _paintManager->StampAtPixel({float(o + a * (index % rx)) + 0.5f, float(o + a * (index / rx)) + 0.5f});
    _paintManager->brushColor = kept;
}

void PixelColoring::PaintCell(glm::vec2 screen) {
    if (!_paintManager) return;
    const auto& renderer = *GetObject().GetComponent<engine::SpriteRenderer>();
    const auto& tex = *renderer.sprite->texture;
    const glm::ivec2 p = Core::GameTemplates::Coloring::ColoringMultipleSprites::WorldToTexture(
        engine::Camera::Main()->ScreenToWorld(screen), renderer);
    const glm::ivec2 cell = CellAt(p, {tex.Width(), tex.Height()});
    const int index = cell.x + cell.y * PixelGridCreator::Resolution.x;
    StampCell(index, _paintManager->brushColor);
    // The map holds one colour per cell, so passing over a cell twice in a stroke does not
    // lengthen the entry.
    _historyStack.back()[index] = _paintManager->brushColor;
}

void PixelColoring::OnPointerDown(engine::PointerEvent& e) {
    if (!_paintManager) return;
    // A new stroke discards the undone ones. With entries 0 to 3 and two undos, _histIndex is 2:
    // entries 0 and 1 stay, the new stroke becomes entry 2, and Redo has nothing left.
    _historyStack.resize(size_t(_histIndex));
    // The entry has to exist before PaintCell, which writes to the last one.
    _historyStack.emplace_back();
    ++_histIndex;
    PaintCell(e.position);
    stroke_.Begin(Time().time, strokeSound);
    OnPointerDownEvent.Raise();
}

void PixelColoring::OnDrag(engine::PointerEvent& e) {
    PaintCell(e.position);
    stroke_.Moved(Time().time, strokeSound);
}

void PixelColoring::Undo() {
    if (_histIndex < 2 || !_paintManager) return;
    // After this step _histIndex names the stroke being undone, which stays in the stack for Redo.
    --_histIndex;
    for (const auto& [cell, colour] : _historyStack[size_t(_histIndex)]) {
        glm::vec4 before = kBlankPixel;
        // The cell goes back to its colour in the nearest earlier stroke. If stroke 1 made it red
        // and stroke 2 blue, undoing 2 stamps red, and undoing 1 finds the white of entry 0.
        for (int h = _histIndex - 1; h >= 0; --h)
            if (auto it = _historyStack[size_t(h)].find(cell); it != _historyStack[size_t(h)].end()) {
                before = it->second;
                break;
            }
        StampCell(cell, before);
    }
}

void PixelColoring::Redo() {
    // _histIndex equal to the stack's size means that no stroke is undone.
    if (_histIndex > int(_historyStack.size()) - 1 || !_paintManager) return;
    for (const auto& [cell, colour] : _historyStack[size_t(_histIndex)]) StampCell(cell, colour);
    ++_histIndex;
}

void PixelColoringGameManager::Start() {
    auto* snap = _colorPalette ? _colorPalette->GetComponentInChildren<engine::ScrollSnap>(true) : nullptr;
    if (!snap) return;
    snap->onItemChanged.AddListener([this](int index) { ChangeColor(index); });
    // The click listeners hold a handle, not the raw pointer, so they can test whether the snap
    // still exists when a swatch is tapped.
    engine::Handle<engine::ScrollSnap> h(snap);
    if (auto* view = snap->GetObject().GetComponent<engine::ScrollView>(); view && view->content)
        for (int i = 0; i < view->content->GetTransform().ChildCount(); ++i)
            if (auto* b = view->content->GetTransform().Child(i).GetObject().GetComponent<engine::Button>())
                b->onClick.AddListener([this, h, i] {
                    if (h) h->SnapTo(i);
                    ChangeColor(i);  // the tapped swatch is the choice at once
                });
    // Applies the starting swatch without waiting for a change; PixelColoring keeps the colour if
    // its board is not there yet.
    ChangeColor(snap->Target());
}

void PixelColoringGameManager::ChangeColor(int centeredPanel) {
    auto* snap = _colorPalette ? _colorPalette->GetComponentInChildren<engine::ScrollSnap>(true) : nullptr;
    auto* view = snap ? snap->GetObject().GetComponent<engine::ScrollView>() : nullptr;
    if (!view || !view->content || !_paintManager) return;
    auto& content = view->content->GetTransform();
    // The index counts the content's children, the same numbering the click listeners use.
    if (centeredPanel < 0 || centeredPanel >= content.ChildCount()) return;
    if (auto* image = content.Child(centeredPanel).GetObject().GetComponent<engine::Image>())
        _paintManager->SetColor(image->color);
}

}  // namespace BexaBase::GameTemplates::PixelColoring
