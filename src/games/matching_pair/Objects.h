#pragma once
// A food of the heap: pairs with another of the same tag, remembers whether the finger holds it, and is pushed back
// into the heap after a wrong pair.

#include <string>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace MatchingPair {

class Objects : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    enum class States { none = 0, selected = 1, Unselected = 2 };
    /// Which side of the basket it belongs on; any other number is either.
    static constexpr int kLeft = 1, kRight = 2;

    static void Describe(engine::Type<Objects>& type);

    void OnPointerDown(engine::PointerEvent&) override { ObjectsState = States::selected; }
    void OnPointerUp(engine::PointerEvent&) override;
    /// A push along the forward direction turned by up to a quarter turn either way.
    void AddRandomForce();

    const std::string& Tag() const { return _objectsTag; }

    States ObjectsState = States::none;
    std::string _objectsTag;
    int ObjectsSide = 0;
    float ForceValue = 5;
    engine::EventList<> CorrectAnswer, InCorrectAnswer;

protected:
    void OnEnable() override;

private:
    engine::Handle<engine::physics3d::Rigidbody> _selfRigidbody;
    bool enabledOnce_ = false;
};

}  // namespace MatchingPair

GILVO_ENUM_NAMES(MatchingPair::Objects::States, "none", "selected", "Unselected")
