#pragma once
// The turntable: the pizza's own turning and baked colour, and the play/pause control that drives it.

#include "games/maker3d/IObject.h"

namespace engine::render3d {
class MeshRenderer3D;
}

namespace pizzaMaker {

/// On the pizza and on its icing layer: turns about its own y axis while `moving`; swallows presses.
class CakeColoring : public IObject {
public:
    static void Describe(engine::Type<CakeColoring>& type);

    void IUpdate() override;
    IObject* OnPointerDown(const PointerData& e) override;
    IObject* OnPointerUp(const PointerData&) override { return nullptr; }
    void ChangeColorToCook();
    void ChangeRotationSpeed(float value) { speedOfRotation = value; }

    float speedOfRotation = 100;  // degrees a second
    bool moving = true;
    bool switchOff = true;
    float red = 1, green = 0, blue = 0;
    engine::Handle<engine::render3d::MeshRenderer3D> objRenderer;

protected:
    void OnEnable() override;
    void FirstFrameStep() override;
};

/// The play/pause control of the turntable; the pizza stands still until the first toggle.
class ClickEvent_ : public engine::Component {
public:
    static constexpr float kTurningSpeed = 80;
    static constexpr int kToggleSound = 16;
    static void Describe(engine::Type<ClickEvent_>& type);
    static engine::Handle<ClickEvent_> Instance;

    void PlayingToggle();
    void stopRotation();
    void SetReference(CakeColoring* c);
    void rotationCheck();
    bool IsPlay() const { return isPlay; }

    engine::Handle<CakeColoring> cakeColoring;
    bool isPlay = false;

protected:
    void Awake() override { Instance = engine::Handle<ClickEvent_>(this); }
};

}  // namespace pizzaMaker
