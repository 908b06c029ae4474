#pragma once
// A field of the sorting farm: its crops, its children, all grow one kind of one colour group, six at a time.

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "games/farm_sorting/ItemStateManager.h"

namespace SortingGame {

class ItemField : public engine::Component {
public:
    static void Describe(engine::Type<ItemField>& type);
    static constexpr int kBatch = 6;
    static constexpr float kFirstWait = 1, kBatchWait = 0.3f;

    /// Gives every crop the group and grows the group's kind `index` on all of them.
    void SetItemData(std::shared_ptr<const ItemGroup> group, int index);
    void SetAllItems();
    const std::vector<engine::Handle<ItemStateManager>>& Crops() const { return _items; }
    const std::shared_ptr<const ItemGroup>& Group() const { return _itemData; }

    engine::EventList<> OnItemsProductionStart;

protected:
    void Start() override;

private:
    engine::Routine ProductionRutine();

    std::shared_ptr<const ItemGroup> _itemData;
    std::vector<engine::Handle<ItemStateManager>> _items;
    int _currentIndex = -1;
};

}  // namespace SortingGame
