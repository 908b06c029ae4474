#pragma once
// The pizza shop's sauce step: the spoon follows the finger over the pizza and every progress collider under the
// finger is taken; when none is left the sauce layer fades in. The spoon lays sauce only where it stays on the pizza.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "games/shop/SpreadProgress.h"

namespace Tobrel {

/// Spreading the sauce with the spoon, by polled touches anywhere on the screen.
class SauceGame : public engine::Component {
public:
    static void Describe(engine::Type<SauceGame>& type);

    /// Shows the hint hand; bound to the mini game's start.
    void OnGameInit();

    // Where the spoon may go: the pizza's area, bounds excluded.
    static constexpr float kMinX = -4.5f, kMaxX = 3.5f, kMinY = -4.5f, kMaxY = 2.5f;
    static constexpr float kSpoonZ = -1;
    /// Whether the spoon may go to a world point.
    static bool InPizzaArea(glm::vec2 p) { return p.x > kMinX && p.x < kMaxX && p.y > kMinY && p.y < kMaxY; }
    /// Whether a dab laid at `point` stays, drifting as it may, within `radius` of `middle`: its half size and its
    /// farthest drift (`startSize`, `speed` and `lifetime` of the splash) are kept from the edge.
    static bool StaysOnSauce(glm::vec2 point, glm::vec2 middle, float radius, const engine::ParticleSystem& splash);
    static constexpr float kRestSeconds = 0.5f;
    static constexpr float kSauceFadeSeconds = 1;

    engine::Handle<engine::Object> _colliderParent;
    engine::Handle<engine::SpriteRenderer> _sauce;
    engine::Handle<engine::Object> _spoon;
    std::string _spoonIdleState, _spoonPouringState;
    engine::Handle<engine::ParticleSystem> _sauceSplash;
    /// How far from the sauce layer's middle sauce may lie, in world units; 0 sets no bound.
    float _sauceRadius = 0;
    engine::Handle<engine::Object> _hand;
    engine::Handle<engine::Animator> _progressBarAnimator;
    std::string _progressBarAnimationState;
    engine::EventList<> OnPointerDown, OnPointerUp, OnGameComplete;

    float _colliderCount = 0;
    bool _pointerDown = false;
    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::Animator> _spoonAnimator;

    const SpreadProgress& Progress() const { return progress_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Press();
    void Release();
    /// Lays sauce while the spoon is down over the pizza, and stops where a dab would leave it.
    void Splash(glm::vec2 point);
    void End();

    SpreadProgress progress_;
    bool splashing_ = false;
    /// Where the spoon's holder stands as the step starts: it rests there whenever the finger lifts.
    glm::vec3 rest_{0};
};

}  // namespace Tobrel
