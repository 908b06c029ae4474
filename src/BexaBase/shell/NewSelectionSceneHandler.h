/*
 * Declares the two components that decide what the selection screen shows: one alternates between
 * a category panel and a layer, the other lays a popup of games over it. Both set their static
 * Instance in Awake and attach their click listeners in Start, so Instance may be empty before
 * Awake has run. Buttons, layers and panels come from content through Describe, and the code tests
 * each of these handles before using it, so content may leave some out.
 */
#pragma once
// The selection screen's top layer: a panel of category pictures, each opening its own layer of game buttons.

#include <map>
#include <vector>

#include "BexaBase/shell/GameCatalogue.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace NewSelectionScreen {
/// A category's button and its layer of game buttons.
struct CategoryData {
    static void Describe(engine::Type<CategoryData>& type) {
        type.Field("category", &CategoryData::category)
            .Field("categoryButton", &CategoryData::categoryButton)
            .Field("categoryScene", &CategoryData::categoryScene);
    }
    // Stays Recipe unless content sets another value. The value is the key of the lookup, so it
    // should be unique within _categories.
    GameCategory category = GameCategory::Recipe;
    engine::Handle<engine::Button> categoryButton;
    // May be empty; when Start is to restore such a category, it falls back to the panel.
    engine::Handle<engine::Object> categoryScene;
};
}  // namespace NewSelectionScreen

/// Opens and restores the category layers.
class NewSelectionSceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<NewSelectionSceneHandler>& type) {
        type.Field("_gameButtonPannel", &NewSelectionSceneHandler::_gameButtonPannel)
            .Field("_categories", &NewSelectionSceneHandler::_categories)
            .Field("_totalGameTextBanner", &NewSelectionSceneHandler::_totalGameTextBanner)
            .Operation("OnCategorySelected", &NewSelectionSceneHandler::OnCategorySelected)
            .Operation("SetAllSubselectionOff", &NewSelectionSceneHandler::SetAllSubselectionOff)
            .Operation("IsPannelActive", &NewSelectionSceneHandler::IsPannelActive);
    }

    // Opens the category's layer and stores the choice for the next Start, or only resets the
    // stored state when IsDirectPlay is true.
    void OnCategorySelected(GameCategory category);
    void SetAllSubselectionOff();
    // A setter in spite of its name: true shows the category panel, false hides it.
    void IsPannelActive(bool active);
    // These categories open no layer, so OnCategorySelected must test for them before it hides the
    // panel.
    static bool IsDirectPlay(GameCategory category) {
        return category == GameCategory::OrderPizza || category == GameCategory::PizzaDelivery;
    }

    static inline engine::Handle<NewSelectionSceneHandler> Instance;
    // Tells whether a category layer is open, for the back key. Being static it outlives the
    // component, so Start sets it afresh once PluginManager is present.
    static inline bool isCategorySelected = false;

    engine::Handle<engine::Object> _gameButtonPannel;
    std::vector<NewSelectionScreen::CategoryData> _categories;
    // Hidden in Start on devices that are not set to English.
    std::vector<engine::Handle<engine::Object>> _totalGameTextBanner;

protected:
    void Awake() override;
    void Start() override;

private:
    // Holds copies made in Awake, so entries added to _categories after that are not found here.
    std::map<GameCategory, NewSelectionScreen::CategoryData> _categoryLookup;
};

/// The popup of new games shown over the selection screen on the first visit.
class NewGamePopupHandler : public engine::Component {
public:
    /// One game button of the popup.
    struct ButtonData {
        static void Describe(engine::Type<ButtonData>& type) {
            type.Field("ButtonReference", &ButtonData::ButtonReference)
                .Field("TemplateName", &ButtonData::TemplateName)
                .Field("Is3dGame", &ButtonData::Is3dGame);
        }
        engine::Handle<engine::Button> ButtonReference;
        // Serves both as the name the launcher looks the game up by and, after CleanObjectName, as
        // the name in analytics.
        std::string TemplateName;
        // Can only add the 3D mark; false leaves the launcher's own answer standing.
        bool Is3dGame = false;
    };
    static void Describe(engine::Type<NewGamePopupHandler>& type) {
        type.Field("buttonDataList", &NewGamePopupHandler::buttonDataList)
            .Field("newPopupGamePanel", &NewGamePopupHandler::newPopupGamePanel)
            .Field("_closeButton", &NewGamePopupHandler::_closeButton)
            .Operation("OnBackButtonClicked", &NewGamePopupHandler::OnBackButtonClicked);
    }

    // Clears the static flag as well as hiding the panel, so the popup does not return with the
    // next Awake.
    void OnBackButtonClicked();
    void SetGameSceneData(const ButtonData& data);

    static inline engine::Handle<NewGamePopupHandler> Instance;

    std::vector<ButtonData> buttonDataList;
    engine::Handle<engine::Object> newPopupGamePanel;
    engine::Handle<engine::Button> _closeButton;

protected:
    void Awake() override;
    void Start() override;
};
