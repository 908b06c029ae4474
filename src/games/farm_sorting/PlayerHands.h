#pragma once
// The farmer's arms: harvested pieces fly in and pile up, and the pile is full at the holding limit.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Type.h"
#include "engine/render3d/ParticleSystem3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/farm_sorting/Items.h"

namespace engine::physics3d {
class Collider;
}

namespace SortingGame {

/// A piece comes to `Hands`, rises in front of the pile and then settles on its top. The pile counts a piece as
/// soon as it is on its way, so one harvest may overfill it; `_indicator` shows while it is full.
class PlayerHands : public engine::Component {
public:
    static void Describe(engine::Type<PlayerHands>& type);
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kTopMost = 150;
    static constexpr float kDanceWait = 0.5f, kDanceSeconds = 3;
    static constexpr int kLeaves = 2;

    /// The hands a collider belongs to: on its own object or on the body it is part of.
    static PlayerHands* Of(engine::physics3d::Collider& collider);

    void AddItem(engine::Object& piece);
    /// A piece left the top of the pile: the next one lands that much lower.
    void UpdateStackPoint(const ItemObject& piece);
    bool isStackFull() const { return _isHandsFull; }
    /// The pile, bottom first.
    const std::vector<engine::Handle<engine::Transform>>& GetCollectedItems() const { return _holdingItems; }
    /// The top piece leaves the pile.
    void PopTop();
    /// The farmer stops and dances the animator's `animationTrigger` for a few seconds, then walks on.
    void StartDance(std::string animationTrigger);
    float StackHeight() const { return _newStackPoint.y; }
    /// With `_dynamicCamera`, the follow camera frames the pile: higher and further back the more it holds.
    void UpdateCameraOffset();

    engine::Handle<engine::Animator> _animator;
    int _holdingLimit = 6;
    glm::vec3 _risePoint{0, 0, -1};  // where a piece rises to, beside the pile, before it settles on top
    engine::Handle<engine::render3d::ParticleSystem3D> _leafes;
    engine::Handle<engine::Object> _indicator;
    engine::Handle<engine::Transform> Hands;
    bool _dynamicCamera = false;
    engine::Handle<engine::Object> _cam;  // the follow camera
    engine::EventList<> NewItemStack;
    engine::EventList<> OnHandsFull;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Stack(engine::Handle<engine::Object> piece);
    engine::Routine Dance(std::string trigger);
    float TopDistance() const;

    static constexpr float kCameraRise = 55, kCameraBack = 70;

    engine::Handle<engine::camera::VirtualCamera> _framingTransposer;
    bool _isHandsFull = false;
    std::vector<engine::Handle<engine::Transform>> _holdingItems;
    glm::vec3 _newStackPoint{0};
};

}  // namespace SortingGame
