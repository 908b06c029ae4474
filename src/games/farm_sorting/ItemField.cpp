#include "games/farm_sorting/ItemField.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace SortingGame {

void ItemField::Describe(engine::Type<ItemField>& type) {
    type.Field("OnItemsProductionStart", &ItemField::OnItemsProductionStart);
}

void ItemField::Start() {
    _items.clear();
    for (int i = 0; i < GetTransform().ChildCount(); ++i)
        if (auto* crop = GetTransform().Child(i).GetObject().GetComponent<ItemStateManager>())
            _items.emplace_back(crop);
}

void ItemField::SetItemData(std::shared_ptr<const ItemGroup> group, int index) {
    _itemData = std::move(group);
    _currentIndex = index;
    SetAllItems();
    StartRoutine(ProductionRutine());
}

void ItemField::SetAllItems() {
    for (auto& crop : _items)
        if (crop) crop->SetItemData(_itemData);
}

engine::Routine ItemField::ProductionRutine() {
    OnItemsProductionStart.Raise();
    co_await engine::Seconds(kFirstWait);
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i > 0 && i % kBatch == 0) co_await engine::Seconds(kBatchWait);
        if (ItemStateManager* crop = _items[i].TryGet()) {
            crop->SetItemIndex(_currentIndex);
            crop->SwitchState(crop->Production());
        }
    }
}

}  // namespace SortingGame
