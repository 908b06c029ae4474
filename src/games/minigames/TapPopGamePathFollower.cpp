/*
 * Carries one tappable object along a path and counts the taps on it. The spawning handler sets
 * its picture and path, and taps then go back to that handler for the particles and the next
 * picture. A tap short of the limit copies the old picture to the overlay, starts the fade and
 * only then changes the picture underneath. The limit or the end of the path destroys the object.
 */
#include "games/minigames/TapPopGamePathFollower.h"

#include "BexaBase/Core/MiniGame.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace MiniGames {

using BexaBase::GameTemplates::PathTapping::PathFollowGameHandler;
using BexaBase::GameTemplates::PathTapping::TappingGameHandler;

void TapPopGamePathFollower::Describe(engine::Type<TapPopGamePathFollower>& type) {
    DescribeBase(type);
    type.Field("_spriteRenderer", &TapPopGamePathFollower::_spriteRenderer)
        .Field("_fadeSpriteRenderer", &TapPopGamePathFollower::_fadeSpriteRenderer)
        .Field("_fadeDuration", &TapPopGamePathFollower::_fadeDuration)
        .Field("_maxTaps", &TapPopGamePathFollower::_maxTaps)
        .Field("_splineSpeed", &TapPopGamePathFollower::_splineSpeed)
        .Field("_audioOnDestroy", &TapPopGamePathFollower::_audioOnDestroy);
}

void TapPopGamePathFollower::Start() {
    auto handler = PathFollowGameHandler::Instance();
    // The shared handler may be of another kind; the cast then gives null, and taps are still
    // counted and faded but bring no particles, sound or picture change.
    _tappingGameHandler = engine::Handle<TappingGameHandler>(dynamic_cast<TappingGameHandler*>(handler.TryGet()));
    _spriteRendererGroup = engine::Handle<BexaBase::GameUtils::SpriteRendererGroup>(
        GetObject().GetComponent<BexaBase::GameUtils::SpriteRendererGroup>());
}

void TapPopGamePathFollower::SetUpTheFollower(engine::Handle<engine::path::Path> path) {
    PathFollower::SetUpTheFollower(path);
    spline->speed = _splineSpeed;
}

void TapPopGamePathFollower::SetUpThePathFollower(std::shared_ptr<const engine::Sprite> sprite,
                                                  engine::Handle<engine::path::Path> path) {
    SetUpTheFollower(path);
    if (_spriteRenderer) _spriteRenderer->sprite = std::move(sprite);
}

void TapPopGamePathFollower::OnTap(engine::Handle<engine::SpriteRenderer> tapped) {
    ++_tapsCount;
    // With a limit of 3, taps 1 and 2 change the picture and tap 3 destroys the object, returning
    // before any fade starts.
    if (_tapsCount == _maxTaps) {
        if (_tappingGameHandler) {
            if (auto* game = _tappingGameHandler->GetObject().GetComponentInParent<MiniGame>())
                game->PlaySound(_audioOnDestroy);
            _tappingGameHandler->PlayDestroyParticle(engine::Handle<engine::Transform>(tapped->GetTransform()));
        }
        Destroy(GetObject());
        return;
    }
    if (_tappingGameHandler)
        _tappingGameHandler->PlayLightParticle(engine::Handle<engine::Transform>(tapped->GetTransform()));
    // Without the overlay the tap still counts and sparkles, but the picture stays and
    // onTapOnTheFollower is not raised.
    if (!_fadeSpriteRenderer) {
        platform::Error("Error: fadeSprite renderer is missing");
        return;
    }
    // This copy must come before ChangeTheSprite, or the overlay would fade out the new picture
    // instead of the old one.
    _fadeSpriteRenderer->sprite = tapped->sprite;
    // The last fade left the overlay clear: it shows the old picture fully again before this one fades it.
    _fadeSpriteRenderer->color.a = 1;
    if (_spriteRendererGroup) _spriteRendererGroup->FadeOut(_fadeDuration);
    if (_tappingGameHandler) {
        _tappingGameHandler->ChangeTheSprite(tapped);
        _tappingGameHandler->onTapOnTheFollower.Raise();
    }
}

void TapPopGamePathFollower::OnReachedEnd() { Destroy(GetObject()); }

}  // namespace MiniGames
