#pragma once
// A food in the scratch game: revealed once the finger has passed over every one of its scratch dots, then tapped away.

#include <vector>

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace MiniGames {

class ScratchingGameManager;

/// The children of `_colliderParent` carry its scratch dots; the point test finds the nearest collider first, so the
/// dots lie nearer the camera than the food and the cover. A dot under the finger goes, and with the last one the
/// food says it is revealed (`OnGameComplete`). A tap (press and release at the very same point) shrinks it away,
/// revealed or not, once.
class ScratchSceneObject : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<ScratchSceneObject>& type);

    static constexpr float kShrinkSeconds = 0.5f, kDestroySeconds = 0.6f;
    static constexpr float kSamePoint = 1e-10f;  // squared distance, virtual pixels

    /// Takes the finger's touches from this manager until the food is hidden or destroyed.
    void SetGameManager(ScratchingGameManager& manager);
    void CheckColliders(const engine::Touch& touch);
    size_t RemainingDots() const { return _colliders.size(); }
    bool Tapped() const { return tapped_; }

    void OnPointerClick(engine::PointerEvent& e) override;

    engine::Handle<engine::Transform> _colliderParent;
    engine::EventList<> OnGameComplete;

protected:
    void Start() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();

    std::vector<engine::Handle<engine::physics2d::Collider2D>> _colliders;
    engine::Handle<engine::Camera> _mainCamera;
    bool _boolFlag = false;
    engine::Handle<ScratchingGameManager> _scratchGameManager;
    engine::Handle<BexaBase::GameUtils::HandTutorialHandler> _handTutorial;
    int touchListener_ = 0;
    bool tapped_ = false;
};

}  // namespace MiniGames
