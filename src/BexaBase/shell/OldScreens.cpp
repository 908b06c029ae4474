/*
 * Fills the two older selection screens with buttons cloned from a template, one per record of a
 * JSON list. The first screen parses its list directly in Start; the second waits in a routine for
 * the asset loader and then for the text. A click stores the chosen record in static preferences
 * before it opens the sub-selection screen or starts a game, so what follows can read the choice.
 * Unusable JSON is logged and leaves the list empty, and the scene is revealed all the same.
 */
#include "BexaBase/shell/OldScreens.h"

#include <nlohmann/json.hpp>

#include "BexaBase/Core/KitAnalytics.h"
#include "BexaBase/shell/GameLauncher.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "utilities/AssetLabelLoader.h"

using BexaBase::KitAnalytics::CleanObjectName;
using BexaBase::KitAnalytics::LogEvent;
using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

namespace {
// A missing key or a value of another type gives an empty string: {"gameName": 5} yields "" where
// a plain get would throw.
std::string Str(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void OldScreenClick() {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
}
}  // namespace

void SelectionButtonHandler::SetThumbnail(std::shared_ptr<const engine::Sprite> sprite) {
    if (_thumbnailImage) _thumbnailImage->sprite = std::move(sprite);
}

void SelectionButtonHandler::SetTitle(const std::string& title) {
    if (_title) _title->text = title;
}

void SelectionButtonHandler::SetAction(std::function<void()> action) {
    if (!_button) return;
    // Clearing first keeps one click from running two actions when SetAction is called again on
    // the same button.
    _button->onClick.RemoveAllListeners();
    listener_ = _button->onClick.AddListener(std::move(action));
}

void OldSelectionSceneHandler::Start() {
    engine::Handle<OldSelectionSceneHandler> self(this);
    SystemBackHandler::SetCurrentScene(
        SystemBackHandler::Scenes::Selection,
        [self] {
            if (self) self->OnBackButtonClicked();
        },
        engine::Handle<engine::Component>(this));
    SelectionSceneData data;
    if (_selectionSceneJson) {
        // The last argument turns exceptions off, so broken text comes back as a discarded value
        // for the next line to catch instead of throwing out of Start.
        const auto json = nlohmann::json::parse(_selectionSceneJson->Text(), nullptr, false);
        if (json.is_discarded() || !json.contains("categoryDataArray")) {
            platform::Error("The selection list '{}' is not valid JSON", _selectionSceneJson->Name());
        } else {
            // The braces fill each record by position, so the order of the keys here must match
            // the fields of CategoryData.
            for (const auto& c : json["categoryDataArray"])
                data.categoryDataArray.push_back(
                    {Str(c, "categoryName"), Str(c, "categoryThumbnailName"), Str(c, "categoryJsonName")});
        }
    }
    GenerateButton(data);
    // Revealed last, when the buttons are already in place.
    if (PluginManager::Instance) PluginManager::Instance->RevealScene();
}

void OldSelectionSceneHandler::GenerateButton(const SelectionSceneData& data) {
    if (!selectionButtonTemplate || !selectionButtonsParentTransform) return;
    for (const auto& record : data.categoryDataArray) {
        auto& made = Instantiate(*selectionButtonTemplate, &selectionButtonsParentTransform.Get());
        auto* button = made.GetComponent<SelectionButtonHandler>();
        if (!button) continue;
        // Clears any picture the template carried; the record's thumbnail name is not used to load
        // one here.
        button->SetThumbnail(nullptr);
        button->SetTitle(record.categoryName);
        // The list is local to Start and gone by the time of a click, so the action keeps its own
        // copy of the record.
        button->SetAction([record] {
            LogEvent("category_selected", {{"category_name", record.categoryJsonName}});
            // Set before the switch, so the sub-selection scene finds the chosen category when it
            // starts.
            SelectionScenePreference::CategoryData = std::make_shared<SelectionSceneData::CategoryData>(record);
            if (PluginManager::Instance)
                PluginManager::Instance->SwitchScene(int(GameScenes::SubSelectionScene), nullptr, {});
        });
    }
}

void OldSelectionSceneHandler::OnBackButtonClicked() {
    if (PluginManager::Instance) PluginManager::Instance->SwitchScene(int(GameScenes::HomeScene), nullptr, {});
    LogEvent("back_button", {{"from_screen", "selection_screen"}});
}

engine::Routine OldSubSelectionSceneHandler::BeforeFirstFrame() {
    engine::Handle<OldSubSelectionSceneHandler> self(this);
    SystemBackHandler::SetCurrentScene(
        SystemBackHandler::Scenes::SubSelection,
        [self] {
            if (self) self->OnBackButtonClicked();
        },
        engine::Handle<engine::Component>(this));
    _selectionScreenJsonName = kListName;
    const engine::Wait loaderReady = engine::Until([] { return utilities::AssetLabelLoader::IsReady(); });
    // The loader is not asked for the list until it reports ready.
    co_await loaderReady;
    // A shared slot for the result: the callback and this routine both own it, so it stays valid
    // even if the callback runs after the routine has ended. It holds null until the text arrives.
    auto text = std::make_shared<std::shared_ptr<engine::TextAsset>>();
    auto load = utilities::AssetLabelLoader::Instance().LoadAsset<engine::TextAsset>(
        _selectionScreenJsonName, [text](std::shared_ptr<engine::TextAsset> t) { *text = std::move(t); });
    // A null load counts as finished, so the routine goes on with an empty slot instead of waiting
    // forever.
    const engine::Wait done = engine::Until([load] { return !load || !load->KeepWaiting(); });
    co_await done;
    if (*text) {
        const auto json = nlohmann::json::parse((*text)->Text(), nullptr, false);
        if (json.is_discarded() || !json.contains("gameDataArray")) {
            platform::Error("The game list '{}' is not valid JSON", _selectionScreenJsonName);
        } else {
            for (const auto& g : json["gameDataArray"])
                _subSelectionSceneData.gameDataArray.push_back({Str(g, "gameName"), Str(g, "gameThumbnailName"),
                                                                Str(g, "gameTemplateName"), Str(g, "bgMusicName")});
            _subSelectionSceneData.thumbnailsSpriteAtlasName = Str(json, "thumbnailsSpriteAtlasName");
        }
    }
    // Here the reveal comes before the buttons, which appear a frame later at the earliest. It
    // also runs when no list was loaded.
    if (PluginManager::Instance) PluginManager::Instance->RevealScene();
    co_await GenerateButton(_subSelectionSceneData);
}

// The list is taken by value because the routine suspends: its frame then owns the records, and a
// reference could outlive what the caller passed.
engine::Routine OldSubSelectionSceneHandler::GenerateButton(SubSelectionSceneData data) {
    co_await engine::NextFrame();
    if (!selectionButtonTemplate || !selectionButtonsParentTransform) co_return;
    // The index counts records, not finished buttons: if the clone for record 1 is skipped, the
    // next button still stores index 2.
    for (int i = 0; i < int(data.gameDataArray.size()); ++i) {
        const auto record = data.gameDataArray[size_t(i)];
        auto& made = Instantiate(*selectionButtonTemplate, &selectionButtonsParentTransform.Get());
        auto* button = made.GetComponent<SelectionButtonHandler>();
        if (!button) continue;
        button->SetTitle(record.gameName);
        button->SetAction([record, i] {
            OldScreenClick();
            LogEvent("sub_category_selected", {{"sub_category_name", CleanObjectName(record.gameTemplateName)}});
            // Both preferences are written before StartGame, so the game being started can already
            // read which record and position were chosen.
            SubSelectionScenePreference::GameData = record;
            SubSelectionScenePreference::GameIndex = i;
            BexaBase::GameLauncher::StartGame(record.gameTemplateName, BexaBase::GameLauncher::Behind::Nothing);
        });
    }
}

// Goes straight to the home scene, not back through the older selection screen.
void OldSubSelectionSceneHandler::OnBackButtonClicked() {
    OldScreenClick();
    LogEvent("back_button", {{"from_screen", "sub_selection_screen"}});
    if (PluginManager::Instance) PluginManager::Instance->SwitchScene(int(GameScenes::HomeScene), nullptr, {});
}
