#pragma once
// The ending: the done tick sends the pizza into the oven, it browns, confetti falls, and the app goes back to the
// selection screen; the eating step flies the pizza to the table.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
template <class T>
class Type;
class Animator;
class Camera;
class Image;
}  // namespace engine

namespace pizzaMaker {

class tutorialController;
class UITween;
class ClickEvent_;
class IEPalette;
class InteractiveSystem;

/// One per scene; `finalSet` tells the input root and the toppings that the ending has begun.
class finalsceneManager : public engine::Component {
public:
    static constexpr double kCheeseAt = 3, kConfettiAt = 4, kBackAfterConfetti = 5, kEatAfter = 3;
    static constexpr float kGlideArrive = 0.01f;
    static constexpr float kFlightSize = 5, kLandedSize = 4.8f;
    static void Describe(engine::Type<finalsceneManager>& type);
    static engine::Handle<finalsceneManager> instance;
    static bool FinalSet() { return instance && instance->finalSet; }

    void finalAnim();
    void btnColorGreen(int isgreen);
    void confettiPLay();
    void MoveCakeToTable();
    void hideUIoBJfN();
    void StartEating() { StartRoutine(finalAnimStart()); }
    /// True while the way back to the menu is pending.
    bool Returning() const { return bool(goBack_); }

    engine::Handle<engine::Animator> finalPizzaAnim;
    engine::Handle<engine::Object> camFinalLocation, camCenterLocation, cakeTarget, confettiPanel, uiBtns;
    engine::Handle<tutorialController> _tutController;
    engine::Handle<UITween> _uiTween;
    engine::Handle<ClickEvent_> _cakeRotateEvent;
    bool camMove = false, camCenterMove = false;
    float movementSpeed = 2, parabolaHeight = 2, movementDuration = 2;
    engine::Handle<engine::Object> cake, tablePosition;
    bool cakeMoving = false;
    bool finalSet = false;
    engine::Handle<engine::Camera> mainCam;
    std::vector<engine::Handle<engine::Object>> hideUIObjs;
    engine::Handle<IEPalette> palette;
    engine::Handle<InteractiveSystem> _interactive;
    engine::Handle<engine::Image> btnImage;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine GoBack();
    engine::Routine cheeseShow();
    engine::Routine finalAnimStart();
    engine::Routine MoveCakeParabolic();
    engine::RoutineHandle goBack_, cheese_, flight_;
};

}  // namespace pizzaMaker
