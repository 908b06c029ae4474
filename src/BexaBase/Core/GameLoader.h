#pragma once
// The game scene's controller: the back and skip buttons, the back key while a game runs, and the time played.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "utilities/SingletonComponent.h"

/// Stays under every 2D game's own scene for the whole sequence.
class GameLoader : public utilities::SingletonComponent<GameLoader> {
public:
    static void Describe(engine::Type<GameLoader>& type) {
        type.Field("OnBackPressed", &GameLoader::OnBackPressed)
            .Field("BackButton", &GameLoader::BackButton)
            .Field("_skipMiniGameBtn", &GameLoader::_skipMiniGameBtn)
            .Operation("OnBackButtonPressed", static_cast<void (GameLoader::*)()>(&GameLoader::OnBackButtonPressed))
            .Operation("LogEevent", &GameLoader::LogEevent);
    }

    /// Raised by the skip button; the sequence player skips its game.
    static inline engine::EventList<> OnMiniGameSkip;

    void OnBackButtonPressed();
    void OnBackButtonPressed(bool playSound);
    void LogEevent();

    engine::EventList<> OnBackPressed;
    engine::Handle<engine::Button> BackButton;
    engine::Handle<engine::Button> _skipMiniGameBtn;
    const std::string& GameTemplateName() const { return _gameTemplateName; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string _gameTemplateName;
    float _startTime = 0;
    int sequenceListener_ = -1;
};
