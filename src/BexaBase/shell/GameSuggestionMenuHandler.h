#pragma once
// The end-of-sequence menu: three games to play next (the one just played first), the third starting by itself
// after a visible timer that holds while any dialog is open over it.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/shell/GameCatalogue.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// The palette of suggestion buttons; each name holds its colour.
enum class ButtonColor {
    hex_FBACD6,
    hex_7CFFFF,
    hex_F8CCFF,
    hex_CC99FF,
    hex_FFB8AA,
    hex_A4D5FF,
    hex_FFD166,
    hex_9AEFA2,
    hex_8DD8FF,
    hex_7DDDC6,
    hex_B8BFFF,
    hex_E4EC65,
    hex_DAB8FF,
    hex_92E2FF,
};
constexpr int kButtonColorCount = 14;

class GameSuggestionMenuHandler : public engine::Component {
public:
    /// One suggestion button and its picture.
    struct ButtonData {
        static void Describe(engine::Type<ButtonData>& type) {
            type.Field("Btn", &ButtonData::Btn).Field("Icon", &ButtonData::Icon);
        }
        engine::Handle<engine::Button> Btn;
        engine::Handle<engine::Image> Icon;
    };

    static void Describe(engine::Type<GameSuggestionMenuHandler>& type) {
        type.Field("panel", &GameSuggestionMenuHandler::panel)
            .Field("autoPlayTimer", &GameSuggestionMenuHandler::autoPlayTimer)
            .Field("autoPlayButton", &GameSuggestionMenuHandler::autoPlayButton)
            .Field("buttonData", &GameSuggestionMenuHandler::buttonData)
            .Field("OnAutoPlayTimerEnd", &GameSuggestionMenuHandler::OnAutoPlayTimerEnd)
            .Operation("Show", &GameSuggestionMenuHandler::Show)
            .Operation("ButtonsSetup", &GameSuggestionMenuHandler::ButtonsSetup)
            .Operation("LoadGame", &GameSuggestionMenuHandler::LoadGame)
            .Operation("LoadThirdSuggestedGame", &GameSuggestionMenuHandler::LoadThirdSuggestedGame)
            .Operation("AutoPlayNextGame", &GameSuggestionMenuHandler::AutoPlayNextGame)
            .Operation("RestartAutoPlayTimer", &GameSuggestionMenuHandler::RestartAutoPlayTimer);
    }

    void Show();
    void ButtonsSetup();
    void LoadGame();
    void LoadThirdSuggestedGame();
    void AutoPlayNextGame();
    void RestartAutoPlayTimer();
    /// Stops the timer for good (a game was chosen, or the child left).
    static void KillAutoPlay();

    static glm::vec4 ColorOf(ButtonColor color);

    static inline tween::TweenHandle autoPlayTween;
    static constexpr float kTimerSeconds = 7;
    static constexpr float kTimerDelay = 0.25f;
    static constexpr int kSuggestions = 3;

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> autoPlayTimer;
    engine::Handle<engine::Button> autoPlayButton;
    std::vector<ButtonData> buttonData;
    /// Every game that may be suggested; the catalogue's when content gives none.
    std::vector<std::shared_ptr<const GameDataAsset>> gameDataAssets;
    std::vector<std::shared_ptr<const GameDataAsset>> gameDataSuggestions;
    std::vector<glm::vec4> randomColors;
    int nextGameIndex = 0;
    engine::EventList<> OnAutoPlayTimerEnd;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    int setupListener_ = -1, showListener_ = -1, popupListener_ = -1;
    bool chosen_ = false;
};
