/*
 * Carries out the steps of decorating a pizza, each as a small component operation. The static
 * order number picks the pizza and cheese to show, and a static index picks what DraggableHandler
 * plays. Toppings are copied through CopyAt, moved under another parent or destroyed after a
 * delay. Pieces and sauces come to the front by taking draw orders from counters that rise with
 * each call.
 */
#include "games/decoration/PizzaToppingParts.h"

#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/SortingLayers.h"
#include "SceneKit/EffectSound.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace PizzaDecoration {

void SetAllActive(const std::vector<engine::Handle<engine::Object>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

void SetDraggables(const std::vector<engine::Handle<engine::Object>>& objects, bool on) {
    for (const auto& object : objects) {
        if (!object) continue;
        for (auto* draggable : object->GetComponentsInChildren<BexaBase::GameUtils::Draggable>())
            draggable->SetIsDraggable(on);
    }
}

engine::Object& CopyAt(const engine::Object& original, glm::vec3 world, engine::Transform* parent) {
    engine::Object& copy = engine::World::Current().Instantiate(original, parent);
    copy.GetTransform().SetPosition(world);
    copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    return copy;
}

void DecorationManagerPizza::SelectedPizza() {
    const int order = SelectPizzaOrder::pizzaOrder;
    // Both lists are checked first, so a bad order leaves the scene as it was.
    if (order < 0 || size_t(order) >= _pizza.size() || size_t(order) >= _chees.size()) {
        platform::Error("DecorationManagerPizza on {}: no pizza and cheese for order {}", GetObject().Path(), order);
        return;
    }
    // Everything goes off before the chosen pair comes on, so a second call with another order
    // leaves no earlier pizza showing.
    SetAllActive(_pizza, false);
    SetAllActive(_chees, false);
    // An empty slot passes the range check above and just shows nothing.
    if (_pizza[size_t(order)]) _pizza[size_t(order)]->SetActive(true);
    if (_chees[size_t(order)]) _chees[size_t(order)]->SetActive(true);
}

void DecorationManagerPizza::PannelHighlighterOff() { SetAllActive(blueHighlighter, false); }

}  // namespace PizzaDecoration

void DraggableHandler::PlayAnimation() {
    // Both lists must cover the index: with three animations and two sounds, index 2 is refused
    // and neither plays.
    if (index < 0 || size_t(index) >= _animation.size() || size_t(index) >= _sounds.size()) {
        platform::Error("DraggableHandler on {}: no animation and sound at index {}", GetObject().Path(), index);
        return;
    }
    if (_animator) _animator->Play(_animation[size_t(index)]);
    SceneKit::PlayEffectSound(_sounds[size_t(index)]);
}

void PizzaCreationHandler::Start() {
    // Recorded once, so later moves of the topping do not change where copies appear.
    if (Topping) originalPos = Topping->GetTransform().Position();
}

void PizzaCreationHandler::InstantiatePizza() {
    if (!Topping) {
        platform::Error("PizzaCreationHandler on {}: no topping to copy", GetObject().Path());
        return;
    }
    PizzaDecoration::CopyAt(*Topping, originalPos, parentPosition.TryGet());
}

void ToppingsCreation::InstantiateTopping() {
    if (!Topping) {
        platform::Error("ToppingsCreation on {}: no topping to copy", GetObject().Path());
        return;
    }
    // Uses this object's position at the time of the call, unlike PizzaCreationHandler, which
    // keeps the one from start.
    PizzaDecoration::CopyAt(*Topping, GetTransform().Position(), parentPosition.TryGet());
}

void SetToppingChild::SetChild(engine::Handle<engine::Transform> parentPos) {
    if (!toppings) {
        platform::Error("SetToppingChild on {}: no toppings to move", GetObject().Path());
        return;
    }
    // Passing true keeps the toppings where they stand in the world while their parent changes.
    toppings->GetTransform().SetParent(parentPos.TryGet(), true);
}

void PizzaDragHandler::OnHandleDestroy(engine::Handle<engine::Transform> sprite) {
    if (sprite) engine::World::Current().Destroy(sprite->GetObject(), kDestroyDelay);
}

void FeedBackManager::CorrectHandler() {
    if (!_counter) {
        platform::Error("FeedBackManager on {}: no counter", GetObject().Path());
        return;
    }
    // _index is the amount to add, not a place in a list: after Set_Index(2), each call asks for
    // an increase of 2.
    _counter->IncreaseValueBy(_index);
}

void FeedBackManager::ResetCounter() {
    if (_counter) _counter->currValue = 0;
}

void SetSpriteOrders::OnHandleHandle(engine::Handle<engine::Transform> sprite) {
    auto* renderer = sprite ? sprite->GetObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        platform::Error("SetSpriteOrders on {}: the piece has no sprite renderer", GetObject().Path());
        return;
    }
    renderer->layer = engine::DrawLayer::Selection;
    // Raised before use: from the default 5, the first piece gets order 6 and the next 7, so the
    // later one is drawn on top.
    renderer->order = ++_counter;
}

void SetSauceLayer::OnTop(const Renderers& sauce) {
    // Raised once per call, so all renderers of a sauce share one order. From the default 2, red
    // then green gives red 3 and green 4; choosing red again gives it 5.
    ++_counter;
    for (const auto& renderer : sauce)
        if (renderer) renderer->order = _counter;
}

void PizzaDecorationManager::Start() { PizzaDecoration::SetAllActive(pizzaOrder, false); }

void PizzaDecorationManager::SetPizzaActive() {
    const int order = SelectPizzaOrder::pizzaOrder;
    // An empty slot counts as an error here, unlike in SelectedPizza.
    if (order < 0 || size_t(order) >= pizzaOrder.size() || !pizzaOrder[size_t(order)]) {
        platform::Error("PizzaDecorationManager on {}: no pizza for order {}", GetObject().Path(), order);
        return;
    }
    pizzaOrder[size_t(order)]->SetActive(true);
}
