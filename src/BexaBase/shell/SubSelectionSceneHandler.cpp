/*
 * Builds the sub-selection screen in one routine: it registers the back action, waits for the
 * asset loader, loads the group's template, instantiates it and wires its buttons. A click passes
 * the chosen game through SubSelectionScenePreference and starts it with GameLauncher. A failed
 * load and the back button share one way out, BackToSelection. _gameIndex is shared between the
 * numbering of buttons without an index and the count kept by the click handler.
 */
#include "BexaBase/shell/SubSelectionSceneHandler.h"

#include <charconv>

#include "BexaBase/Core/KitAnalytics.h"
#include "BexaBase/Core/Preferences.h"
#include "BexaBase/shell/GameLauncher.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "utilities/AssetLabelLoader.h"

using BexaBase::KitAnalytics::CleanObjectName;
using BexaBase::KitAnalytics::LogEvent;
using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

namespace {
// Strips spaces and tabs at both ends; a string of nothing else, or an empty one, gives an empty
// string.
std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    const auto last = s.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}
}  // namespace

// With nextIndex at 0, "Ball" gives {"Ball", 0} and moves nextIndex to 1, while "Ball ~ 3" gives
// {"Ball", 3} and leaves it alone. A name without a tilde is returned untrimmed.
std::pair<std::string, int> SubSelectionSceneHandler::ParseButtonName(const std::string& objectName, int& nextIndex) {
    const auto tilde = objectName.find('~');
    if (tilde == std::string::npos) return {objectName, nextIndex++};
    const std::string name = Trim(objectName.substr(0, tilde));
    std::string number = Trim(objectName.substr(tilde + 1));
    // Text after a second tilde is dropped: "Ball~3~x" still gives 3.
    if (auto more = number.find('~'); more != std::string::npos) number = Trim(number.substr(0, more));
    int index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The whole text must be a number: from_chars reads the 3 of "3a" without an error, so the end
    // pointer is checked too. An empty number fails as well, and both cases fall back to
    // nextIndex.
    if (error != std::errc() || end != number.data() + number.size()) {
        platform::Error("The button name '{}' carries no valid index", objectName);
        return {name, nextIndex++};
    }
    return {name, index};
}

engine::Routine SubSelectionSceneHandler::BeforeFirstFrame() {
    engine::Handle<SubSelectionSceneHandler> self(this);
    // Registered before the first wait, so the back button already works while the group is
    // loading.
    SystemBackHandler::SetCurrentScene(
        SystemBackHandler::Scenes::SubSelection,
        [self] {
            if (self) self->OnBackButtonClicked();
        },
        engine::Handle<engine::Component>(this));
    const engine::Wait loaderReady = engine::Until([] { return utilities::AssetLabelLoader::IsReady(); });
    co_await loaderReady;
    // The load callback and this routine share these two values through shared pointers, so the
    // callback can still write to them if the routine has gone.
    auto group = std::make_shared<engine::Handle<engine::Object>>();
    auto loaded = std::make_shared<bool>(false);
    const std::string name = SelectionScenePreference::CategoryName();
    auto load = utilities::AssetLabelLoader::Instance().LoadAsset<engine::Object>(
        name, [group, loaded](std::shared_ptr<engine::Object> t) {
            if (t) *group = engine::Handle<engine::Object>(t.get());
            *loaded = true;
        });
    // A callback that brings null also counts as finished. The other two conditions end the wait
    // when no load was started or it stopped without calling back.
    const engine::Wait done = engine::Until([load, loaded] { return *loaded || !load || !load->KeepWaiting(); });
    co_await done;
    if (!*group) {
        // A group that cannot be shown must not leave the child behind the curtain.
        platform::Error("The group '{}' could not be loaded; back to the selection screen", name);
        BackToSelection();
        co_return;
    }
    co_await LoadSubSelectionScreen(*group);
    if (showBannerAd) {
        if (Quibbo::AdsHandler::Instance) Quibbo::AdsHandler::Instance->ShowBannerAd();
        platform::Log("Banner Ad from SubSelectionSceneHandler");
    } else {
        if (Quibbo::AdsHandler::Instance) Quibbo::AdsHandler::Instance->HideBannerAd();
    }
}

engine::Routine SubSelectionSceneHandler::LoadSubSelectionScreen(engine::Handle<engine::Object> groupTemplate) {
    if (!groupTemplate) co_return;
    Instantiate(*groupTemplate);
    co_await engine::NextFrame();
    if (PluginManager::Instance) PluginManager::Instance->RevealScene();
    buttonDataList.clear();
    for (auto* button : FindComponents<SubSelectionButton>()) buttonDataList.emplace_back(button);
    engine::Handle<SubSelectionSceneHandler> self(this);
    for (auto& button : buttonDataList) {
        // The reference is null when the button's Awake found no Button on its object. Skipping it
        // before the name is parsed means it uses up no index.
        if (!button || !button->buttonReference) continue;
        // Buttons named "A", "B~7" and "C" get 0, 7 and 1, and _gameIndex is left at 2.
        const auto [game, index] = ParseButtonName(button->GetObject().Name(), _gameIndex);
        button->buttonReference->onClick.AddListener([self, game = game, index = index] {
            if (!self) return;
            self->HandleSubCategoryButtonClicked(game);
            // Must follow the handler, which stores its running count in GameIndex; set earlier,
            // the button's own index would be overwritten.
            SubSelectionScenePreference::GameIndex = index;
        });
    }
}

void SubSelectionSceneHandler::HandleSubCategoryButtonClicked(std::string gameTemplateName) {
    LogEvent("sub_category_selected", {{"sub_category_name", CleanObjectName(gameTemplateName)}});
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    SubSelectionScenePreference::GameIndex = _gameIndex++;
    // Cleared first, so nothing from an earlier choice stays beside the new name.
    SubSelectionScenePreference::GameData = {};
    SubSelectionScenePreference::GameData.gameTemplateName = gameTemplateName;
    // The chosen game comes in the way the selection screen brings its games in.
    BexaBase::GameLauncher::StartGame(gameTemplateName, BexaBase::GameLauncher::Behind::Nothing);
}

void SubSelectionSceneHandler::OnBackButtonClicked() {
    LogEvent("back_button", {{"from_screen", "sub_selection_screen"}});
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    BackToSelection();
}

// Without a PluginManager this does nothing. The interstitial is requested from the callback given
// to the switch, not before it.
void SubSelectionSceneHandler::BackToSelection() {
    if (PluginManager::Instance)
        PluginManager::Instance->SwitchSceneAndWait(GameScenes::SelectionScene, true,
                                                    [] {
                                                        if (Quibbo::AdsHandler::Instance)
                                                            Quibbo::AdsHandler::Instance->ShowInterstitialAd();
                                                    },
                                                    {});
}
