/*
 * Moves three picture strips between three slots until they stand in order. A press records which
 * strip was taken and from which slot; a drop locks dragging, slides the strips in between towards
 * the freed slot and the dragged one into its new slot. When that last move ends, `OnMoveEnd`
 * either unlocks dragging for the next turn or plays the finish and ends the game. No order is
 * stored: which strip is in which slot is worked out from where the strips stand, so they need to
 * be at rest when a turn begins.
 */
#include "BexaBase/GameTemplates/SlidePuzzle/SlidePuzzleManager.h"

#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::SlidePuzzle {

namespace {
// Looking at the outer two is enough: with the first strip left of x = 0 and the last right of it,
// the second has only the middle slot left. This is world x, so the puzzle has to be centred on 0.
bool StripsInOrder(const std::vector<engine::Handle<engine::Transform>>& strips) {
    if (strips.size() < 3 || !strips[0] || !strips[2]) return false;
    return strips[0]->Position().x < 0 && strips[2]->Position().x > 0;
}
}  // namespace

void SlidePuzzleManager::Describe(engine::Type<SlidePuzzleManager>& type) {
    type.Field("_sprite", &SlidePuzzleManager::_sprite)
        .Field("_draggables", &SlidePuzzleManager::_draggables)
        .Field("_containers", &SlidePuzzleManager::_containers)
        .Field("_shadow", &SlidePuzzleManager::_shadow)
        .Field("_finalImage", &SlidePuzzleManager::_finalImage)
        .Field("_sparkleEffect", &SlidePuzzleManager::_sparkleEffect)
        .Field("_positions", &SlidePuzzleManager::_positions)
        .Operation("Draggable_OnPointerDown", &SlidePuzzleManager::Draggable_OnPointerDown)
        .Operation("Container_OnHandle", &SlidePuzzleManager::Container_OnHandle)
        .Operation("SetupSprites", &SlidePuzzleManager::SetupSprites)
        .Check([](const SlidePuzzleManager& m) -> std::string {
            if (m._draggables.size() != 3 || m._containers.size() != 3 || m._positions.size() != 3)
                return "the slide puzzle needs three strips, three slots and three positions";
            for (const auto& strip : m._draggables)
                if (!strip || !strip->GetObject().GetComponent<GameUtils::Draggable>())
                    return "every strip needs a Draggable";
            // A puzzle that starts solved has nothing to do: its first drop would end it.
            if (StripsInOrder(m._draggables)) return "the strips start in their order: the puzzle starts solved";
            return "";
        });
}

// At x = -1.5 the default slots are 1.89, 1.5 and 4.89 away, so the answer is 1. A tie goes to the
// lower index, and an empty list gives 0.
int SlidePuzzleManager::NearestPosition(glm::vec3 p) const {
    int best = 0;
    float bestDistance = 0;
    for (size_t i = 0; i < _positions.size(); ++i) {
        const float d = glm::length(_positions[i] - p);
        if (i == 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

// Null for an index outside the positions, or when no strip is left. The dragged strip is a
// candidate too, but one at rest in the slot is at distance 0 and wins over a strip held merely
// near it.
engine::Transform* SlidePuzzleManager::GetNearestDraggable(int containerIndex) const {
    if (containerIndex < 0 || containerIndex >= int(_positions.size())) return nullptr;
    const glm::vec3 at = _positions[size_t(containerIndex)];
    engine::Transform* best = nullptr;
    float bestDistance = 0;
    for (const auto& strip : _draggables) {
        if (!strip) continue;
        const float d = glm::length(strip->Position() - at);
        if (!best || d < bestDistance) {
            best = strip.TryGet();
            bestDistance = d;
        }
    }
    return best;
}

void SlidePuzzleManager::SetDraggable(bool on) {
    for (const auto& strip : _draggables)
        if (strip)
            if (auto* d = strip->GetObject().GetComponent<GameUtils::Draggable>()) d->SetIsDraggable(on);
}

void SlidePuzzleManager::Draggable_OnPointerDown(int draggableIndex) {
    if (draggableIndex < 0 || draggableIndex >= int(_draggables.size()) || !_draggables[size_t(draggableIndex)]) return;
    _draggableIndex = draggableIndex;
    // Has to be read at the press, while the strip still stands in its slot; after the drag its
    // position says nothing about where it came from.
    _startContainerIndex = NearestPosition(_draggables[size_t(draggableIndex)]->Position());
    // The strip's own slot cannot take it back.
    for (size_t i = 0; i < _containers.size(); ++i)
        if (_containers[i]) _containers[i]->GetObject().SetActive(int(i) != _startContainerIndex);
}

// Dragging from slot 0 to slot 2 steps by +1: the strip in slot 1 goes to slot 0, the one in slot
// 2 goes to slot 1, then the dragged strip takes slot 2. From 2 to 0 the same runs with -1. Pushed
// strips aim at the containers and the dragged one at `_positions`, so both lists must mark the
// same places.
void SlidePuzzleManager::Container_OnHandle(int containerIndex) {
    if (containerIndex < 0 || containerIndex >= int(_containers.size()) || containerIndex >= int(_positions.size()))
        return;
    // Stays off during the slide and is turned back on in `OnMoveEnd`, so that no strip is picked
    // up between slots.
    SetDraggable(false);
    _endContainerIndex = containerIndex;
    platform::Log("[SlidePuzzleManager] From slot {} to slot {}", _startContainerIndex, _endContainerIndex);
    const int s = _endContainerIndex > _startContainerIndex ? 1 : -1;
    for (int k = _startContainerIndex; k != _endContainerIndex; k += s) {
        engine::Transform* pushed = GetNearestDraggable(k + s);
        if (pushed && _containers[size_t(k)])
            tween::Move(engine::Handle<engine::Transform>(pushed), _containers[size_t(k)]->Position(), kMoveSeconds)
                .Ease(tween::Linear);
    }
    const auto& dragged = _draggables[size_t(_draggableIndex)];
    if (!dragged) return;
    // The tween may finish after the manager is gone, so its callback tests a handle instead of
    // using `this`.
    engine::Handle<SlidePuzzleManager> self(this);
    // Takes as long as the pushes, so the strips settle together before their order is judged.
    tween::Move(dragged, _positions[size_t(_endContainerIndex)], kMoveSeconds).Ease(tween::Linear).OnComplete([self] {
        if (self) self->OnMoveEnd();
    });
}

bool SlidePuzzleManager::IsGameOver() const { return StripsInOrder(_draggables); }

void SlidePuzzleManager::OnMoveEnd() {
    const auto& dragged = _draggables[size_t(_draggableIndex)];
    if (dragged)
        if (auto* group = dragged->GetObject().GetComponent<GameUtils::SpriteRendererGroup>())
            group->SetSortingLayer("Default");
    // A solved puzzle skips this branch, which leaves its strips locked.
    if (!IsGameOver()) {
        SetDraggable(true);
        return;
    }
    solved_ = true;
    if (_sparkleEffect) _sparkleEffect->SetActive(true);
    // The punch goes to the parent, so whatever strips share it swell as one picture.
    if (!_draggables.empty() && _draggables[0])
        if (engine::Object* parent = _draggables[0]->GetObject().Parent())
            tween::PunchScale(engine::Handle<engine::Transform>(&parent->GetTransform()), glm::vec3(0.1f),
                              kPunchSeconds, 1, 0);
    engine::Handle<engine::Object> finalImage = _finalImage;
    // The whole picture appears at 0.3333 s, halfway through the 0.6666 s punch; the 1 s given to
    // `EndGame` is longer than both.
    tween::DelayedCall(this, kFinalImageDelaySeconds, [finalImage] {
        if (finalImage) finalImage->SetActive(true);
    });
    if (auto* game = GetObject().GetComponent<MiniGame>()) game->EndGame(kEndDelaySeconds);
}

void SlidePuzzleManager::SetupSprites() {
    for (const auto& strip : _draggables) {
        // A strip shows the picture through its first child, so one without children is passed
        // over.
        if (!strip || strip->ChildObjects().empty()) continue;
        if (auto* r = strip->ChildObjects().front()->GetComponent<engine::SpriteRenderer>()) r->sprite = _sprite;
    }
    if (_shadow) _shadow->sprite = _sprite;
    if (_finalImage)
        if (auto* r = _finalImage->GetComponent<engine::SpriteRenderer>()) r->sprite = _sprite;
}

}  // namespace BexaBase::GameTemplates::SlidePuzzle
