#pragma once
// A tractor of the stacking farm: its trailer is piled in sections, one after another, and once the last is full
// the tractor leaves.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace SortingGame {
class PlayerHands;
}

namespace StackingGame {

/// One pile of the trailer, standing on `Point`, of at most `StackingLimit` pieces.
struct Sections {
    static void Describe(engine::Type<Sections>& type) {
        type.Field("Point", &Sections::Point).Field("StackingLimit", &Sections::StackingLimit);
    }
    std::vector<engine::Handle<engine::Transform>> CollectedItems;
    engine::Handle<engine::Transform> Point;
    int StackingLimit = 4;
};

/// Each piece put in goes onto the pile of the section being filled; a run of quick drops raises
/// `OnCollectingStart` once at its start. The piece that fills the last section sends the tractor off and raises
/// `OnFull`.
class Collector : public engine::Component {
public:
    static void Describe(engine::Type<Collector>& type);
    static constexpr float kCooldownStep = 0.1f, kCooldownCap = 0.3f, kLoadSeconds = 0.5f;

    void AddItem(engine::Transform& piece, SortingGame::PlayerHands& hands);
    /// Gives back every piece it took and empties the sections.
    void Reset();
    /// Every piece taken since the last reset leaves the trailer and goes back to the pool's idle ones.
    void ShiftCorns();
    void HandleCollectingCooldown();
    int SectionIndex() const { return _sectionIndex; }
    int LoadedCount() const { return int(_loadedItems.size()); }

    std::vector<StackingGame::Sections> Sections;
    float _CollectingCooldown = 0;
    engine::EventList<> OnFull;
    engine::EventList<> OnCollectingStart;

protected:
    void Update() override;

private:
    std::vector<engine::Handle<engine::Transform>> _loadedItems;
    int _sectionIndex = 0;
};

}  // namespace StackingGame
