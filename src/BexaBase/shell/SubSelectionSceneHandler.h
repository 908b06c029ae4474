#pragma once
// The sub-selection screen: the games of one group, from the group's template, each starting its game.

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

/// A game button inside a group's template; its object's name is "Game" or "Game~index".
class SubSelectionButton : public engine::Component {
public:
    static void Describe(engine::Type<SubSelectionButton>&) {}
    engine::Handle<engine::Button> buttonReference;

protected:
    void Awake() override {
        buttonReference = engine::Handle<engine::Button>(GetObject().GetComponent<engine::Button>());
    }
};

/// Shows the group named by the selection screen's choice and wires its buttons.
class SubSelectionSceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<SubSelectionSceneHandler>& type) {
        type.Field("showBannerAd", &SubSelectionSceneHandler::showBannerAd)
            .Operation("HandleSubCategoryButtonClicked", &SubSelectionSceneHandler::HandleSubCategoryButtonClicked)
            .Operation("OnBackButtonClicked", &SubSelectionSceneHandler::OnBackButtonClicked);
    }

    void HandleSubCategoryButtonClicked(std::string gameTemplateName);
    engine::Routine LoadSubSelectionScreen(engine::Handle<engine::Object> groupTemplate);
    void OnBackButtonClicked();

    /// Splits "Name~3" into the name and its index; a name without one takes `nextIndex` and advances it.
    static std::pair<std::string, int> ParseButtonName(const std::string& objectName, int& nextIndex);

    bool showBannerAd = true;
    std::vector<engine::Handle<SubSelectionButton>> buttonDataList;

protected:
    void Start() override { StartRoutine(BeforeFirstFrame()); }

private:
    engine::Routine BeforeFirstFrame();
    void BackToSelection();
    int _gameIndex = 0;
};
