#pragma once
// Tells the code when a curtain's closing animation has covered the screen; its clips call the two operations.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Quibbo {

class SceneTransitionEventHandler : public engine::Component {
public:
    static void Describe(engine::Type<SceneTransitionEventHandler>& type) {
        type.Operation("OnLoadingAnimationStart", &SceneTransitionEventHandler::OnLoadingAnimationStart)
            .Operation("OnLoadingAnimationComplete", &SceneTransitionEventHandler::OnLoadingAnimationComplete);
    }

    /// True once a closing animation has covered the screen, until the next one begins.
    inline static bool IsLoadAnimationComplete = false;

    void OnLoadingAnimationStart() { IsLoadAnimationComplete = false; }
    void OnLoadingAnimationComplete() { IsLoadAnimationComplete = true; }
};

}  // namespace Quibbo
