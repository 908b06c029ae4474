/*
 * Runs a scratch card from the first touch to the final picture. Start gathers the cells and sets
 * up the foil if there is a cover; Update then feeds the first finger to both and pushes the
 * progress into the bar's animator. The card ends through EndGame, reached either from the foil's
 * reveal event or from the removal of the last cell. The pointer flag turns a held finger into one
 * down and one up event.
 */
#include "BexaBase/GameTemplates/Tracing/ScratchCardManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::Tracing {

namespace {
// Shared by the picture's fade in and the cover's fade out, so both run over the same time.
constexpr float kRevealSeconds = 1;
}  // namespace

void ScratchCardManager::Describe(engine::Type<ScratchCardManager>& type) {
    type.Field("_colliderParent", &ScratchCardManager::_colliderParent)
        .Field("_finalImageSpriteRenderer", &ScratchCardManager::_finalImageSpriteRenderer)
        .Field("_handTransform", &ScratchCardManager::_handTransform)
        .Field("_progressBarAnim", &ScratchCardManager::_progressBarAnim)
        .Field("_progressBarAnimStateName", &ScratchCardManager::_progressBarAnimStateName)
        .Field("_cardSize", &ScratchCardManager::_cardSize)
        .Field("_cover", &ScratchCardManager::_cover)
        .Field("_scratchWidth", &ScratchCardManager::_scratchWidth)
        .Field("_revealShare", &ScratchCardManager::_revealShare)
        .Field("OnPointerDownEvent", &ScratchCardManager::OnPointerDownEvent)
        .Field("OnPointerUpEvent", &ScratchCardManager::OnPointerUpEvent)
        .Field("OnGameComplete", &ScratchCardManager::OnGameComplete)
        .Operation("InitializeHand", &ScratchCardManager::InitializeHand)
        .Operation("PointerUp", &ScratchCardManager::PointerUp);
}

void ScratchCardManager::Start() {
    if (_colliderParent)
        for (engine::Object* cell : _colliderParent->GetTransform().ChildObjects())
            if (auto* c = cell->GetComponent<engine::physics2d::Collider2D>()) _colliders.emplace_back(c);
    // Taken once, as the fixed whole that Progress divides by while _colliders shrinks. Children
    // without a collider are in neither number.
    _initialColliderCount = float(_colliders.size());
    if (_finalImageSpriteRenderer) _cardCenter = glm::vec2(_finalImageSpriteRenderer->GetTransform().Position());
    if (_cover) {
        // The foil is the engine's scratch cover, rubbed by this card's finger only while the card is unfinished.
        engine::Object& foil = _cover->GetObject();
        auto* cover = foil.GetComponent<engine::paint::ScratchCover>();
        // A scratch component already on the cover is reused; its input, width and reveal settings
        // are overwritten either way.
        if (!cover) cover = &foil.AddComponent<engine::paint::ScratchCover>();
        cover->takeInput = false;
        cover->width = _scratchWidth;
        cover->revealShare = _revealShare;
        foil_ = engine::Handle<engine::paint::ScratchCover>(cover);
        // The listener keeps a handle and tests it when called, because the foil's object may
        // outlive this component.
        engine::Handle<ScratchCardManager> self(this);
        cover->onRevealed.AddListener([self] {
            if (self) self->EndGame();
        });
    }
}

// The foil's share wins when there is a foil. Otherwise it is the part of the cells gone: with 20
// at the start and 15 left, 1 - 15/20 gives 0.25.
float ScratchCardManager::Progress() const {
    if (foil_) return foil_->Share();
    // A card without cells has nothing to scratch: it counts as done rather than dividing by zero.
    if (_initialColliderCount <= 0) return 1;
    return 1 - float(_colliders.size()) / _initialColliderCount;
}

void ScratchCardManager::Update() {
    if (_progressBarAnim && !_progressBarAnimStateName.empty())
        _progressBarAnim->Play(_progressBarAnimStateName, 0, Progress());
    const auto& touches = engine::Input::Instance().Touches();
    const engine::Camera* camera = engine::Camera::Main();
    if (!touches.empty() && camera) {
        const glm::vec2 p = glm::vec2(camera->ScreenToWorld(touches[0].position));
        // The distance is measured from the centre to each side, so _cardSize acts as a half
        // extent: a value of 1 covers 2 units across. The flag makes the down event fire once per
        // touch, and also when a finger slides onto the card from outside.
        if (std::abs(p.x - _cardCenter.x) < _cardSize.x && std::abs(p.y - _cardCenter.y) < _cardSize.y &&
            !_isPointerDown) {
            _isPointerDown = true;
            if (_handTransform && _handTransform->ActiveSelf()) _handTransform->SetActive(false);
            OnPointerDownEvent.Raise();
        }
        if (foil_ && !_complete) foil_->Rub(touches[0].position);
        for (engine::physics2d::Collider2D* hit : engine::physics2d::Physics2D::OverlapPointAll(p)) {
            // The point may lie over colliders that are not cells of this card; those are passed
            // over.
            const auto it =
                std::find_if(_colliders.begin(), _colliders.end(), [hit](const auto& c) { return c.TryGet() == hit; });
            if (it == _colliders.end()) continue;
            Destroy(hit->GetObject());
            // Erased at once, so the progress and the empty test below count this cell as gone.
            // The break after it limits a frame to one cell, and overlapping cells go one frame
            // after another.
            _colliders.erase(it);
            if (_colliders.empty()) EndGame();
            break;
        }
    } else {
        if (foil_) foil_->Lift();
        // The up event follows only a touch that reached the card. It also comes if the main
        // camera goes away while the finger is down.
        if (_isPointerDown) PointerUp();
    }
}

void ScratchCardManager::PointerUp() {
    _isPointerDown = false;
    OnPointerUpEvent.Raise();
}

void ScratchCardManager::InitializeHand() {
    if (_handTransform) _handTransform->SetActive(true);
}

void ScratchCardManager::EndGame() {
    // Cells and foil can each bring the card to its end, and this lets only the first one start
    // the fades and raise the event.
    if (_complete) return;
    _complete = true;
    if (_finalImageSpriteRenderer) {
        auto picture = _finalImageSpriteRenderer;
        tween::To(
            picture.TryGet(), [picture] { return picture->color.a; }, [picture](float a) { picture->color.a = a; }, 1.f,
            kRevealSeconds);
    }
    // What foil is left fades with it, so the picture ends whole.
    if (_cover) {
        auto cover = _cover;
        tween::To(
            cover.TryGet(), [cover] { return cover->color.a; }, [cover](float a) { cover->color.a = a; }, 0.f,
            kRevealSeconds);
    }
    // Raised as the fades are set up, without waiting for them, so listeners run while the picture
    // is still coming in.
    OnGameComplete.Raise();
}

}  // namespace BexaBase::GameTemplates::Tracing
