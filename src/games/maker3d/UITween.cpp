/*
 * Animates the fold-out panel and the play button with tweens, and passes a reset on to the
 * interactive system. panelToggle picks the fade by isPanelUp, and each fade starts its tweens and
 * returns at once, so the flags change before the motion ends. The play button has two flags of
 * its own: isRotating for its picture and isTweening for a running pop.
 */
#include "games/maker3d/UITween.h"

#include "engine/data/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "games/maker3d/InteractiveSystem.h"
#include "platform/Log.h"

namespace pizzaMaker {
namespace {
// Divides fadeTime on the way down: with fadeTime 1 the buttons are gone after about 0.67 s,
// before the panel has finished folding at 1 s.
constexpr float kFadeDownShare = 1.5f;
}

void UITween::Describe(engine::Type<UITween>& type) {
    type.Field("_upButtonCanvasGrp", &UITween::_upButtonCanvasGrp)
        .Field("_panelRectTransform", &UITween::_panelRectTransform)
        .Field("fadeTime", &UITween::fadeTime)
        .Field("pauseImg", &UITween::pauseImg)
        .Field("playImg", &UITween::playImg)
        .Field("upPanelBtn", &UITween::upPanelBtn)
        .Field("playBtn", &UITween::playBtn)
        .Field("iSystem", &UITween::iSystem)
        .Operation("togglePlayBtnImg", &UITween::togglePlayBtnImg)
        .Operation("panelToggle", &UITween::panelToggle)
        .Operation("panelFadeUp", &UITween::panelFadeUp)
        .Operation("panelFadeDown", &UITween::panelFadeDown)
        .Operation("rotateBtnPop", &UITween::rotateBtnPop)
        .Operation("resetCake", &UITween::resetCake)
        .Operation("delayedScreenshot", &UITween::delayedScreenshot)
        .Operation("takeScreenShot", &UITween::takeScreenShot);
}

// Shows the picture for the current isRotating, then flips it. OnEnable runs this too, so the
// first enabling shows pauseImg and leaves isRotating true. The flag is separate from
// ClickEvent_'s isPlay, and neither class reads the other's.
void UITween::togglePlayBtnImg() {
    if (playBtn)
        if (auto* image = playBtn->GetComponent<engine::Image>()) {
            // The picture stays when the scene gives none for this state.
            const auto& next = isRotating ? playImg : pauseImg;
            if (next) image->sprite = next;
        }
    isRotating = !isRotating;
}

void UITween::panelToggle() {
    if (isPanelUp)
        panelFadeDown();
    else
        panelFadeUp();
}

void UITween::panelFadeUp() {
    if (_upButtonCanvasGrp) {
        _upButtonCanvasGrp->SetAlpha(0);
        // The lambdas run on later frames, when the group may be gone. They hold a handle and test
        // it each time; the getter then falls back to the tween's end value.
        engine::Handle<engine::FadeGroup> group = _upButtonCanvasGrp;
        tween::To(
            group.TryGet(), [group] { return group ? group->alpha : 1.0f; },
            [group](float a) {
                if (group) group->SetAlpha(a);
            },
            1.0f, fadeTime);
    }
    if (_panelRectTransform) {
        auto& t = _panelRectTransform->GetTransform();
        // Folding changes y alone; x and z keep the scale they have when the tween starts.
        tween::Scale(engine::Handle<engine::Transform>(t), glm::vec3(t.LocalScale().x, 1, t.LocalScale().z), fadeTime);
    }
    isPanelUp = true;
    if (upPanelBtn)
        tween::LocalRotate(engine::Handle<engine::Transform>(upPanelBtn->GetTransform()), {0, 0, 180}, fadeTime);
}

void UITween::panelFadeDown() {
    if (_upButtonCanvasGrp) {
        _upButtonCanvasGrp->SetAlpha(1);
        engine::Handle<engine::FadeGroup> group = _upButtonCanvasGrp;
        tween::To(
            group.TryGet(), [group] { return group ? group->alpha : 0.0f; },
            [group](float a) {
                if (group) group->SetAlpha(a);
            },
            0.0f, fadeTime / kFadeDownShare);
    }
    if (_panelRectTransform) {
        auto& t = _panelRectTransform->GetTransform();
        tween::Scale(engine::Handle<engine::Transform>(t), glm::vec3(t.LocalScale().x, 0, t.LocalScale().z), fadeTime);
    }
    // Set when the fold starts, so a toggle during the motion opens the panel again.
    isPanelUp = false;
    if (upPanelBtn)
        tween::LocalRotate(engine::Handle<engine::Transform>(upPanelBtn->GetTransform()), {0, 0, 0}, fadeTime);
}

void UITween::rotateBtnPop() {
    if (isTweening || !playBtn) return;
    // Blocks a second pop until OnComplete clears it; otherwise the new tween would start from a
    // button that is already part way enlarged.
    isTweening = true;
    engine::Handle<UITween> self(this);
    // Four yoyo legs of 0.5 s take 2 s. The count must stay even for the button to end at its
    // starting scale: 1, 1.5, 1, 1.5, 1.
    tween::Scale(engine::Handle<engine::Transform>(playBtn->GetTransform()), glm::vec3(kPopScale), kPopLeg)
        .Loops(kPopLegs, tween::LoopType::Yoyo)
        .OnComplete([self] {
            if (!self) return;
            self->isTweening = false;
            platform::Log("Scaling complete.");
        });
}

void UITween::resetCake() {
    if (iSystem) iSystem->AddNewCake(*iSystem);
}

engine::Routine UITween::DelayedScreenshot() { co_await engine::Seconds(2); }

}  // namespace pizzaMaker
