#pragma once
// A scratch card: touching the cover's cells removes them until the picture beneath shows whole.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Tracing {

/// The cells are the direct children of `_colliderParent`, each with a 2D collider; the progress bar's animator
/// scrubs through one state by the share of cells removed.
class ScratchCardManager : public engine::Component {
public:
    static void Describe(engine::Type<ScratchCardManager>& type);

    void InitializeHand();
    void PointerUp();
    float Progress() const;
    size_t Remaining() const { return _colliders.size(); }

    engine::Handle<engine::Object> _colliderParent;
    engine::Handle<engine::SpriteRenderer> _finalImageSpriteRenderer;
    engine::Handle<engine::Object> _handTransform;
    engine::Handle<engine::Animator> _progressBarAnim;
    std::string _progressBarAnimStateName;
    glm::vec2 _cardSize{1};
    engine::EventList<> OnPointerDownEvent, OnPointerUpEvent, OnGameComplete;

protected:
    void Start() override;
    void Update() override;

private:
    void EndGame();

    std::vector<engine::Handle<engine::physics2d::Collider2D>> _colliders;
    float _initialColliderCount = 0;
    bool _isPointerDown = false;
    bool _complete = false;
    glm::vec2 _cardCenter{0};
};

}  // namespace BexaBase::GameTemplates::Tracing
