#pragma once
// The basket the pairs go into: one food on its left, one on its right. A second food of the first one's tag makes
// a pair; any other sends both back to the heap.

#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace MatchingPair {

class Objects;

class Basket : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<Basket>& type);
    /// How long a food of a wrong pair stays before it goes back to the heap.
    static constexpr float kReturnDelay = 0.2f;

    static inline engine::Handle<Basket> Instance;

    void OnTriggerEnter(engine::physics3d::Collider& other) override;

    /// Hides the foods in the basket and empties it; bound after a pair, so the pair goes.
    void ClearListElements();
    void ResetBasketObject(engine::Object& draggableObject);
    /// Lets the finger take the first food in the basket again.
    void FirstObjectDragablitiy();
    void CheckCollision(bool col) { _shouldCollide = col; }

    const std::vector<engine::Handle<engine::Object>>& CollectedObjects() const { return _collectedObjects; }

    engine::Handle<engine::Transform> _leftPart, _rightPart;
    engine::EventList<> AfterPairMatched;

protected:
    void Awake() override { Instance = this; }

private:
    void Place(Objects& food, engine::Transform* part);
    bool Holds(const engine::Object& object) const;
    engine::Routine Return(engine::Handle<engine::Object> food);

    std::vector<engine::Handle<engine::Object>> _collectedObjects;
    engine::Handle<engine::Object> _tempObject;
    bool _shouldCollide = true;
};

}  // namespace MatchingPair
