#pragma once
// The loading curtain: closes one of the transition curtains over the screen and opens it again.

#include <string>
#include <vector>

#include "Quibbo/Modules/SceneLoadingHandler/GameScenes.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Modules::SceneLoadingHandler {

/// One entry of the transition table: the curtain object shown for a type.
struct TransitionEntry {
    static void Describe(engine::Type<TransitionEntry>& type) {
        type.Field("type", &TransitionEntry::type).Field("curtain", &TransitionEntry::curtain);
    }
    LoadingTransitionType type = LoadingTransitionType::DefaultTransition;
    engine::Handle<engine::Object> curtain;
};

class LoadingSceneHandler : public utilities::SingletonComponent<LoadingSceneHandler> {
public:
    static void Describe(engine::Type<LoadingSceneHandler>& type) {
        type.Field("transitionDictionary", &LoadingSceneHandler::transitionDictionary)
            .Field("closeAnimLabel", &LoadingSceneHandler::closeAnimLabel)
            .Field("revealAnimLabel", &LoadingSceneHandler::revealAnimLabel)
            .Operation("StartLoading", &LoadingSceneHandler::StartLoading)
            .Operation("StopLoading", &LoadingSceneHandler::StopLoadingNow);
    }

    /// Blocks touch and closes the curtain of that type; a curtain already showing is left as it is.
    void StartLoading(LoadingTransitionType loadingTransitionType);
    /// Opens the curtain once its closing animation has covered the screen, then raises `endCallback`.
    void StopLoading(engine::EventList<> endCallback);
    void StopLoadingNow() { StopLoading({}); }

    /// A curtain object is active (closing, closed or opening).
    bool IsShowing() const { return currentCurtain_ && currentCurtain_->ActiveSelf(); }
    engine::Object* CurrentCurtain() const { return currentCurtain_.TryGet(); }

    std::vector<TransitionEntry> transitionDictionary;
    std::string closeAnimLabel = "Close";
    std::string revealAnimLabel = "Reveal";

    /// How long the opening animation has before the curtain is put away.
    static constexpr double kRevealSeconds = 0.5;

protected:
    void Awake() override;

private:
    engine::Routine Reveal(engine::EventList<> endCallback);
    void HoldTouch(bool hold);

    const engine::Wait halfSecond_ = engine::Seconds(kRevealSeconds);
    engine::Handle<engine::Object> currentCurtain_;
    engine::Handle<engine::Animator> currentAnimator_;
};

}  // namespace Quibbo::Modules::SceneLoadingHandler

GILVO_ENUM_NAMES(Quibbo::Modules::SceneLoadingHandler::LoadingTransitionType, "DefaultTransition", "FadeTransition",
                 "CustomTransition1", "CustomTransition2", "CustomTransition3", "CustomTransition4",
                 "CustomTransition5")
