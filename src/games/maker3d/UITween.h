#pragma once
// The pizza maker's on-screen controls: the fold-out panel, the play/pause button's picture and pop, and reset.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
template <class T>
class Type;
class FadeGroup;
class UIRect;
class Image;
}  // namespace engine

namespace pizzaMaker {

class InteractiveSystem;

/// The controls; the screenshot operations are kept for the scene's bindings and do nothing.
class UITween : public engine::Component {
public:
    static constexpr float kPopScale = 1.5f, kPopLeg = 0.5f;
    static constexpr int kPopLegs = 4;
    static void Describe(engine::Type<UITween>& type);

    void togglePlayBtnImg();
    void panelToggle();
    void panelFadeUp();
    void panelFadeDown();
    void rotateBtnPop();
    void resetCake();
    void delayedScreenshot() { StartRoutine(DelayedScreenshot()); }
    void takeScreenShot() {}
    bool Popping() const { return isTweening; }

    engine::Handle<engine::FadeGroup> _upButtonCanvasGrp;
    engine::Handle<engine::Object> _panelRectTransform;
    float fadeTime = 1;
    std::shared_ptr<const engine::Sprite> pauseImg, playImg;
    engine::Handle<engine::Object> upPanelBtn, playBtn;
    engine::Handle<InteractiveSystem> iSystem;
    bool isPanelUp = false;
    bool isRotating = false;
    bool isTweening = false;

protected:
    void OnEnable() override { togglePlayBtnImg(); }

private:
    engine::Routine DelayedScreenshot();
};

}  // namespace pizzaMaker
