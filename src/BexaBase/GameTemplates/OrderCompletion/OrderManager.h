#pragma once
// The customer's order: a few articles from the shelves, shown as icons, each counted when it lands in the basket.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::OrderCompletion {

class ObjectPoolHandler;
class OrderObject;

/// Only ordered articles carry the tag "Correct" that the basket takes, and each one's icon fades once it is in. An
/// order is never larger than the stock on the shelves, and with empty shelves none is made.
class OrderManager : public engine::Component {
public:
    static void Describe(engine::Type<OrderManager>& type);

    static constexpr const char* kCorrectTag = "Correct";
    static constexpr int kIconOrder = 2;
    /// How much of an ordered article's icon still shows once the article is in the basket.
    static constexpr float kDeliveredIconAlpha = 0.3f;

    void CreateOrder();
    void CorrectOrder();
    void ResetContainer();
    int OrdersToComplete() const { return _ordersToComplete; }
    int CompletedOrders() const { return _completedOrders; }
    const std::vector<engine::Handle<OrderObject>>& SelectedOrders() const { return _selectedOrders; }

    engine::Handle<ObjectPoolHandler> _objectPoolHandler;
    int _minOrderObjectCount = 1, _maxOrderObjectCount = 1;
    engine::Handle<engine::Transform> _orderDisplayTransform;
    engine::Handle<engine::Transform> _containerContentTransform;
    engine::EventList<> OnOrderCreated, OnOrderComplete, OnContainerReset;

private:
    int _completedOrders = 0;
    int _ordersToComplete = 0;
    std::vector<engine::Handle<OrderObject>> _selectedOrders;
};

}  // namespace BexaBase::GameTemplates::OrderCompletion
