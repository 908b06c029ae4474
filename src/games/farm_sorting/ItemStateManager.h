#pragma once
// A crop of the sorting farm: it grows, stands ready, is cut when the farmer walks into it, and is gone.

#include <memory>

#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "games/farm_sorting/Items.h"

namespace SortingGame {

class ItemStateManager;
class PlayerHands;

/// A crop's state: entered, updated each frame, left, and told when a collider comes into the crop.
class ItemBaseState {
public:
    virtual ~ItemBaseState() = default;
    virtual void EnterState(ItemStateManager&) {}
    virtual void UpdaterState(ItemStateManager&) {}
    virtual void ExitState(ItemStateManager&) {}
    virtual void OnContact(ItemStateManager&, engine::physics3d::Collider&) {}
};

/// Growing: the kind's growing look, and its growth animation played from the start.
class ProductionState : public ItemBaseState {
public:
    void EnterState(ItemStateManager& item) override;
};

/// Ready: the farmer walking in with room in the hands cuts it, once, into the kind's pieces.
class CollectableState : public ItemBaseState {
public:
    void EnterState(ItemStateManager& item) override;
    void OnContact(ItemStateManager& item, engine::physics3d::Collider& other) override;

private:
    bool _invoke = false;
};

/// Harvested: nothing shows.
class PostCollectionState : public ItemBaseState {
public:
    void EnterState(ItemStateManager& item) override;
};

/// On each crop, whose first child (the production root) carries its renderer and growth animation.
class ItemStateManager : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<ItemStateManager>& type);
    static constexpr float kHarvestStep = 0.125f;  // seconds between the pieces of one harvest
    static constexpr float kEffectRise = 5;
    static constexpr float kPunch = 35, kPunchSeconds = 0.5f;
    static constexpr int kPunchVibrato = 5;
    static constexpr int kCrowdedHands = 55;  // a pile this tall is worth a line in the log

    void SwitchState(ItemBaseState& state);
    /// The growth animation is done: the crop stands ready.
    void OnGrown();
    void OnTriggerEnter(engine::physics3d::Collider& other) override;

    void SetItemIndex(int index) { _currentItemIndex = index; }
    int GetItemIndex() const { return _currentItemIndex; }
    void SetItemData(std::shared_ptr<const ItemGroup> group) { _itemData = std::move(group); }
    const std::shared_ptr<const ItemGroup>& GetItemData() const { return _itemData; }
    engine::Transform& GetRootTranfrom() const { return _productionRoot.Get(); }
    bool IsHarvested() const { return _currentState == &postCollectionState_; }
    bool IsReady() const { return _currentState == &collectableState_; }
    /// The kind this crop grows now; null when the group has no such entry.
    const Item* CurrentItem() const;

    ProductionState& Production() { return productionState_; }
    /// Cuts the crop for `hands`: the effect and a shake, then its pieces into the hands one by one. A routine of
    /// this crop, so it ends with the crop.
    void Harvest(engine::Handle<PlayerHands> hands);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine SpwanItems(engine::Handle<PlayerHands> hands);
    void ShowMesh(std::shared_ptr<const engine::render3d::Model> model,
                  const std::vector<engine::render3d::Material>& materials);

    friend class ProductionState;
    friend class CollectableState;
    friend class PostCollectionState;

    engine::Handle<engine::Transform> _productionRoot;
    std::shared_ptr<const ItemGroup> _itemData;
    int _currentItemIndex = 0;
    ProductionState productionState_;
    CollectableState collectableState_;
    PostCollectionState postCollectionState_;
    ItemBaseState* _currentState = nullptr;
};

}  // namespace SortingGame
