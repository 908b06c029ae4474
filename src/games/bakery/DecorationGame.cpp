/*
 * Links the decoration buttons to the spawner: a press moves the highlight and hands that entry's
 * sprites and upright flag to the spawner, which reads them at its next spawn. SetUp runs as a
 * routine: it wires the buttons and lights the first one, then waits for the spawner's paint board
 * before handing over the first entry and wiring the delete button.
 */
#include "games/bakery/DecorationGame.h"

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/scene/Object.h"

namespace Bakery {

namespace {
engine::Image* ImageOf(const engine::Handle<engine::Button>& button) {
    return button ? button->GetObject().GetComponent<engine::Image>() : nullptr;
}
}  // namespace

engine::Routine DecorationGame::SetUp() {
    const engine::Handle<DecorationGame> self(this);
    for (size_t i = 0; i < _decorationData.size(); ++i)
        if (auto& button = _decorationData[i].UIButton)
            button->onClick.AddListener([self, i] {
                if (self) self->Select(i);
            });
    if (_decorationData.empty()) co_return;
    _currentSelected = ImageOf(_decorationData.front().UIButton);
    if (_currentSelected) _currentSelected->color = kSelected;
    // The spawner finds its board in its own start routine, so PaintManager() can still be null
    // here for some frames.
    while (!_decorationSpawner || !_decorationSpawner->PaintManager() ||
           !_decorationSpawner->PaintManager()->Initialized())
        co_await engine::NextFrame();
    _decorationSpawner->_decorationSprites = _decorationData.front().DecorationSprites;
    _decorationSpawner->_upright = _decorationData.front().Upright;
    if (_deleteButton)
        _deleteButton->onClick.AddListener([self] {
            if (self) self->Clear();
        });
}

void DecorationGame::Select(size_t index) {
    // Unlit before the new one is lit, so pressing the chosen button again leaves it lit.
    if (_currentSelected) _currentSelected->color = kUnselected;
    _currentSelected = ImageOf(_decorationData[index].UIButton);
    if (_currentSelected) _currentSelected->color = kSelected;
    if (!_decorationSpawner) return;
    _decorationSpawner->_decorationSprites = _decorationData[index].DecorationSprites;
    _decorationSpawner->_upright = _decorationData[index].Upright;
}

void DecorationGame::Clear() {
    if (!_decorationSpawner) return;
    auto* board = _decorationSpawner->PaintManager();
    if (!board || !board->Painter()) return;
    // Every stamp goes: the painting is a clear layer over the cake again.
    board->Painter()->Reset({0, 0, 0, 0});
}

}  // namespace Bakery
