/*
 * Slides popup panels in and out and fades the shared dimming layer with them. State supplies the
 * colours and positions that InitPanel and SetVisibility both use, so a freshly parked panel
 * counts as hidden. SetVisibility blocks touches, builds one sequence from the slide and the fade,
 * and lifts the block when it completes.
 */
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"

#include <cmath>

#include "Quibbo/PluginManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "platform/Log.h"

namespace Quibbo {
namespace {

constexpr float kInPlace = 0.1f;
constexpr float kOffScreen = 1500;

// Indexed by the value of PanelVisibility, so the rows must keep the enum's order. Show moves y
// from 1500 to 0, Hide from 0 to -1500.
const VisibilityState kStates[2] = {
    {{0, 0, 0, 0.75f}, {0, kOffScreen, 0}, {0, 0, 0}},  // Show
    {{0, 0, 0, 0}, {0, 0, 0}, {0, -kOffScreen, 0}},     // Hide
};

}  // namespace

engine::Handle<CommonCanvasHandler> CommonCanvasHandler::Instance;

const VisibilityState& CommonCanvasHandler::State(PanelVisibility v) { return kStates[int(v)]; }

void CommonCanvasHandler::Awake() { Instance = engine::Handle<CommonCanvasHandler>(this); }

void CommonCanvasHandler::OnDestroy() {
    // A newer instance may have replaced this one in Awake; clearing without the test would drop
    // it.
    if (Instance.TryGet() == this) Instance.Reset();
}

void CommonCanvasHandler::Start() {
    if (backgroundPanel) backgroundPanel->SetActive(false);
    // Our canvases draw in screen space with no camera of their own, so a scene's camera needs no wiring here.
}

void CommonCanvasHandler::InitPanel(engine::Object& panel) {
    if (auto* image = panel.GetComponent<engine::Image>()) image->color = State(PanelVisibility::Hide).PanelColor;
    if (auto* rect = panel.GetComponent<engine::UIRect>())
        rect->anchoredPosition = glm::vec2(State(PanelVisibility::Hide).EndPos);
}

void CommonCanvasHandler::SetVisibility(PanelVisibility v, engine::Object& panel) {
    platform::Log("SetVisibility");
    const VisibilityState& target = State(v);
    const VisibilityState& other = State(v == PanelVisibility::Show ? PanelVisibility::Hide : PanelVisibility::Show);
    auto* rect = panel.GetComponent<engine::UIRect>();
    if (!rect) throw std::runtime_error(panel.Path() + " is shown as a popup but has no UIRect");
    // "Already in place" is judged on the anchored position: a panel parked off screen reads differently in the
    // world than on its canvas, and a hidden panel must not flash by sliding in and out again.
    const bool active = panel.ActiveInHierarchy();
    // Position and active state must both match to skip the animation. An inactive panel parked at
    // y = -1500 ignores Hide, while Show measures a distance of 1500 and goes ahead.
    const bool inPlace = std::fabs(rect->anchoredPosition.y - target.EndPos.y) < kInPlace;
    if (inPlace && (active == (v == PanelVisibility::Show))) return;

    PluginManager::Instance->BlockTouch(true);
    panel.SetActive(true);
    engine::Image* dim = nullptr;
    if (backgroundPanel) {
        backgroundPanel->SetActive(true);
        dim = backgroundPanel->GetComponent<engine::Image>();
        // Starts the fade from the opposite state's colour: Show goes from alpha 0 to 0.75, Hide
        // from 0.75 to 0.
        if (dim) dim->color = other.PanelColor;
    }
    rect->anchoredPosition = glm::vec2(target.StartPos);

    engine::Handle<engine::UIRect> moving(rect);
    engine::Handle<engine::Object> panelHandle(&panel);
    engine::Handle<engine::Object> background = backgroundPanel;
    // An earlier slide on this rect would otherwise write the same position as the new one.
    tween::Runner::Instance().Kill(rect);
    auto& move = tween::To(
                     rect, [moving] { return glm::vec4(moving->anchoredPosition, 0, 0); },
                     [moving](const glm::vec4& p) { moving->anchoredPosition = glm::vec2(p); },
                     glm::vec4(glm::vec2(target.EndPos), 0, 0), AnimDuration)
                     .Ease(v == PanelVisibility::Show ? tween::OutBack : tween::InBack);
    auto& sequence = tween::NewSequence(this);
    sequence.Append(move);
    if (dim) {
        engine::Handle<engine::Image> dimHandle(dim);
        auto& fade = tween::To(
                         dim, [dimHandle] { return dimHandle->color; },
                         [dimHandle](const glm::vec4& c) { dimHandle->color = c; }, target.PanelColor, AnimDuration)
                         .Ease(tween::Linear);
        // Joined rather than appended, so the fade runs alongside the slide.
        sequence.Join(fade);
    }
    // Switched off only after the slide, as the panel and the dimming layer must stay active to be
    // seen leaving.
    if (v == PanelVisibility::Hide)
        sequence.AppendCallback([panelHandle, background] {
            if (background) background->SetActive(false);
            if (panelHandle) panelHandle->SetActive(false);
        });
    sequence.OnComplete([] {
        // Pairs with the block taken above; the manager is tested because it may be gone by the
        // time the animation ends.
        if (PluginManager::Instance) PluginManager::Instance->BlockTouch(false);
    });
}

}  // namespace Quibbo
