/*
 * Turns the public ways of changing scenes into one Request and runs it through the Switch
 * routine. Switch closes the curtain if asked, runs the caller's work between two pauses, loads
 * the scene and waits for the load to finish. It then opens the curtain itself or leaves that to a
 * later RevealScene call. The curtain belongs to LoadingSceneHandler, and a static count lets
 * other code ask whether a switch is still running.
 */
#include "Quibbo/Modules/SceneLoadingHandler/SceneHandler.h"

#include <fmt/format.h>

#include "Quibbo/Log.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "engine/app/Application.h"

namespace Quibbo {

using Modules::SceneLoadingHandler::LoadingSceneHandler;
using Modules::SceneLoadingHandler::LoadingTransitionType;

std::string SceneHandler::SceneName(int buildIndex) {
    const auto& list = engine::Application::buildList;
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    if (buildIndex < 0 || size_t(buildIndex) >= list.size()) return {};
    std::string name = list[size_t(buildIndex)];
    // Keeps what follows the last slash, so "A/B/Main" becomes "Main"; a name without a slash
    // stays whole, and an extension is not removed.
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return name;
}

void SceneHandler::SwitchScene(int sceneNo, Action behindLoading, AfterReveal afterReveal) {
    // The request's values go by position: scene, mode, showLoading, autoReveal, logByName.
    StartRoutine(Switch({SceneName(sceneNo), engine::LoadMode::Single, true, true, false}, std::move(behindLoading),
                        std::move(afterReveal)));
}

// With autoReveal off, a successful load doesn't use afterReveal; Switch hands it on only if the
// load fails. The new screen gives its own callback to RevealScene.
void SceneHandler::SwitchSceneAndWait(int sceneNo, bool showLoading, Action behindLoading, AfterReveal afterReveal) {
    StartRoutine(Switch({SceneName(sceneNo), engine::LoadMode::Single, showLoading, false, false},
                        std::move(behindLoading), std::move(afterReveal)));
}

void SceneHandler::SwitchSceneAndLoadGameScene(const std::string& sceneName, engine::LoadMode mode,
                                               Action behindLoading, AfterReveal afterReveal, bool showLoading,
                                               bool autoReveal) {
    StartRoutine(
        Switch({sceneName, mode, showLoading, autoReveal, true}, std::move(behindLoading), std::move(afterReveal)));
}

void SceneHandler::SwitchSceneAndLoadGameScene(int sceneIndex, engine::LoadMode mode, Action behindLoading,
                                               AfterReveal afterReveal, bool showLoading, bool autoReveal) {
    SwitchSceneAndLoadGameScene(SceneName(sceneIndex), mode, std::move(behindLoading), std::move(afterReveal),
                                showLoading, autoReveal);
}

void SceneHandler::RevealScene(AfterReveal afterReveal) {
    // StopLoading also raises the callback when no curtain is showing, so this works for switches
    // made with showLoading off.
    if (auto loading = LoadingSceneHandler::Instance()) loading->StopLoading(std::move(afterReveal));
}

engine::Routine SceneHandler::Switch(Request request, Action behindLoading, AfterReveal afterReveal) {
    // Counts while the routine lives, however it ends.
    struct Counting {
        Counting() { ++switching_; }
        ~Counting() { --switching_; }
    } counting;
    if (request.showLoading)
        if (auto loading = LoadingSceneHandler::Instance())
            loading->StartLoading(LoadingTransitionType::DefaultTransition);
    // The first pause gives the curtain time to close before the caller's work runs, and the
    // second follows that work. Both apply without a curtain too, so the load starts about one
    // second after the request.
    co_await engine::Seconds(kBehindCurtainSeconds);
    if (behindLoading) behindLoading();
    co_await engine::Seconds(kBehindCurtainSeconds);

    auto op = LoadScene(request.scene, request.mode);
    // A named wait: this compiler destroys a capturing lambda written inside a co_await expression twice.
    const engine::Wait loaded = engine::Until([op] { return op->done; });
    co_await loaded;

    if (op->failed) {
        // A screen that never comes must not leave the child behind a closed curtain.
        Log::PrintError(fmt::format("Scene : {} could not be loaded.", request.scene));
        RevealScene(std::move(afterReveal));
        co_return;
    }
    if (request.logByName)
        Log::Print(fmt::format("Scene : {} Loaded Successfully. LoadSceneMode : {}", request.scene,
                               request.mode == engine::LoadMode::Single ? "Single" : "Additive"));
    else
        Log::Print("Scene Loaded.");
    // Reached only after a successful load; the failure branch reveals regardless of autoReveal.
    if (request.autoReveal) RevealScene(std::move(afterReveal));
}

}  // namespace Quibbo
