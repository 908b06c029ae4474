/*
 * Makes an order out of the articles now in play and counts their deliveries. CreateOrder clears
 * the old icons, picks distinct articles, tags each one for the basket and hooks a listener to its
 * draggable. Each delivery fades that article's icon and calls CorrectOrder, which raises
 * OnOrderComplete at the last one. The pool has to be stocked before an order is made, because the
 * stock caps its size.
 */
#include "BexaBase/GameTemplates/OrderCompletion/OrderManager.h"

#include <algorithm>

#include "BexaBase/GameTemplates/OrderCompletion/ObjectPoolHandler.h"
#include "BexaBase/GameTemplates/OrderCompletion/OrderObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::OrderCompletion {

void OrderManager::Describe(engine::Type<OrderManager>& type) {
    type.Field("_objectPoolHandler", &OrderManager::_objectPoolHandler)
        .Field("_minOrderObjectCount", &OrderManager::_minOrderObjectCount)
        .Field("_maxOrderObjectCount", &OrderManager::_maxOrderObjectCount)
        .Field("_orderDisplayTransform", &OrderManager::_orderDisplayTransform)
        .Field("_containerContentTransform", &OrderManager::_containerContentTransform)
        .Field("OnOrderCreated", &OrderManager::OnOrderCreated)
        .Field("OnOrderComplete", &OrderManager::OnOrderComplete)
        .Field("OnContainerReset", &OrderManager::OnContainerReset)
        .Operation("CreateOrder", &OrderManager::CreateOrder)
        .Operation("CorrectOrder", &OrderManager::CorrectOrder)
        .Operation("ResetContainer", &OrderManager::ResetContainer)
        .Check([](const OrderManager& m) -> std::string {
            // CreateOrder draws its size between these two values, so they must form a range that
            // starts at 1 or more.
            if (m._minOrderObjectCount < 1 || m._maxOrderObjectCount < m._minOrderObjectCount)
                return "an order needs at least one article, and its largest size no smaller than its least";
            return "";
        });
}

namespace {

/// The layer that the icons are drawn in: their display's own, or the nearest drawn ancestor's.
engine::DrawLayer LayerFor(const engine::Transform& display) {
    // The search starts at the display itself and climbs, passing over ancestors without a
    // renderer; Foreground serves when none has one.
    for (const engine::Transform* t = &display; t; t = t->Parent())
        if (auto* r = t->GetObject().GetComponent<engine::SpriteRenderer>()) return r->layer;
    return engine::DrawLayer::Foreground;
}

}  // namespace

void OrderManager::CreateOrder() {
    auto& random = engine::Random::Instance();
    // The upper bound is exclusive, hence the + 1: limits of 2 and 4 draw from 2, 3 and 4.
    _ordersToComplete = random.Range(_minOrderObjectCount, _maxOrderObjectCount + 1);
    _completedOrders = 0;
    _selectedOrders.clear();
    if (_orderDisplayTransform)
        for (engine::Object* child : std::vector<engine::Object*>(_orderDisplayTransform->ChildObjects())) {
            // Hidden first, so the old icons are out of sight whenever the destruction takes
            // effect. The loop runs over a copy of the child list, which removals cannot disturb.
            child->SetActive(false);
            Destroy(*child);
        }
    std::vector<engine::Handle<OrderObject>> stock;
    if (_objectPoolHandler)
        for (const auto& article : _objectPoolHandler->InPlay())
            if (article) stock.push_back(article);
    // An order can hold no more than the shelves do: each article is asked for once.
    if (_ordersToComplete > int(stock.size())) {
        // A draw of 4 with 3 articles out becomes an order for 3. The cap also lets the search for
        // an unpicked article below come to an end.
        platform::Warning("An order of {} articles with {} on the shelves: ordering {}", _ordersToComplete,
                          stock.size(), stock.size());
        _ordersToComplete = int(stock.size());
    }
    // With nothing in stock the old order is already cleared, and OnOrderCreated is not raised.
    if (_ordersToComplete == 0) return;
    engine::Handle<OrderManager> self(this);
    for (int i = 0; i < _ordersToComplete; ++i) {
        engine::Handle<OrderObject> article;
        // Draws again while the article is already in the order, so no article is asked for twice.
        do article = random.Element(stock);
        while (std::find(_selectedOrders.begin(), _selectedOrders.end(), article) != _selectedOrders.end());
        _selectedOrders.push_back(article);
        engine::Handle<engine::SpriteRenderer> shown;
        if (_orderDisplayTransform) {
            engine::Object& icon = CreateObject("Order Icon", _orderDisplayTransform.TryGet());
            icon.GetTransform().SetLocalPosition(glm::vec3(0));
            icon.GetTransform().SetLocalScale(glm::vec3(1));
            auto& renderer = icon.AddComponent<engine::SpriteRenderer>();
            renderer.sprite = article->OrderIcon();
            renderer.layer = LayerFor(*_orderDisplayTransform);
            renderer.order = kIconOrder;
            // The icons are only for show and stay out of pointer hits.
            renderer.raycastTarget = false;
            shown = engine::Handle<engine::SpriteRenderer>(&renderer);
        }
        if (auto& draggable = article->ObjectDraggable) {
            // The pool put the article out with an empty tag; from here on it carries the one the
            // basket takes.
            draggable->tagToCompare = kCorrectTag;
            // Handles are captured, since the icon or this manager may be gone by the time of
            // delivery. Without a display the icon handle is empty, and the delivery still counts.
            draggable->onCorrectHandledEvent.AddListener([self, shown] {
                // What is in the basket fades on the order, so the child sees what is still wanted.
                if (shown) shown->color.a = kDeliveredIconAlpha;
                if (self) self->CorrectOrder();
            });
        }
    }
    OnOrderCreated.Raise();
}

void OrderManager::CorrectOrder() {
    // For an order of 3, the first two calls return here and the third completes it.
    if (++_completedOrders < _ordersToComplete) return;
    // Reset before the event, so a listener may create the next order straight away.
    _completedOrders = 0;
    OnOrderComplete.Raise();
}

void OrderManager::ResetContainer() {
    if (_containerContentTransform)
        for (engine::Object* child : std::vector<engine::Object*>(_containerContentTransform->ChildObjects()))
            Destroy(*child);
    // Raised even when no container is set, so listeners can rely on it after each call.
    OnContainerReset.Raise();
}

}  // namespace BexaBase::GameTemplates::OrderCompletion
