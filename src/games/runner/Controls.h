#pragma once
// The child's side of the runner: a touch on either half of the screen changes lanes, and the hand hint shows how
// the first time.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include "Quibbo/Modules/PopUp/TouchBlockBoolHandler.h"

namespace PizzaRunner {

/// Lifting a finger on the left half moves left, on the right half right; the first touch dismisses the hint.
class TouchMovment : public engine::Component {
public:
    static void Describe(engine::Type<TouchMovment>& type);

    inline static engine::Handle<TouchMovment> Instance;

    float screenCenterX = 0;
    float swipeThreshold = 10;
    bool isSwiping = false;
    bool isOnTouchBlock = false;
    engine::Handle<TouchBlockBoolHandler> touchBlockBoolHandler;

protected:
    void Start() override;
    void Update() override;
};

/// The first-run hint: one of its hands shows until the child first touches the screen.
class HandTutorial : public engine::Component {
public:
    static void Describe(engine::Type<HandTutorial>& type);

    inline static engine::Handle<HandTutorial> Instance;
    /// Once a touch has dismissed the hint it stays away until the scene is loaded anew.
    inline static bool IsHandTutorialPlayed = false;

    std::vector<engine::Handle<engine::Object>> Hands;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace PizzaRunner
