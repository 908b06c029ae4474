#pragma once
// The sorting farm's game: each field is dealt a colour group of its own, and one train comes with a cart of each
// field's colour.

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "games/farm_sorting/Collector.h"
#include "games/farm_sorting/ItemField.h"

namespace SortingGame {

class SortingGameManager : public engine::Component {
public:
    static void Describe(engine::Type<SortingGameManager>& type);
    static constexpr float kTrainWait = 2;

    static SortingGameManager* Instance();

    void StartGame() { OnGameStart.Raise(); }
    /// Deals a different group to every field (a random kind of it to grow) and sends the train for them. The fields
    /// must have started, so that they know their crops.
    void SetGame();
    /// Sends the train with carts for `codes` (the last is the first cart's) after a while.
    void SpwanCollector(std::vector<std::string> codes);
    Collector* GetCurrentCollector() const;

    std::vector<std::shared_ptr<const ItemGroup>> _items;
    std::vector<engine::Handle<ItemField>> _fields;
    engine::Handle<engine::Transform> _CollectorSpwanLocation;
    engine::Handle<engine::Transform> _CollectorLoadPoint;
    engine::EventList<> OnNewCollectorSpwan;
    engine::EventList<> OnGameStart;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CollectorRutine(float t, std::vector<std::string> codes);

    engine::Handle<engine::Transform> _currentCollector;
};

}  // namespace SortingGame
