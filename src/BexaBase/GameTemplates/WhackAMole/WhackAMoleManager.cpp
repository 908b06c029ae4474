/*
 * Gives each listed character its own endless routine that shows it in a random free hole and
 * hides it again. The routines share one list of taken holes: a cycle adds its hole when it draws
 * it, and FreePosition removes it. An untapped character frees its hole after sinking, while a
 * tapped one leaves that to Character::FreePosition.
 */
#include "BexaBase/GameTemplates/WhackAMole/WhackAMoleManager.h"

#include <algorithm>
#include <string>

#include "BexaBase/GameTemplates/WhackAMole/Character.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::WhackAMole {

void WhackAMoleManager::Describe(engine::Type<WhackAMoleManager>& type) {
    type.Field("_positions", &WhackAMoleManager::_positions)
        .Field("_sortingOrders", &WhackAMoleManager::_sortingOrders)
        .Field("_characters", &WhackAMoleManager::_characters)
        .Field("_yChange", &WhackAMoleManager::_yChange)
        .Field("_minInterval", &WhackAMoleManager::_minInterval)
        .Field("_maxInterval", &WhackAMoleManager::_maxInterval)
        .Field("_tweenDuration", &WhackAMoleManager::_tweenDuration)
        .Check([](const WhackAMoleManager& m) -> std::string {
            if (m._characters.size() > m._positions.size())
                return "more characters than holes: a character would wait for ever for a free hole";
            // ShowCycle indexes the sorting orders by hole number, so the list must be at least as
            // long as the list of holes.
            if (m._sortingOrders.size() < m._positions.size()) return "a hole has no sorting order";
            return "";
        });
}

void WhackAMoleManager::Start() {
    engine::Handle<WhackAMoleManager> self(this);
    for (const auto& character : _characters) {
        if (!character) continue;
        character->GetTransform().SetPosition(kParked);
        character->Manager = self;
        StartRoutine(ShowCycle(character));
    }
}

// An index that is not in the list, such as the -1 of a character never shown, removes nothing.
void WhackAMoleManager::FreePosition(int index) { std::erase(_positionsOccupied, index); }

int WhackAMoleManager::DrawFreeHole() const {
    std::vector<int> free;
    for (int i = 0; i < int(_positions.size()); ++i)
        if (std::find(_positionsOccupied.begin(), _positionsOccupied.end(), i) == _positionsOccupied.end())
            free.push_back(i);
    if (free.empty()) return -1;
    // With four holes of which 0 and 2 are taken, the draw is between 1 and 3.
    return engine::Random::Instance().Element(free);
}

engine::Routine WhackAMoleManager::ShowCycle(engine::Handle<Character> character) {
    auto& random = engine::Random::Instance();
    const engine::Handle<engine::Transform> t(&character->GetTransform());
    while (true) {
        co_await engine::Seconds(random.Range(_minInterval, _maxInterval));
        // The character may be destroyed during any wait, so its handle is tested again before it
        // is used.
        if (!character) co_return;
        const int index = DrawFreeHole();
        if (index < 0) continue;  // every hole taken: try again after the next wait
        // The hole is claimed before the next wait, so no other cycle can draw it while this
        // character rises.
        _positionsOccupied.push_back(index);
        character->PositionOccupied = index;
        if (auto* group = character->GetObject().GetComponent<engine::SortingGroup>())
            group->order = _sortingOrders[size_t(index)];
        character->OnShow.Raise();
        t->SetPosition(_positions[size_t(index)]);
        // Both moves are relative: with _yChange at 1, a character placed at y -2 rises to -1 and
        // later sinks back to -2.
        tween::LocalMoveY(t, _yChange, _tweenDuration).Relative();
        co_await engine::Seconds(_tweenDuration);
        if (!character) co_return;

        character->AcceptInput = true;
        co_await engine::Seconds(random.Range(_minInterval, _maxInterval));
        if (!character) co_return;
        // Input closes before the tap is checked, so no tap can arrive while the character sinks.
        character->AcceptInput = false;
        if (character->IsClicked) co_return;  // it stays up, and keeps its hole until it frees it
        character->OnHide.Raise();
        tween::LocalMoveY(t, -_yChange, _tweenDuration).Relative();
        co_await engine::Seconds(_tweenDuration);
        // The hole is freed only after the sinking has ended, so a new character never rises
        // through one still on its way down.
        FreePosition(index);
    }
}

}  // namespace BexaBase::GameTemplates::WhackAMole
