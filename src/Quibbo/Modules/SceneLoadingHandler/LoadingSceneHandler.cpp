#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"

#include "Quibbo/Log.h"
#include "Quibbo/Modules/PopUp/TouchBlockHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneTransitionEventHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"

namespace Quibbo::Modules::SceneLoadingHandler {

using SystemBack::Scripts::SystemBackHandler;

void LoadingSceneHandler::Awake() {
    SingletonComponent::Awake();
    // Curtains wait hidden until they are needed.
    for (auto& entry : transitionDictionary)
        if (entry.curtain) entry.curtain->SetActive(false);
}

void LoadingSceneHandler::HoldTouch(bool hold) {
    // The curtain's own hold: a popup that ends its slide must not give touch back under a closed curtain.
    if (auto* block = GetObject().GetComponent<TouchBlockHandler>()) block->BlockTouchForCurtain(hold);
}

void LoadingSceneHandler::StartLoading(LoadingTransitionType loadingTransitionType) {
    HoldTouch(true);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
    if (IsShowing()) return;  // a curtain already showing is neither restarted nor replaced

    currentCurtain_.Reset();
    currentAnimator_.Reset();
    for (auto& entry : transitionDictionary)
        if (entry.type == loadingTransitionType) currentCurtain_ = entry.curtain;
    if (!currentCurtain_) {
        Quibbo::Log::PrintError("Invalid Transition Type");
        return;
    }
    currentCurtain_->SetActive(true);
    currentAnimator_ = engine::Handle<engine::Animator>(currentCurtain_->GetComponentInChildren<engine::Animator>());
    if (currentAnimator_) currentAnimator_->Play(closeAnimLabel);
}

void LoadingSceneHandler::StopLoading(engine::EventList<> endCallback) { StartRoutine(Reveal(std::move(endCallback))); }

engine::Routine LoadingSceneHandler::Reveal(engine::EventList<> endCallback) {
    // With no curtain showing (none was asked for, or its type has none) there is nothing to wait for or to play.
    const bool showing = IsShowing();
    if (showing) {
        co_await engine::Until([] { return SceneTransitionEventHandler::IsLoadAnimationComplete; });
        if (currentAnimator_) currentAnimator_->Play(revealAnimLabel);
    }
    co_await halfSecond_;
    HoldTouch(false);
    endCallback.Raise();
    if (currentCurtain_) currentCurtain_->SetActive(false);
}

}  // namespace Quibbo::Modules::SceneLoadingHandler
