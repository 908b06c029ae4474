#pragma once
// Every change of screen: close the curtain, do the caller's work behind it, load the scene, open the curtain.

#include <functional>
#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace Quibbo {

class SceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<SceneHandler>& type) {
        type.Operation("SwitchScene", &SceneHandler::SwitchSceneTo);
    }

    using Action = std::function<void()>;
    using AfterReveal = engine::EventList<>;

    /// The time between closing, the work behind the curtain and the load.
    static constexpr double kBehindCurtainSeconds = 0.5;

    /// Single load by build index; the curtain opens by itself.
    void SwitchScene(int sceneNo, Action behindLoading, AfterReveal afterReveal);
    /// Single load by build index; the curtain stays closed until the new screen reveals it.
    void SwitchSceneAndWait(int sceneNo, bool showLoading, Action behindLoading, AfterReveal afterReveal);
    void SwitchSceneAndLoadGameScene(const std::string& sceneName, engine::LoadMode mode, Action behindLoading,
                                     AfterReveal afterReveal, bool showLoading, bool autoReveal);
    void SwitchSceneAndLoadGameScene(int sceneIndex, engine::LoadMode mode, Action behindLoading,
                                     AfterReveal afterReveal, bool showLoading, bool autoReveal);
    void RevealScene(AfterReveal afterReveal);

    /// For content: a plain switch by build index.
    void SwitchSceneTo(int sceneNo) { SwitchScene(sceneNo, nullptr, {}); }

    /// A switch is on its way (the curtain closing, the old screen still up).
    static bool IsSwitching() { return switching_ > 0; }

    /// The scene file name of a build index, without folders; empty when there is none.
    static std::string SceneName(int buildIndex);

private:
    struct Request {
        std::string scene;
        engine::LoadMode mode = engine::LoadMode::Single;
        bool showLoading = true;
        bool autoReveal = true;
        bool logByName = false;  // the load line names the scene and the mode
    };
    engine::Routine Switch(Request request, Action behindLoading, AfterReveal afterReveal);
    inline static int switching_ = 0;
};

}  // namespace Quibbo
