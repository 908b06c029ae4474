#pragma once
// A scratch card: the finger rubs the cover away until the picture beneath shows whole.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/paint/ScratchCover.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Tracing {

/// With a `_cover`, the finger rubs that foil away along its path, smoothly, and the progress is the share of the
/// foil rubbed off; once `_revealShare` of it is gone the rest fades. Without one, the cover is the cells, the
/// direct children of `_colliderParent`, each with a 2D collider, and a touch on a cell takes it away. The progress
/// bar's animator scrubs through one state by the progress.
class ScratchCardManager : public engine::Component {
public:
    static void Describe(engine::Type<ScratchCardManager>& type);

    void InitializeHand();
    void PointerUp();
    float Progress() const;
    size_t Remaining() const { return _colliders.size(); }
    /// A foil pixel counts as rubbed off once its alpha is below this.
    static constexpr uint8_t kRubbedAlpha = engine::paint::ScratchCover::kRubbedAlpha;

    engine::Handle<engine::Object> _colliderParent;
    engine::Handle<engine::SpriteRenderer> _finalImageSpriteRenderer;
    engine::Handle<engine::Object> _handTransform;
    engine::Handle<engine::Animator> _progressBarAnim;
    std::string _progressBarAnimStateName;
    glm::vec2 _cardSize{1};
    engine::Handle<engine::SpriteRenderer> _cover;
    /// The width of the finger's scratch, in world units.
    float _scratchWidth = 1.1f;
    float _revealShare = 0.88f;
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
    engine::Handle<engine::paint::ScratchCover> foil_;
};

}  // namespace BexaBase::GameTemplates::Tracing
