#pragma once
// Whack-a-mole: characters pop up from random holes for a random while, one to a hole, until each is tapped.

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::WhackAMole {

class Character;

/// Runs every character's show cycle: wait, rise from a free hole, stay up to be tapped, sink and free the hole. A
/// tapped character's cycle ends where it stands. There must be no more characters than holes, and a sorting order
/// for every hole.
class WhackAMoleManager : public engine::Component {
public:
    static void Describe(engine::Type<WhackAMoleManager>& type);

    /// Where characters wait out of sight before their first show.
    static constexpr glm::vec3 kParked{0, -100, 0};

    void FreePosition(int index);
    const std::vector<int>& PositionsOccupied() const { return _positionsOccupied; }

    std::vector<glm::vec3> _positions;
    std::vector<int> _sortingOrders;
    std::vector<engine::Handle<Character>> _characters;
    float _yChange = 1;
    float _minInterval = 1, _maxInterval = 2;
    float _tweenDuration = 0.3f;

protected:
    void Start() override;

private:
    engine::Routine ShowCycle(engine::Handle<Character> character);
    /// A hole no character is in, drawn uniformly; -1 when every hole is taken.
    int DrawFreeHole() const;

    std::vector<int> _positionsOccupied;
};

}  // namespace BexaBase::GameTemplates::WhackAMole
