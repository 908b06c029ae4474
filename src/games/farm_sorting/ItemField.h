#pragma once
// A field of the farm: its crops, its children, all grow one kind of its crop kinds, six at a time.

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "games/farm_sorting/ItemStateManager.h"

namespace SortingGame {

/// The sorting game deals a field its group and kind; a field with kinds of its own starts by `StartItemField` and,
/// once every crop is cut (`OnCropHarvest`), grows the next kind, or one picked at random, all over again.
class ItemField : public engine::Component {
public:
    static void Describe(engine::Type<ItemField>& type);
    static constexpr int kBatch = 6;
    static constexpr float kFirstWait = 1, kBatchWait = 0.3f;

    /// Gives every crop the group and grows the group's kind `index` on all of them.
    void SetItemData(std::shared_ptr<const ItemGroup> group, int index);
    void SetAllItems();
    /// Lists the crops and grows the field's own kinds on them.
    void StartItemField();
    /// After a harvest: once every crop is cut, and no growing is under way, the next kind grows.
    void OnCropHarvest();
    const std::vector<engine::Handle<ItemStateManager>>& Crops() const { return _items; }
    const std::shared_ptr<const ItemGroup>& Group() const { return _itemData; }

    std::shared_ptr<const ItemGroup> _itemData;
    bool _pickRandomItem = false;
    engine::EventList<> OnItemsProductionStart;

protected:
    void Start() override;

private:
    engine::Routine ProductionRutine();
    void ListCrops();

    std::vector<engine::Handle<ItemStateManager>> _items;
    int _currentIndex = 0;
    bool _invoke = false;
};

}  // namespace SortingGame
