#pragma once
// The shop's shelves: each holds a few articles, drawn at random from the templates not already out.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::OrderCompletion {

class OrderObject;

/// A shelf and how many articles it holds.
struct ShelfData {
    static void Describe(engine::Type<ShelfData>& type) {
        type.Field("ShelfTransform", &ShelfData::ShelfTransform).Field("ShelfLimit", &ShelfData::ShelfLimit);
    }
    engine::Handle<engine::Transform> ShelfTransform;
    int ShelfLimit = 0;
};

/// Fills every shelf up to its limit with copies of templates not on a shelf already; an article taken into the
/// basket frees its template for a later refill. Articles wait with an empty tag until an order asks for them.
class ObjectPoolHandler : public engine::Component {
public:
    static void Describe(engine::Type<ObjectPoolHandler>& type);

    static constexpr float kGrowSeconds = 1;

    void RefreshPool();
    const std::vector<engine::Handle<OrderObject>>& InPlay() const { return ObjectsInPlay; }

    std::vector<engine::Handle<engine::Object>> _objectData;
    std::vector<ShelfData> _shelves;
    engine::EventList<> OnPoolRefreshed;

protected:
    void Awake() override;

private:
    OrderObject* GetRandomInactiveOrderObject(engine::Transform& shelf);
    void Forget(const OrderObject& article);

    std::vector<engine::Handle<OrderObject>> ObjectsInPlay;
    std::vector<int> _inActiveObjects;
    int _maxObjectCount = 0;
};

}  // namespace BexaBase::GameTemplates::OrderCompletion
