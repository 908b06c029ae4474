#pragma once
// The selection screen: game buttons that open a group, start a 2D sequence or switch to a 3D game, with the resume
// popup in between when a category can be resumed.

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

/// The screen's game buttons and what each stands for.
class SelectionSceneHandler : public engine::Component {
public:
    /// One game button.
    struct ButtonData {
        static void Describe(engine::Type<ButtonData>& type) {
            type.Field("ButtonReference", &ButtonData::ButtonReference)
                .Field("TemplateName", &ButtonData::TemplateName)
                .Field("IsSubSelection", &ButtonData::IsSubSelection)
                .Field("Is3dGame", &ButtonData::Is3dGame)
                .Field("isSaveState", &ButtonData::isSaveState);
        }
        engine::Handle<engine::Button> ButtonReference;
        std::string TemplateName;
        bool IsSubSelection = false;
        bool Is3dGame = false;
        bool isSaveState = false;
    };

    static void Describe(engine::Type<SelectionSceneHandler>& type) {
        type.Field("buttonDataList", &SelectionSceneHandler::buttonDataList)
            .Field("showBannerAd", &SelectionSceneHandler::showBannerAd)
            .Field("scrollRect", &SelectionSceneHandler::scrollRect)
            .Field("SaveStatePopUp", &SelectionSceneHandler::SaveStatePopUp)
            .Operation("Resume", &SelectionSceneHandler::Resume)
            .Operation("Restart", &SelectionSceneHandler::Restart)
            .Operation("OnBackButtonClicked", &SelectionSceneHandler::OnBackButtonClicked)
            .Operation("HandleCategoryButtonClicked", &SelectionSceneHandler::HandleCategoryButtonClicked);
    }

    void SetGameSceneData(const ButtonData& data);
    void Resume();
    void Restart();
    void OnSaveStateDetected(const ButtonData& data);
    void LoadGameScene(const ButtonData& data);
    void OnBackButtonClicked();
    void HandleCategoryButtonClicked(std::string jsonName);
    /// A tap on one of `buttonDataList`'s buttons.
    void OnGameButtonTapped(const ButtonData& data);

    /// Records a 3D game's start, on the clock of the component starting it, for the "time_spent" logged on the way
    /// back.
    static void Note3dGameStarted(const engine::Component& by, const std::string& name);

    static inline engine::Handle<SelectionSceneHandler> ActiveHandler;
    static inline glm::vec2 _scrollPosition{0, 0};
    static inline bool _3dGameLoaded = false;
    static inline float _3dGameStartTime = 0;
    static inline std::string _3dGameName;

    std::vector<ButtonData> buttonDataList;
    bool showBannerAd = true;
    engine::Handle<engine::ScrollView> scrollRect;
    bool IsSaveState = false;
    engine::Handle<engine::Object> SaveStatePopUp;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string _pendingCategoryName;
    ButtonData _pendingButtonData;
    bool hasPending_ = false;
    std::map<std::string, int> _sceneDictionary;
};

/// The resume popup's two buttons.
class SaveStatePopUpUI : public engine::Component {
public:
    static void Describe(engine::Type<SaveStatePopUpUI>& type) {
        type.Field("resumeButton", &SaveStatePopUpUI::resumeButton)
            .Field("restartButton", &SaveStatePopUpUI::restartButton)
            .Operation("OnResume", &SaveStatePopUpUI::OnResume)
            .Operation("OnRestart", &SaveStatePopUpUI::OnRestart);
    }
    void OnResume();
    void OnRestart();
    engine::Handle<engine::Button> resumeButton;
    engine::Handle<engine::Button> restartButton;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Handle<SelectionSceneHandler> _activeHandler;
    int resumeListener_ = -1, restartListener_ = -1;
};
