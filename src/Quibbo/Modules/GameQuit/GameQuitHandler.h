#pragma once
// The leave-the-game dialog: yes returns to the menu (and may offer the rate-us dialog), no goes back to the game.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

class GameQuitHandler : public engine::Component {
public:
    static void Describe(engine::Type<GameQuitHandler>& type) {
        type.Field("gameQuit", &GameQuitHandler::gameQuit)
            .Field("yesButton", &GameQuitHandler::yesButton)
            .Field("noButton", &GameQuitHandler::noButton)
            .Operation("ShowPopup", &GameQuitHandler::ShowPopup)
            .Operation("HidePopup", &GameQuitHandler::HidePopup)
            .Operation("ConfirmExit", &GameQuitHandler::ConfirmExit);
    }

    /// The first instance; later ones leave it as it is.
    static engine::Handle<GameQuitHandler> Instance;
    /// Raised when the dialog closes without leaving the game.
    static engine::EventList<> OnPopupClosed;

    /// Games started before leaving one offers the rate-us dialog once this is passed.
    static constexpr int kRateUsAfterGames = 2;
    /// The hide animation takes 0.5 s; the switch starts just after it.
    static constexpr float kLeaveDelay = 0.51f;
    static constexpr float kRateUsDelay = 0.5f;

    void ShowPopup();
    void HidePopup();
    void ConfirmExit();

    engine::Handle<engine::Object> gameQuit;
    engine::Handle<engine::Button> yesButton;
    engine::Handle<engine::Button> noButton;
    bool isPopupVisible = false;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Leave();
    void SetPanel(bool show);
};
