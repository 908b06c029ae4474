/*
 * Counts the taps on one follower, changing its picture at each, and destroys it when the count
 * reaches its limit. The handler sets picture, path and trail at every spawn, while the tap limit
 * and sorting order come from Start the first time and from Reuse after that.
 */
#include "BexaBase/GameTemplates/PathTapping/TappingGamePathFollower.h"

#include <stdexcept>

#include "BexaBase/GameTemplates/PathTapping/TappingGameHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"

namespace BexaBase::GameTemplates::PathTapping {

void TappingGamePathFollower::Describe(engine::Type<TappingGamePathFollower>& type) {
    DescribeBase(type);
    type.Field("spriteRenderer", &TappingGamePathFollower::spriteRenderer)
        .Field("trail", &TappingGamePathFollower::trail)
        .Field("sortingGroup", &TappingGamePathFollower::sortingGroup);
}

void TappingGamePathFollower::SetUpThePathFollower(std::shared_ptr<const engine::Sprite> sprite,
                                                   engine::Handle<engine::path::Path> path,
                                                   const engine::Gradient& gradient) {
    SetUpTheFollower(path);
    if (spriteRenderer) spriteRenderer->sprite = std::move(sprite);
    if (trail) {
        trail->colorGradient = gradient;
        // Clearing comes after the path restart, so no streak is left from where the follower was
        // before.
        trail->Clear();
    }
}

void TappingGamePathFollower::Start() {
    _maxTaps = engine::Random::Instance().Range(3, 5);
    const auto instance = PathFollowGameHandler::Instance();
    if (instance) {
        // The shared instance is typed as the base of every path game, so the cast makes sure this
        // scene's one can serve tapping followers.
        auto* handler = dynamic_cast<TappingGameHandler*>(instance.TryGet());
        if (!handler) throw std::logic_error("the scene's path game is not a tapping game");
        _tappingGameHandler = engine::Handle<TappingGameHandler>(handler);
    }
    TakeTurn();
}

void TappingGamePathFollower::TakeTurn() {
    // The handler's counter starts at 1 and rises before it is returned: the first follower gets
    // 2, the next 3.
    if (_tappingGameHandler && sortingGroup) sortingGroup->order = _tappingGameHandler->GetSortingOrder();
}

void TappingGamePathFollower::Reuse() {
    _tapsCount = 0;
    _maxTaps = engine::Random::Instance().Range(3, 5);
    TakeTurn();
}

void TappingGamePathFollower::OnTap(engine::Handle<engine::SpriteRenderer> tapped) {
    _tappingGameHandler->ChangeTheSprite(tapped);
    _tappingGameHandler->onTapOnTheFollower.Raise();
    // With a limit of 3, the first two taps give counts 1 and 2 and return early; the third falls
    // through to the burst.
    if (++_tapsCount < _maxTaps) {
        _tappingGameHandler->PlayLightParticle(engine::Handle<engine::Transform>(&tapped->GetTransform()));
        return;
    }
    _tappingGameHandler->PlayDestroyParticle(engine::Handle<engine::Transform>(&tapped->GetTransform()));
    Destroy(GetObject());
}

// An inactive child is what the handler's HiddenFollower looks for; destroying it here would leave
// nothing to reuse.
void TappingGamePathFollower::OnReachedEnd() { GetObject().SetActive(false); }

}  // namespace BexaBase::GameTemplates::PathTapping
