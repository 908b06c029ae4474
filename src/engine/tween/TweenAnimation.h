#pragma once
// A tween described in content and played by itself or by id: a bouncing button, a swaying sign.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/tween/Tween.h"

GILVO_ENUM_NAMES(tween::Easing, "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic",
                 "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint",
                 "InExpo", "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InBack", "OutBack", "InOutBack",
                 "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce", "InFlash")
GILVO_ENUM_NAMES(tween::LoopType, "Restart", "Yoyo", "Incremental")

namespace engine {

class TweenAnimation : public Component {
public:
    enum class Kind { LocalMove, LocalRotate, Scale, PunchScale, PunchRotation, Jump };

    static void Describe(Type<TweenAnimation>& type);

    void Play();
    /// Plays when `id` matches (several animations may share an object).
    void PlayById(std::string id);
    /// Plays every animation of that id in the loaded scenes, wherever it sits.
    void PlayAllById(std::string id);
    void Stop();
    /// Holds a playing animation where it is; Resume lets it go on from there. True when one was held.
    bool Pause();
    void Resume();

    std::string id;
    Kind kind = Kind::Scale;
    glm::vec3 to{1};
    /// With `fromSet`, each play first puts the object at `from` (a place, angles or a scale, by kind; punches
    /// ignore it), so a walk-in plays the same way every time.
    bool fromSet = false;
    glm::vec3 from{0};
    float duration = 1;
    float delay = 0;
    tween::Easing ease = tween::kDefaultEase;
    int loops = 1;
    tween::LoopType loopType = tween::LoopType::Restart;
    bool relative = false;
    bool autoPlay = true;
    int vibrato = 10;
    float elasticity = 1;
    float jumpPower = 1;
    /// Raised when a play runs to its end (not when it is stopped).
    EventList<> onComplete;
    /// Raised where a looping play turns: at the end of every leg but the last (a knife's chop at the bottom of
    /// its down-and-up).
    EventList<> onTurn;
    /// While on, `onTweenCreated` is raised as each play has made its tween, before that tween first runs.
    bool tweenCreatedCallback = false;
    EventList<> onTweenCreated;

protected:
    void Start() override;
    void OnDisable() override { Stop(); }

private:
    tween::TweenHandle running_;
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::TweenAnimation::Kind, "LocalMove", "LocalRotate", "Scale", "PunchScale", "PunchRotation",
                 "Jump")
