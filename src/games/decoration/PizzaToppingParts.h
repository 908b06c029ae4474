#pragma once
// The small parts of the 2D pizza scenes where sauces are spread and toppings dragged on: copies of a topping for
// the trays, the draw order of what lands on the pizza, the sauce order, the count of good drops, and switching the
// trays' pieces on and off.

#include <memory>
#include <string>
#include <vector>

#include "BexaBase/GameUtils/Tappable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PizzaDecoration {

/// Shows or hides every object of a list.
void SetAllActive(const std::vector<engine::Handle<engine::Object>>& objects, bool active);
/// Sets `isDraggable` on every draggable of each object and of its active descendants.
void SetDraggables(const std::vector<engine::Handle<engine::Object>>& objects, bool on);
/// A copy of `original` at a world position, unrotated, under `parent`.
engine::Object& CopyAt(const engine::Object& original, glm::vec3 world, engine::Transform* parent);

}  // namespace PizzaDecoration

/// Plays the scene's current animation and sound, and turns the listed pieces' dragging off and on.
class DraggableHandler : public engine::Component {
public:
    static void Describe(engine::Type<DraggableHandler>& type) {
        type.Field("_draggableOff", &DraggableHandler::_draggableOff)
            .Field("_animator", &DraggableHandler::_animator)
            .Field("_animation", &DraggableHandler::_animation)
            .Field("_sounds", &DraggableHandler::_sounds)
            .Operation("PlayAnimation", &DraggableHandler::PlayAnimation)
            .Operation("DraggableOff", &DraggableHandler::DraggableOff)
            .Operation("DraggableOn", &DraggableHandler::DraggableOn);
    }

    /// Which entry of `_animation` and `_sounds` every handler plays; the same for the whole app.
    static inline int index = 0;

    void PlayAnimation();
    void DraggableOff() { PizzaDecoration::SetDraggables(_draggableOff, false); }
    void DraggableOn() { PizzaDecoration::SetDraggables(_draggableOff, true); }

    std::vector<engine::Handle<engine::Object>> _draggableOff;
    engine::Handle<engine::Animator> _animator;
    std::vector<std::string> _animation;
    std::vector<std::shared_ptr<const engine::AudioClip>> _sounds;
};

/// Puts a fresh copy of a topping back where the topping first stood.
class PizzaCreationHandler : public engine::Component {
public:
    static void Describe(engine::Type<PizzaCreationHandler>& type) {
        type.Field("Topping", &PizzaCreationHandler::Topping)
            .Field("parentPosition", &PizzaCreationHandler::parentPosition)
            .Operation("InstantiatePizza", &PizzaCreationHandler::InstantiatePizza);
    }

    void InstantiatePizza();

    engine::Handle<engine::Object> Topping;
    engine::Handle<engine::Transform> parentPosition;
    glm::vec3 originalPos{0};

protected:
    void Start() override;
};

/// Puts a fresh copy of a topping at this object's place.
class ToppingsCreation : public engine::Component {
public:
    static void Describe(engine::Type<ToppingsCreation>& type) {
        type.Field("Topping", &ToppingsCreation::Topping)
            .Field("parentPosition", &ToppingsCreation::parentPosition)
            .Operation("InstantiateTopping", &ToppingsCreation::InstantiateTopping);
    }

    void InstantiateTopping();

    engine::Handle<engine::Object> Topping;
    engine::Handle<engine::Transform> parentPosition;
};

/// Hangs `toppings` under another transform where it stands.
class SetToppingChild : public engine::Component {
public:
    static void Describe(engine::Type<SetToppingChild>& type) {
        type.Field("toppings", &SetToppingChild::toppings).Operation("SetChild", &SetToppingChild::SetChild);
    }

    void SetChild(engine::Handle<engine::Transform> parentPos);

    engine::Handle<engine::Object> toppings;
};

/// Clears away a piece a little after it was handed over.
class PizzaDragHandler : public engine::Component {
public:
    static void Describe(engine::Type<PizzaDragHandler>& type) {
        type.Operation("OnHandleDestroy", &PizzaDragHandler::OnHandleDestroy);
    }

    static constexpr float kDestroyDelay = 2;

    void OnHandleDestroy(engine::Handle<engine::Transform> sprite);
};

/// Adds a set step to a counter for each good drop.
class FeedBackManager : public engine::Component {
public:
    static void Describe(engine::Type<FeedBackManager>& type) {
        type.Field("_index", &FeedBackManager::_index)
            .Field("_counter", &FeedBackManager::_counter)
            .Operation("Set_Index", &FeedBackManager::Set_Index)
            .Operation("CorrectHandler", &FeedBackManager::CorrectHandler)
            .Operation("ResetCounter", &FeedBackManager::ResetCounter);
    }

    void Set_Index(int curindex) { _index = curindex; }
    void CorrectHandler();
    void ResetCounter();

    int _index = 0;
    engine::Handle<BexaBase::GameUtils::Counter> _counter;
};

/// Draws each piece handed to it above the one before, on the layer of picked-up pieces.
class SetSpriteOrders : public engine::Component {
public:
    static void Describe(engine::Type<SetSpriteOrders>& type) {
        type.Field("_counter", &SetSpriteOrders::_counter)
            .Operation("OnHandleHandle", &SetSpriteOrders::OnHandleHandle);
    }

    void OnHandleHandle(engine::Handle<engine::Transform> sprite);

    int _counter = 5;
};

/// Draws the sauce chosen last above the others.
class SetSauceLayer : public engine::Component {
public:
    using Renderers = std::vector<engine::Handle<engine::SpriteRenderer>>;

    static void Describe(engine::Type<SetSauceLayer>& type) {
        type.Field("_counter", &SetSauceLayer::_counter)
            .Field("red", &SetSauceLayer::red)
            .Field("green", &SetSauceLayer::green)
            .Field("brown", &SetSauceLayer::brown)
            .Field("orange", &SetSauceLayer::orange)
            .Field("pink", &SetSauceLayer::pink)
            .Field("yellow", &SetSauceLayer::yellow)
            .Operation("SauceSortingRed", &SetSauceLayer::SauceSortingRed)
            .Operation("SauceSortingGreen", &SetSauceLayer::SauceSortingGreen)
            .Operation("SauceSortingBrown", &SetSauceLayer::SauceSortingBrown)
            .Operation("SauceSortingOrange", &SetSauceLayer::SauceSortingOrange)
            .Operation("SauceSortingPink", &SetSauceLayer::SauceSortingPink)
            .Operation("SauceSortingYellow", &SetSauceLayer::SauceSortingYellow);
    }

    void SauceSortingRed() { OnTop(red); }
    void SauceSortingGreen() { OnTop(green); }
    void SauceSortingBrown() { OnTop(brown); }
    void SauceSortingOrange() { OnTop(orange); }
    void SauceSortingPink() { OnTop(pink); }
    void SauceSortingYellow() { OnTop(yellow); }

    int _counter = 2;
    Renderers red, green, brown, orange, pink, yellow;

private:
    void OnTop(const Renderers& sauce);
};

/// Holds which pizza order the decoration scenes show.
class SelectPizzaOrder : public engine::Component {
public:
    static inline int pizzaOrder = 0;
};

/// Shows the pizza of the chosen order.
class PizzaDecorationManager : public engine::Component {
public:
    static void Describe(engine::Type<PizzaDecorationManager>& type) {
        type.Field("pizzaOrder", &PizzaDecorationManager::pizzaOrder)
            .Operation("SetPizzaActive", &PizzaDecorationManager::SetPizzaActive);
    }

    void SetPizzaActive();

    std::vector<engine::Handle<engine::Object>> pizzaOrder;

protected:
    void Start() override;
};

namespace PizzaDecoration {

/// Shows the pizza and cheese of the chosen order, and switches the trays' highlights and dragging off at the end.
class DecorationManagerPizza : public engine::Component {
public:
    static void Describe(engine::Type<DecorationManagerPizza>& type) {
        type.Field("_pizza", &DecorationManagerPizza::_pizza)
            .Field("_chees", &DecorationManagerPizza::_chees)
            .Field("blueHighlighter", &DecorationManagerPizza::blueHighlighter)
            .Field("_draggableOff", &DecorationManagerPizza::_draggableOff)
            .Operation("SelectedPizza", &DecorationManagerPizza::SelectedPizza)
            .Operation("PannelHighlighterOff", &DecorationManagerPizza::PannelHighlighterOff)
            .Operation("PannelDraggableOff", &DecorationManagerPizza::PannelDraggableOff);
    }

    void SelectedPizza();
    void PannelHighlighterOff();
    void PannelDraggableOff() { SetDraggables(_draggableOff, false); }

    std::vector<engine::Handle<engine::Object>> _pizza, _chees, blueHighlighter, _draggableOff;

protected:
    void Start() override { SelectedPizza(); }
};

}  // namespace PizzaDecoration
