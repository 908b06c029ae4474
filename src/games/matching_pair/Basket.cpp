/*
 * Judges the foods dragged into the basket's trigger and keeps the list of those inside. The first
 * food waits there; the next one either completes a pair, which raises AfterPairMatched, or sends
 * all the listed foods back through the Return routine. A matched pair stays listed until
 * ClearListElements runs. Foods are moved between parents as they come and go, and
 * MatchingPairGameManager::CheckForResult reads its own child count from that.
 */
#include "games/matching_pair/Basket.h"

#include <algorithm>

#include "engine/physics3d/Collider.h"
#include "engine/scene/Object.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/matching_pair/MatchingPairGameManager.h"
#include "games/matching_pair/Objects.h"

namespace MatchingPair {

void Basket::Describe(engine::Type<Basket>& type) {
    type.Field("_leftPart", &Basket::_leftPart)
        .Field("_rightPart", &Basket::_rightPart)
        .Field("AfterPairMatched", &Basket::AfterPairMatched)
        .Field("_shouldCollide", &Basket::_shouldCollide)
        .Operation("ClearListElements", &Basket::ClearListElements)
        .Operation("FirstObjectDragablitiy", &Basket::FirstObjectDragablitiy)
        .Operation("CheckCollision", &Basket::CheckCollision);
}

bool Basket::Holds(const engine::Object& object) const {
    return std::any_of(_collectedObjects.begin(), _collectedObjects.end(),
                       [&](const auto& o) { return o.TryGet() == &object; });
}

// CorrectAnswer is raised for the first food too, when nothing has been compared yet, so a
// listener can't take it as the sign of a pair; AfterPairMatched is that sign.
void Basket::Place(Objects& food, engine::Transform* part) {
    food.GetTransform().SetParent(part);
    food.CorrectAnswer.Raise();
}

void Basket::OnTriggerEnter(engine::physics3d::Collider& other) {
    Objects* food = other.GetObject().GetComponent<Objects>();
    // Only a food the finger holds counts. One already in the basket (the first, taken out and brought back) is
    // not a second of its own pair.
    if (!food || food->ObjectsState != Objects::States::selected || Holds(food->GetObject())) return;
    if (!_shouldCollide) {
        food->InCorrectAnswer.Raise();
        return;
    }
    if (_collectedObjects.empty()) {
        _collectedObjects.emplace_back(food->GetObject());
        _tempObject = food->GetObject();
        // The two side checks are mirrored so that foods with no fixed side still fill both
        // halves: with ObjectsSide 0, the first goes left here and the second goes right below.
        Place(*food, food->ObjectsSide == Objects::kRight ? _rightPart.TryGet() : _leftPart.TryGet());
        // Without this the food would still count as held while it lies in the basket.
        food->ObjectsState = Objects::States::Unselected;
        return;
    }
    const Objects* first = nullptr;
    if (_collectedObjects.size() == 1)
        if (engine::Object* o = _collectedObjects.front().TryGet()) first = o->GetComponent<Objects>();
    if (first && first->Tag() == food->Tag()) {
        _collectedObjects.emplace_back(food->GetObject());
        Place(*food, food->ObjectsSide == Objects::kLeft ? _leftPart.TryGet() : _rightPart.TryGet());
        AfterPairMatched.Raise();
        return;
    }
    // Reached when the tags differ, when the first food no longer exists, or when the list already
    // holds more than one entry. The newcomer is listed as well so that it is sent back with the
    // rest.
    _collectedObjects.emplace_back(food->GetObject());
    // The loop walks a copy because a listener of InCorrectAnswer may change the list, for
    // instance through ClearListElements.
    const auto wrong = _collectedObjects;
    for (const auto& handle : wrong) {
        engine::Object* object = handle.TryGet();
        if (!object) continue;
        if (auto* each = object->GetComponent<Objects>()) each->InCorrectAnswer.Raise();
        ResetBasketObject(*object);
    }
}

void Basket::ResetBasketObject(engine::Object& draggableObject) { StartRoutine(Return(draggableObject)); }

// Dragging is off during the delay, and the food is looked up again afterwards because it may have
// been destroyed meanwhile. Each returning food has its own routine, and each empties the whole
// list when it ends.
engine::Routine Basket::Return(engine::Handle<engine::Object> food) {
    if (auto* drag = food.Get().GetComponent<BexaCore3d::DragDropHandler>()) drag->IsDraggable = false;
    co_await engine::Seconds(kReturnDelay);
    if (engine::Object* object = food.TryGet()) {
        if (MatchingPairGameManager* manager = MatchingPairGameManager::Instance.TryGet())
            object->GetTransform().SetParent(&manager->GetTransform());
        if (auto* each = object->GetComponent<Objects>()) each->ObjectsState = Objects::States::none;
    }
    _collectedObjects.clear();
}

void Basket::FirstObjectDragablitiy() {
    if (engine::Object* first = _tempObject.TryGet())
        if (auto* drag = first->GetComponent<BexaCore3d::DragDropHandler>()) drag->IsDraggable = true;
}

// The list is emptied before the foods are hidden, so code that runs on their deactivation already
// finds the basket empty. The foods are only deactivated, which lets RestartGame bring them back.
void Basket::ClearListElements() {
    const auto held = _collectedObjects;
    _collectedObjects.clear();
    for (const auto& handle : held)
        if (engine::Object* object = handle.TryGet()) object->SetActive(false);
}

}  // namespace MatchingPair
