#pragma once
// The sorting farm's train: carts of one colour each, each piled in sections; full, it leaves.

#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Model.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "games/farm_sorting/Items.h"

namespace SortingGame {

class PlayerHands;

/// One pile of a cart, standing on `Point`.
struct Sections {
    std::vector<engine::Handle<engine::Transform>> CollectedItems;
    engine::Handle<engine::Transform> Point;
};

/// One cart: its sections are the children of `SectionParent`, filled in turn, `StackingLimit` pieces each.
struct Container {
    static void Describe(engine::Type<Container>& type) {
        type.Field("SectionParent", &Container::SectionParent)
            .Field("Cart", &Container::Cart)
            .Field("StackingLimit", &Container::StackingLimit);
    }
    void setupSections();
    const std::string& GetClassificationCode() const { return _classificationCode; }
    void SetClassificationCode(std::string code) { _classificationCode = std::move(code); }
    bool IsFull() const { return _isFull; }
    void SetFull(bool full) { _isFull = full; }
    std::vector<Sections>& GetSections() { return _sections; }
    int GetSectionIndex() const { return _sectionIndex; }
    void SetSectionIndex(int index) { _sectionIndex = index; }
    int Capacity() const { return int(_sections.size()) * StackingLimit; }

    engine::Handle<engine::Transform> SectionParent;
    engine::Handle<engine::Transform> Cart;
    int StackingLimit = 3;

private:
    std::vector<Sections> _sections;
    int _sectionIndex = 0;
    std::string _classificationCode;
    bool _isFull = false;
};

class Collector : public engine::Component {
public:
    /// How a cart of one code looks.
    struct ContainerSetups {
        static void Describe(engine::Type<ContainerSetups>& type) {
            type.Field("ClassificationCode", &ContainerSetups::ClassificationCode)
                .Field("Mesh", &ContainerSetups::Mesh)
                .Field("Materials", &ContainerSetups::Materials);
        }
        std::string ClassificationCode;
        std::shared_ptr<const engine::render3d::Model> Mesh;
        std::vector<engine::render3d::Material> Materials;
    };

    static void Describe(engine::Type<Collector>& type);
    static constexpr float kCooldownStep = 0.1f, kCooldownCap = 0.3f;
    static constexpr float kLoadSeconds = 0.5f, kAboveCart = 2;

    /// Gives the carts, in order, the codes popped from `codes` and their looks.
    void SetCarts(std::vector<std::string> codes);
    /// The piece on top of the hands goes into the cart of its code, when there is one with room.
    void AddItem(engine::Transform& piece, PlayerHands& hands);
    bool isTrainFull() const;
    void Reset();
    void ShiftCorns();
    void HandleCollectingCooldown();
    std::vector<Container>& Containers() { return _containers; }

    std::vector<Container> _containers;
    float _CollectingCooldown = 0;
    std::vector<ContainerSetups> _containerSetup;
    engine::EventList<> OnFull;
    engine::EventList<> OnCollectingStart;

protected:
    void Awake() override;
    void Update() override;

private:
    void ItemAddRutine(engine::Transform& piece, PlayerHands& hands);

    std::vector<engine::Handle<engine::Transform>> _loadedItems;
    bool _invoke = false;
    std::map<std::string, ContainerSetups> _cartDictionary;
};

}  // namespace SortingGame
