#include "BexaBase/GameTemplates/Tracing/ScratchCardManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/paint/SpritePixel.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::Tracing {

namespace {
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
    _initialColliderCount = float(_colliders.size());
    if (_finalImageSpriteRenderer) _cardCenter = glm::vec2(_finalImageSpriteRenderer->GetTransform().Position());
    if (_cover) TakeCover();
}

void ScratchCardManager::TakeCover() {
    const auto& sprite = _cover->sprite;
    if (!sprite || !sprite->texture) throw std::logic_error("a scratch card's cover needs a sprite to rub away");
    // The foil is rubbed on a copy: the sprite is shared with every other use of the picture.
    const auto& source = *sprite->texture;
    auto copy = std::make_shared<engine::Sprite>(*sprite);
    copy->name += " (scratched)";
    copy->texture = engine::gfx::Texture::FromPixels(source.Width(), source.Height(), source.Pixels());
    _cover->sprite = copy;
    foil_ = std::make_unique<engine::paint::TexturePainter>(copy->texture, false);
    foilPixels_ = int(source.Width() * source.Height()) - RubbedIn({0, 0, source.Width(), source.Height()});
    // The scratch is as wide on the screen whatever the foil's resolution: world units to foil pixels.
    const auto corners = _cover->Corners();
    const float worldWidth = glm::distance(glm::vec2(corners[0]), glm::vec2(corners[1]));
    const float pixelsPerUnit = worldWidth > 0 ? float(source.Width()) / worldWidth : 100.f;
    scratch_.erase = true;
    scratch_.color = {255, 255, 255, 255};
    scratch_.scale = _scratchWidth * pixelsPerUnit / scratch_.Tip().Width();
}

int ScratchCardManager::RubbedIn(const engine::paint::PixelRect& r) const {
    const auto& px = foil_->Pixels();
    const int w = foil_->Width();
    int n = 0;
    for (int y = std::max(0, r.y0); y < std::min(foil_->Height(), r.y1); ++y)
        for (int x = std::max(0, r.x0); x < std::min(w, r.x1); ++x)
            n += px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] < kRubbedAlpha;
    return n;
}

void ScratchCardManager::Scratch(glm::vec2 screen, bool first) {
    glm::vec2 pixel;
    engine::paint::SpritePixelAt(_cover->GetObject(), screen, {foil_->Width(), foil_->Height()}, pixel);
    // Only the band the stroke sweeps this frame can change: count it before and after.
    const float reach = scratch_.Size() * 0.5f + 2;
    const glm::vec2 from = first ? pixel : lastPixel_;
    const engine::paint::PixelRect band{
        int(std::floor(std::min(from.x, pixel.x) - reach)), int(std::floor(std::min(from.y, pixel.y) - reach)),
        int(std::ceil(std::max(from.x, pixel.x) + reach)), int(std::ceil(std::max(from.y, pixel.y) + reach))};
    const int before = RubbedIn(band);
    if (first)
        foil_->BeginStroke(pixel, scratch_);
    else
        foil_->StrokeTo(pixel, scratch_);
    lastPixel_ = pixel;
    rubbedPixels_ += RubbedIn(band) - before;
    if (!_complete && foilPixels_ > 0 && float(rubbedPixels_) >= _revealShare * float(foilPixels_)) EndGame();
}

float ScratchCardManager::Progress() const {
    if (foil_) return foilPixels_ > 0 ? std::min(1.f, float(rubbedPixels_) / float(foilPixels_)) : 1.f;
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
        if (std::abs(p.x - _cardCenter.x) < _cardSize.x && std::abs(p.y - _cardCenter.y) < _cardSize.y &&
            !_isPointerDown) {
            _isPointerDown = true;
            if (_handTransform && _handTransform->ActiveSelf()) _handTransform->SetActive(false);
            OnPointerDownEvent.Raise();
        }
        if (foil_ && !_complete) {
            Scratch(touches[0].position, !scratching_);
            scratching_ = true;
        }
        for (engine::physics2d::Collider2D* hit : engine::physics2d::Physics2D::OverlapPointAll(p)) {
            const auto it =
                std::find_if(_colliders.begin(), _colliders.end(), [hit](const auto& c) { return c.TryGet() == hit; });
            if (it == _colliders.end()) continue;
            Destroy(hit->GetObject());
            _colliders.erase(it);
            if (_colliders.empty()) EndGame();
            break;
        }
    } else {
        if (scratching_) foil_->EndStroke();
        scratching_ = false;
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
    OnGameComplete.Raise();
}

}  // namespace BexaBase::GameTemplates::Tracing
