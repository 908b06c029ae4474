#pragma once
// The pizza shop's cheese step: the grater follows the finger over the painted pizza, the cheese it drops is stamped
// into the painting, and every progress collider it passes is taken; when none is left the done button pops up.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "games/bakery/DecorationSpawner.h"
#include "games/shop/SpreadProgress.h"

namespace Tobrel {

/// Grating cheese over the pizza, driven by the decoration spawner's pointer events.
class CheeseGame : public engine::Component {
public:
    static void Describe(engine::Type<CheeseGame>& type);

    /// Shows the hint hand; bound to the mini game's start.
    void OnGameInit();

    static constexpr float kFollowSeconds = 0.25f;
    static constexpr float kRestSeconds = 0.5f;
    static constexpr glm::vec3 kRestPosition{0, -1, 0};
    static constexpr float kButtonSeconds = 0.5f;

    engine::Handle<engine::Object> _grater;
    std::string _graterIdleState, _graterActiveState;
    std::vector<std::shared_ptr<const engine::Sprite>> _cheeseSprites;
    engine::Handle<Bakery::DecorationSpawner> _decorationSpawner;
    engine::Handle<engine::Object> _colliderParent;
    engine::Handle<engine::Object> _hand;
    engine::Handle<engine::Transform> _completeButton;
    engine::Handle<engine::Animator> _progressBarAnimator;
    std::string _progressBarAnimationState;

    float _colliderCount = 0;
    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::Animator> _graterAnimator;

    const SpreadProgress& Progress() const { return progress_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartRoutine(SetUp()); }

private:
    engine::Routine SetUp();
    void PointerDown(glm::vec3 point);
    void PointerUp(glm::vec3 point);
    void Drag(glm::vec3 point);
    void End();
    void GlideGrater(glm::vec3 to, float seconds);

    SpreadProgress progress_;
    engine::Handle<Bakery::DecorationSpawner> listenedTo_;
    int downId_ = -1, upId_ = -1, dragId_ = -1;
};

}  // namespace Tobrel
