/*
 * Switches the selection screen between its category panel and one category layer, and runs the
 * popup of new games. Awake fills the lookup, Start wires the buttons and picks the opening view,
 * and OnCategorySelected swaps the panel for a layer. The view is remembered in PluginManager's
 * IsPannelActiveNewSelection and NewSelectionSceneIndex, written on selection and read by Start.
 * The popup keeps its own flag, PluginManager::isPannelActive, and starts games through
 * GameLauncher.
 */
#include "BexaBase/shell/NewSelectionSceneHandler.h"

#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/KitAnalytics.h"
#include "BexaBase/Core/Preferences.h"
#include "BexaBase/shell/GameLauncher.h"
#include "BexaBase/shell/ShellText.h"
#include "Quibbo/PluginManager.h"
#include "platform/Log.h"

namespace {
std::string CategoryName(GameCategory category) {
    // Names are picked by enum value, so their order must follow GameCategory. A value outside the
    // range comes back as digits: -1 gives "-1".
    static constexpr const char* kNames[kGameCategoryCount] = {
        "Recipe",        "MiniGame", "ThreeDGame",     "PizzaThemeRecipe", "PizzaDecoration", "ToddlerGames",
        "LearningGames", "Tracing",  "ArtAndColoring", "OrderPizza",       "PizzaDelivery"};
    const int i = int(category);
    return i >= 0 && i < kGameCategoryCount ? kNames[i] : std::to_string(i);
}

void SelectionClick() {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
}
}  // namespace

void NewSelectionSceneHandler::Awake() {
    if (!Instance) Instance = engine::Handle<NewSelectionSceneHandler>(this);
    // try_emplace keeps the first entry when two share a category, so the later one's layer is
    // never opened through the lookup.
    for (const auto& c : _categories) _categoryLookup.try_emplace(c.category, c);
}

void NewSelectionSceneHandler::Start() {
    if (!BexaBase::IsEnglishDevice())
        for (auto& banner : _totalGameTextBanner)
            if (banner) banner->SetActive(false);
    engine::Handle<NewSelectionSceneHandler> self(this);
    for (const auto& c : _categories) {
        if (!c.categoryButton) continue;
        // The listener holds the category by value and a handle to the screen, so it keeps no
        // reference into _categories and does nothing once the handle is empty.
        const GameCategory category = c.category;
        c.categoryButton->onClick.AddListener([self, category] {
            if (self) self->OnCategorySelected(category);
        });
    }
    if (!PluginManager::Instance) return;
    if (PluginManager::Instance->IsPannelActiveNewSelection) {
        IsPannelActive(true);
        isCategorySelected = false;
    } else {
        // All layers go off before one is shown, so whatever the scene had active cannot remain
        // beside the restored layer.
        SetAllSubselectionOff();
        IsPannelActive(false);
        const auto it = _categoryLookup.find(GameCategory(PluginManager::Instance->NewSelectionSceneIndex));
        if (it != _categoryLookup.end() && it->second.categoryScene) {
            it->second.categoryScene->SetActive(true);
            // The back key must close the restored layer as it would one opened by hand.
            isCategorySelected = true;
        } else {
            // The panel was hidden just above, so when the stored index has no entry or no layer
            // it must be shown again, or neither view would be visible.
            IsPannelActive(true);
            isCategorySelected = false;
        }
    }
}

void NewSelectionSceneHandler::OnCategorySelected(GameCategory category) {
    isCategorySelected = true;
    SelectionClick();
    platform::Log("Selected Category is :{}", CategoryName(category));
    if (IsDirectPlay(category)) {
        // No layer opens: a later back press must not be taken for closing one.
        isCategorySelected = false;
        // Resetting the stored state makes the next Start show the category panel instead of a
        // layer opened earlier.
        if (PluginManager::Instance) {
            PluginManager::Instance->IsPannelActiveNewSelection = true;
            PluginManager::Instance->NewSelectionSceneIndex = -1;
        }
        return;
    }
    if (!PluginManager::Instance) return;
    auto& facade = PluginManager::Instance.Get();
    SetAllSubselectionOff();
    // Both values are stored for the next Start: a category of value 3 leaves index 3 and a false
    // flag, and Start then finds entry 3 and reopens its layer.
    facade.NewSelectionSceneIndex = int(category);
    facade.IsPannelActiveNewSelection = false;
    IsPannelActive(false);
    if (auto it = _categoryLookup.find(category); it != _categoryLookup.end() && it->second.categoryScene)
        it->second.categoryScene->SetActive(true);
}

// Touches the layers only; the panel and the stored state are left for the caller to set.
void NewSelectionSceneHandler::SetAllSubselectionOff() {
    for (auto& c : _categories)
        if (c.categoryScene) c.categoryScene->SetActive(false);
}

void NewSelectionSceneHandler::IsPannelActive(bool active) {
    if (_gameButtonPannel) _gameButtonPannel->SetActive(active);
}

// The new-games popup ---------------------------------------------------------------------------------------------

void NewGamePopupHandler::Awake() {
    if (!Instance) Instance = engine::Handle<NewGamePopupHandler>(this);
    // The static flag decides the first view: once a popup button has cleared it, a later Awake
    // hides the panel until something sets the flag again.
    if (newPopupGamePanel) newPopupGamePanel->SetActive(PluginManager::isPannelActive);
}

void NewGamePopupHandler::Start() {
    // The screen's own back action already closes the popup first, so the popup does not replace it.
    if (_closeButton) _closeButton->onClick.AddListener([] { PluginManager::isPannelActive = false; });
    engine::Handle<NewGamePopupHandler> self(this);
    for (const auto& data : buttonDataList) {
        if (!data.ButtonReference) continue;
        // The entry is copied into the listener. The flag is cleared before the handle is tested,
        // so the popup counts as dismissed even if its handler has gone.
        data.ButtonReference->onClick.AddListener([self, data] {
            SelectionClick();
            PluginManager::isPannelActive = false;
            if (self) self->SetGameSceneData(data);
        });
    }
}

void NewGamePopupHandler::OnBackButtonClicked() {
    PluginManager::isPannelActive = false;
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::PlayButtonClick);
    if (newPopupGamePanel) newPopupGamePanel->SetActive(false);
}

void NewGamePopupHandler::SetGameSceneData(const ButtonData& data) {
    SelectionScenePreference::Ensure().categoryName = data.TemplateName;
    BexaBase::KitAnalytics::LogEvent(
        "sub_category_selected", {{"sub_category_name", BexaBase::KitAnalytics::CleanObjectName(data.TemplateName)}});
    // A popup game has no position in a list, so the index is -1; OldSubSelectionSceneHandler
    // stores the real position here.
    SubSelectionScenePreference::GameIndex = -1;
    // The popup starts its game the way the selection screen does.
    auto game = BexaBase::GameLauncher::Describe(data.TemplateName);
    // Either source can mark the game as 3D and neither can unmark it: false from the launcher and
    // true from the button give true.
    game.is3d = game.is3d || data.Is3dGame;
    // StartGame runs first in the condition, so the counter rises only when the launch reports
    // success and the game is 3D.
    if (BexaBase::GameLauncher::StartGame(game, BexaBase::GameLauncher::Behind::Nothing) && game.is3d)
        GameSequenceHandler::rateUsCounter += 1;
    SelectionClick();
    if (newPopupGamePanel) newPopupGamePanel->SetActive(false);
}
