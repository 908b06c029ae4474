#pragma once
// A mixing step: the mixing state runs while the finger moves on the tool, and plays out past 80 %.

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

/// Passes presses and lifts on its object's collider to listeners added in code.
class PointerRelay : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<PointerRelay>&) {}
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    /// Gives the tool a collider (a box when it has none) switched on and a relay, and adds a press and a lift
    /// listener; each call adds another pair.
    static void Arm(engine::Object& tool, std::function<void()> down, std::function<void()> up);
    /// The same, calling `owner`'s own handlers for as long as it lives.
    template <class T>
    static void Arm(engine::Object& tool, T& owner, void (T::*down)(), void (T::*up)()) {
        const engine::Handle<T> self(&owner);
        Arm(
            tool,
            [self, down] {
                if (self) (self.TryGet()->*down)();
            },
            [self, up] {
                if (self) (self.TryGet()->*up)();
            });
    }

    std::vector<std::function<void()>> onDown, onUp;
};

/// Stirs with one animator: speed 1 while the finger moves on the tool, 0 while it rests.
class CookingMixSetup : public engine::Component {
public:
    static void Describe(engine::Type<CookingMixSetup>& type);

    void Initialize();

    static constexpr float kCompleteAt = 0.8f;

    engine::Handle<engine::Transform> _toolTransform;
    engine::Handle<engine::Animator> _animator;
    std::string _animationName;
    engine::EventList<> OnPointerDownEvent, OnPointerUpEvent, OnCompleteEvent;
    bool _animationPlayed = false;
    bool _onCompleteInvoked = false;
    bool _pointerDownOnObject = false;
    int _animationStateHash = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void PointerDown();
    void PointerUp();
};
