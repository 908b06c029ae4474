/*
 * Drives one treat from being shown to being done, with tweens for the spin, the rise and the
 * jump. OnEnable resets the treat and starts its motion, so the same object can be shown again and
 * again. A tap and a completed rise both lead to Finished, which passes the object to whoever
 * listens to the static event. OnDisable ends the tweens, so hiding the treat also stops a rise
 * that a tap has overtaken.
 */
#include "games/minigames/TapToFeedObject.h"

#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace MiniGames {

engine::EventList<engine::Handle<engine::Object>> TapToFeedObject::OnTweenComplete;
engine::EventList<> TapToFeedObject::OnTap;

void TapToFeedObject::Describe(engine::Type<TapToFeedObject>& type) {
    type.Field("_isForTutorial", &TapToFeedObject::_isForTutorial)
        .Field("_tweenDuration", &TapToFeedObject::_tweenDuration)
        .Field("_yEndValue", &TapToFeedObject::_yEndValue)
        .Field("_yMouthValue", &TapToFeedObject::_yMouthValue)
        .Field("_spriteObjects", &TapToFeedObject::_spriteObjects)
        .Operation("FeedToCharacter", &TapToFeedObject::FeedToCharacter);
}

void TapToFeedObject::Awake() {
    _tappable =
        engine::Handle<BexaBase::GameUtils::Tappable>(GetObject().GetComponent<BexaBase::GameUtils::Tappable>());
}

void TapToFeedObject::OnEnable() {
    if (!_tappable) Awake();
    ShowPicture(0);
    if (_tappable) {
        // A tap in the last showing cleared this flag, so a reused treat needs it set again.
        _tappable->isTappable = true;
        tapListener_ = _tappable->onTap.AddListener([this] { Tapped(); });
    }
    auto& random = engine::Random::Instance();
    // The draw is 0 or 1, for a turn one way or the other.
    const float direction = random.Range(0, 2) == 0 ? 1.f : -1.f;
    const float angle = float(random.Range(kLeastSpin, kMostSpin + 1));
    engine::Handle<engine::Transform> self(GetTransform());
    // The turn is relative and adds up from loop to loop: at 150 degrees and 4 s, the treat stands
    // 150 degrees on after 4 s and 300 after 8 s.
    tween::LocalRotate(self, {0, 0, direction * angle}, _tweenDuration)
        .Relative()
        .Ease(TWEEN_EASE)
        .Loops(-1, tween::LoopType::Incremental);
    if (!_isForTutorial) {
        tween::To(
            &GetTransform(), [self] { return self->Position().y; },
            [self](float y) {
                glm::vec3 p = self->Position();
                p.y = y;
                self->SetPosition(p);
            },
            _yEndValue, _tweenDuration)
            .Ease(TWEEN_EASE)
            .OnComplete([this] { Finished(); });
    }
}

void TapToFeedObject::OnDisable() {
    // Listeners bound in data stay; the one added when shown goes, and with it every tween on the treat.
    if (_tappable) _tappable->onTap.RemoveAllListeners();
    tapListener_ = -1;
    // Both calls are needed: the spin and the jump were started on a handle, the rise on the plain
    // pointer.
    tween::Kill(engine::Handle<engine::Transform>(GetTransform()));
    tween::Kill(&GetTransform());
}

void TapToFeedObject::Tapped() {
    OnTap.Raise();
    // One tap spends the treat until it is next shown; another would start a second jump.
    if (_tappable) _tappable->isTappable = false;
    FeedToCharacter();
}

void TapToFeedObject::FeedToCharacter() {
    ShowPicture(1);
    // The test is strict: a height of 2 takes the high jump, while exactly 0.5 takes the low one.
    const float power = GetTransform().Position().y > kHighAbove ? kHighJump : kLowJump;
    // The jump takes a tenth of the rise time: 0.4 s for a duration of 4.
    tween::Jump(engine::Handle<engine::Transform>(GetTransform()), {0, _yMouthValue, 0}, power, 1,
                kJumpShare * _tweenDuration)
        .OnComplete([this] {
            if (_isForTutorial)
                GetObject().SetActive(false);
            else
                Finished();
        });
}

void TapToFeedObject::Finished() { OnTweenComplete.Raise(engine::Handle<engine::Object>(GetObject())); }

void TapToFeedObject::ShowPicture(size_t index) {
    // An index with no entry hides all the pictures.
    for (size_t i = 0; i < _spriteObjects.size(); ++i)
        if (_spriteObjects[i]) _spriteObjects[i]->SetActive(i == index);
}

}  // namespace MiniGames
