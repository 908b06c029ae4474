/*
 * Drives the score bar in two independent ways: Update eases a shown value towards Score and turns
 * it into a fill, while a routine swells the bar's object and shrinks it back. ScoreUpdate sets
 * off both. Start has to read the bar's resting scale first, since a pop grows from it and returns
 * to it.
 */
#include "games/runner/UIManager.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "games/runner/Player.h"

namespace PizzaRunner {
namespace {
float FrameTime(const engine::Component& by) { return float(by.Time().deltaTime); }
}  // namespace

void UIManager::Describe(engine::Type<UIManager>& type) {
    type.Field("SliderImage", &UIManager::SliderImage)
        .Field("Slider", &UIManager::Slider)
        .Field("popUpDuration", &UIManager::popUpDuration)
        .Field("popUpScale", &UIManager::popUpScale)
        .Operation("ScoreUpdate", &UIManager::ScoreUpdate)
        .Operation("ResetSlider", &UIManager::ResetSlider);
}

void UIManager::Start() {
    Instance = engine::Handle<UIManager>(this);
    if (SliderImage) originalScale = SliderImage->GetTransform().LocalScale();
}

void UIManager::Update() {
    // Closes part of the gap each frame, about 3 percent at 60 frames a second (2 / 60). The clamp
    // keeps a frame longer than half a second from overshooting.
    CurrentValue += (float(Score) - CurrentValue) * std::clamp(kGlideRate * FrameTime(*this), 0.0f, 1.0f);
    const int boxes = Player::Instance ? int(Player::Instance->PizzaBoxes.size()) : 0;
    // A value of 2 with five boxes fills 0.4; with no boxes the test avoids dividing by zero.
    fillAmount = boxes > 0 ? CurrentValue / float(boxes) : 0;
    if (Slider) Slider->SetFillAmount(fillAmount);
}

void UIManager::ScoreUpdate() {
    TriggerPopUpEffect(SliderImage, false, false);
    ++Score;
}

// CurrentValue is left alone, so the bar glides back to empty instead of jumping.
void UIManager::ResetSlider() { Score = 0; }

void UIManager::TriggerPopUpEffect(engine::Handle<engine::Object> ObjectToAnimate, bool AnimationIn,
                                   bool AnimationOut) {
    StartRoutine(Pop(std::move(ObjectToAnimate), AnimationIn, AnimationOut));
}

engine::Routine UIManager::Pop(engine::Handle<engine::Object> target, bool in, bool out) {
    if (in && target) target->SetActive(true);
    // Worked out from the resting scale, not the current one, so pops in quick succession do not
    // add up.
    popUpScale = originalScale + glm::vec3(kPopGrowth);
    if (!SliderImage) co_return;
    engine::Transform& bar = SliderImage->GetTransform();
    for (float t = 0; t < popUpDuration; t += FrameTime(*this)) {
        bar.SetLocalScale(originalScale + (popUpScale - originalScale) * std::clamp(t / popUpDuration, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(kPopPause);
    for (float t = 0; t < popUpDuration; t += FrameTime(*this)) {
        bar.SetLocalScale(popUpScale + (originalScale - popUpScale) * std::clamp(t / popUpDuration, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    // The loop's last step falls short of the full fraction, so the exact scale is set here.
    bar.SetLocalScale(originalScale);
    co_await engine::Seconds(kPopPause);
    if (out && target) target->SetActive(false);
}

}  // namespace PizzaRunner
