#pragma once
// The back key, handled in one place: what is on screen records itself here, with one back action each.

#include <functional>
#include <map>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class GameQuitHandler;
namespace Quibbo {
class ApplicationQuitHandler;
class PopUpDialogHandler;
}  // namespace Quibbo

namespace Quibbo::Modules::SystemBack::Scripts {

class SystemBackHandler : public engine::Component {
public:
    enum class PopUps {
        None = 0,
        ApplicationQuit = 1,
        GameQuit = 2,
        ClassicPopUp = 3,
        ParentalGate = 4,
        Settings = 5,
        GilvoStore = 6,
        CustomRateUs = 7,
        DovuMoreApps = 9,
    };
    enum class Scenes { None, MoreApps, Home, Selection, SubSelection, Game };
    using Action = std::function<void()>;

    static void Describe(engine::Type<SystemBackHandler>& type);

    /// The first instance; later ones leave it as it is.
    static engine::Handle<SystemBackHandler> Instance;
    static PopUps CurrentPopUp() { return currentPopUp_; }
    static Scenes CurrentScene() { return currentScene_; }

    /// An action given with its owner is dropped once the owner is destroyed, instead of running on a dead screen.
    static void SetCurrentPopUp(PopUps newPopUp, Action onBack, engine::Handle<engine::Component> owner = nullptr);
    static void SetCurrentScene(Scenes newScene, Action onBack, engine::Handle<engine::Component> owner = nullptr);

    /// How a popup kind whose handler lives in another module is closed; that module (or the app) registers it.
    static void SetPopUpCloser(PopUps popUp, Action close);

    void EnableInput() { inputEnabled_ = true; }
    void DisableInput() { inputEnabled_ = false; }
    bool InputEnabled() const { return inputEnabled_; }

    /// What one press of the back key does; the per-frame check calls it.
    void PerformBack();

    static Action OnPopUpBack;
    static Action OnSceneBack;

    engine::Handle<ApplicationQuitHandler> applicationQuitHandler;
    engine::Handle<::GameQuitHandler> gameQuitHandler;
    engine::Handle<PopUpDialogHandler> popUpDialogHandler;

protected:
    void Awake() override;
    void Update() override;

private:
    void HandlePopUp();
    void HandleScene();
    void LeaveGameOrAsk();
    /// The recorded action, or none when its owner has gone (the record is then cleared).
    static Action Live(Action& action, engine::Handle<engine::Component>& owner, bool& owned);

    static PopUps currentPopUp_;
    static Scenes currentScene_;
    static engine::Handle<engine::Component> popUpOwner_, sceneOwner_;
    static bool popUpOwned_, sceneOwned_;
    static std::map<PopUps, Action> closers_;
    bool inputEnabled_ = true;
};

}  // namespace Quibbo::Modules::SystemBack::Scripts
