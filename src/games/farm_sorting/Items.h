#pragma once
// What the sorting farm grows: crop kinds in colour-coded groups, and the harvested piece that carries its code.

#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/Type.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Model.h"
#include "engine/scene/Component.h"

namespace SortingGame {

/// One crop kind: its look while it grows and stands ready, the look of one harvested piece, how many pieces a
/// crop gives, and how high one piece stands in the hands' pile and in a cart's.
struct Item {
    static void Describe(engine::Type<Item>& type) {
        type.Field("ProductionMesh", &Item::ProductionMesh)
            .Field("CollectibleMesh", &Item::CollectibleMesh)
            .Field("ProductionMeshMaterials", &Item::ProductionMeshMaterials)
            .Field("CollectibleMeshMaterials", &Item::CollectibleMeshMaterials)
            .Field("CollectionCount", &Item::CollectionCount)
            .Field("HandsStackDistance", &Item::HandsStackDistance)
            .Field("CartStackDistance", &Item::CartStackDistance);
    }
    std::shared_ptr<const engine::render3d::Model> ProductionMesh;
    std::shared_ptr<const engine::render3d::Model> CollectibleMesh;
    std::vector<engine::render3d::Material> ProductionMeshMaterials;
    std::vector<engine::render3d::Material> CollectibleMeshMaterials;
    int CollectionCount = 1;
    float HandsStackDistance = 0.5f;
    float CartStackDistance = 0.5f;
};

/// Crop kinds that share a colour code ("type: SortingGame.ItemGroup").
class ItemGroup : public engine::DataAsset {
public:
    static void Describe(engine::Type<ItemGroup>& type) {
        type.Field("ClassificationCode", &ItemGroup::ClassificationCode).Field("Items", &ItemGroup::Items);
    }
    std::string ClassificationCode;
    std::vector<Item> Items;
};

/// On every pooled piece: its colour code and its heights in the two piles.
class ItemObject : public engine::Component {
public:
    static void Describe(engine::Type<ItemObject>& type) {
        type.Field("_colorCode", &ItemObject::_colorCode)
            .Field("_handStackingDistance", &ItemObject::_handStackingDistance)
            .Field("_cartStackingDistance", &ItemObject::_cartStackingDistance);
    }
    const std::string& ColorCode() const { return _colorCode; }
    void SetColorCode(std::string code) { _colorCode = std::move(code); }
    float HandStackingDistance() const { return _handStackingDistance; }
    float CartStackingDistance() const { return _cartStackingDistance; }
    void SetHandDistance(float d) { _handStackingDistance = d; }
    void SetCartDistance(float d) { _cartStackingDistance = d; }

    std::string _colorCode;
    float _handStackingDistance = 0.5f;
    float _cartStackingDistance = 0.5f;
};

}  // namespace SortingGame
