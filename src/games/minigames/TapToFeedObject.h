#pragma once
// A treat in the tap-to-feed game: it spins as it rises, and a tap bites it and jumps it into the mouth.

#include <vector>

#include "BexaBase/GameUtils/Tappable.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace MiniGames {

/// Shown, it takes taps and spins for as long as it is shown; a treat not for the tutorial also rises to
/// `_yEndValue` and says so. A tap shows the bitten picture and jumps it to the mouth at (0, `_yMouthValue`), where a
/// tutorial treat hides and any other says it is done. Hidden, it drops its tap listener and every tween.
class TapToFeedObject : public engine::Component {
public:
    static void Describe(engine::Type<TapToFeedObject>& type);

    static constexpr tween::Easing TWEEN_EASE = tween::Linear;
    static constexpr int kLeastSpin = 100, kMostSpin = 199;
    static constexpr float kJumpShare = 0.1f, kHighJump = -1.5f, kLowJump = -1, kHighAbove = 0.5f;

    /// A treat finished: it rose off screen or reached the mouth.
    static engine::EventList<engine::Handle<engine::Object>> OnTweenComplete;
    /// A treat was tapped.
    static engine::EventList<> OnTap;

    /// Shows the bitten picture and jumps to the mouth.
    void FeedToCharacter();

    bool _isForTutorial = false;
    float _tweenDuration = 4;
    float _yEndValue = 8;
    float _yMouthValue = 0;
    std::vector<engine::Handle<engine::Object>> _spriteObjects;
    engine::Handle<BexaBase::GameUtils::Tappable> _tappable;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tapped();
    void ShowPicture(size_t index);
    void Finished();

    int tapListener_ = -1;
};

}  // namespace MiniGames
