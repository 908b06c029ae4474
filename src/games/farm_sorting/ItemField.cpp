/*
 * Grows one crop kind across all the child crops and starts the next once all are harvested. Both
 * ways of starting, and each regrowth, end in ProductionRutine, which settles the kind and sends
 * the crops into production in batches.
 */
#include "games/farm_sorting/ItemField.h"

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace SortingGame {

void ItemField::Describe(engine::Type<ItemField>& type) {
    type.Field("_itemData", &ItemField::_itemData)
        .Field("_pickRandomItem", &ItemField::_pickRandomItem)
        .Field("OnItemsProductionStart", &ItemField::OnItemsProductionStart)
        .Operation("StartItemField", &ItemField::StartItemField)
        .Operation("OnCropHarvest", &ItemField::OnCropHarvest);
}

void ItemField::Start() { ListCrops(); }

void ItemField::ListCrops() {
    _items.clear();
    for (int i = 0; i < GetTransform().ChildCount(); ++i)
        if (auto* crop = GetTransform().Child(i).GetObject().GetComponent<ItemStateManager>())
            _items.emplace_back(crop);
}

// Reaches only crops already listed, so Start must have run; StartItemField lists them itself.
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

void ItemField::StartItemField() {
    ListCrops();
    SetAllItems();
    StartRoutine(ProductionRutine());
}

void ItemField::OnCropHarvest() {
    for (const auto& crop : _items)
        if (crop && !crop->IsHarvested()) return;
    // The crops still count as harvested during the first wait, so without this a repeated call
    // would skip a kind.
    if (_invoke) return;
    _invoke = true;
    ++_currentIndex;
    StartRoutine(ProductionRutine());
}

engine::Routine ItemField::ProductionRutine() {
    OnItemsProductionStart.Raise();
    const int kinds = _itemData ? int(_itemData->Items.size()) : 0;
    if (_pickRandomItem && kinds > 0) _currentIndex = engine::Random::Instance().Range(0, kinds);
    // The kinds take turns.
    if (_currentIndex >= kinds) _currentIndex = 0;
    co_await engine::Seconds(kFirstWait);
    // The list can be rebuilt during a wait, so it is walked by index and each handle is tested
    // anew. With 14 crops, six start at 1 s, six at 1.3 s and two at 1.6 s.
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i > 0 && i % kBatch == 0) co_await engine::Seconds(kBatchWait);
        if (ItemStateManager* crop = _items[i].TryGet()) {
            // The index goes first, because entering production reads it to choose the mesh.
            crop->SetItemIndex(_currentIndex);
            crop->SwitchState(crop->Production());
        }
    }
    _invoke = false;
}

}  // namespace SortingGame
