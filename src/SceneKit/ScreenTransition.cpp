/*
 * Builds an overlay canvas with one picture on it and runs the whole effect as a coroutine on that
 * overlay. Start creates the objects and records the component in running_; Run then waits, grows
 * the picture through Grow, holds it, shrinks it and destroys the overlay. The static running_
 * handle is what refuses a second Start and answers Running and Covering.
 */
#include "SceneKit/ScreenTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace SceneKit {

bool ScreenTransition::Start(const engine::Component& by, std::shared_ptr<const TransitionSettings> settings,
                             float delay) {
    if (running_ || !settings || !engine::World::Exists()) return false;
    engine::Object& overlay = by.CreateObject("Screen Transition");
    overlay.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    overlay.AddComponent<engine::UIRect>();
    engine::Object& picture = by.CreateObject("Picture", &overlay.GetTransform());
    auto& rect = picture.AddComponent<engine::UIRect>();
    rect.sizeDelta = glm::vec2(kPictureSize);
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = settings->sprite;
    image.color = settings->color;
    image.preserveAspect = true;
    // Scale zero keeps the picture unseen through the delay, until Grow first sets a size.
    picture.GetTransform().SetLocalScale(glm::vec3(0));
    auto& effect = overlay.AddComponent<ScreenTransition>();
    // Recorded before the routine starts, so the delay already counts as running.
    running_ = engine::Handle<ScreenTransition>(&effect);
    effect.StartRoutine(effect.Run(std::move(settings), std::max(0.0f, delay)));
    return true;
}

bool ScreenTransition::Running() { return bool(running_); }

bool ScreenTransition::Covering() { return running_ && running_->covering_; }

engine::Routine ScreenTransition::Run(std::shared_ptr<const TransitionSettings> settings, float delay) {
    co_await engine::Seconds(delay);
    const engine::RectBox screen = engine::Canvas::ScreenRect();
    // The picture must reach the corners at whatever angle it has, hence the diagonal. For
    // 1280x720 that is about 1469 / 512 * 1.15, a scale of about 3.3.
    const float cover = std::hypot(screen.size.x, screen.size.y) / kPictureSize * kCoverMargin;
    // Half of the spin, in degrees, for each phase: 0.5 turns gives 90, so the picture goes from
    // -90 to 0 while covering and from 0 to 90 while revealing.
    const float turn = settings->turns * 180;
    co_await Grow(0, cover, settings->coverSeconds, -turn, 0);
    covering_ = true;
    co_await engine::Seconds(settings->holdSeconds);
    covering_ = false;
    co_await Grow(cover, 0, settings->revealSeconds, 0, turn);
    // Cleared before the destroy, so a new Start is accepted without waiting for the overlay to
    // go.
    running_.Reset();
    Destroy(GetObject());
}

engine::Routine ScreenTransition::Grow(float from, float to, float seconds, float turnFrom, float turnTo) {
    engine::Transform& picture = GetTransform().Child(0);
    float t = 0;
    while (t < seconds) {
        const float k = tween::Evaluate(tween::InOutQuad, t / seconds);
        picture.SetLocalScale(glm::vec3(from + (to - from) * k));
        picture.SetLocalEuler({0, 0, turnFrom + (turnTo - turnFrom) * k});
        co_await engine::NextFrame();
        t += float(Time().deltaTime);
    }
    // The loop ends short of the final pose, and with zero seconds never runs, so the end is set
    // exactly here.
    picture.SetLocalScale(glm::vec3(to));
    picture.SetLocalEuler({0, 0, turnTo});
}

}  // namespace SceneKit
