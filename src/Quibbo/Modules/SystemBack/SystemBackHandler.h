#pragma once
// The back key, handled in one place: what is on screen records itself here, with one back action each.

#include <functional>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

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

    static void Describe(engine::Type<SystemBackHandler>&) {}

    /// The first instance; later ones leave it as it is.
    static engine::Handle<SystemBackHandler> Instance;
    static PopUps CurrentPopUp() { return currentPopUp_; }
    static Scenes CurrentScene() { return currentScene_; }

    static void SetCurrentPopUp(PopUps newPopUp, Action onBack) {
        currentPopUp_ = newPopUp;
        OnPopUpBack = std::move(onBack);
    }
    static void SetCurrentScene(Scenes newScene, Action onBack) {
        currentScene_ = newScene;
        OnSceneBack = std::move(onBack);
    }

    void EnableInput() { inputEnabled_ = true; }
    void DisableInput() { inputEnabled_ = false; }
    bool InputEnabled() const { return inputEnabled_; }

    static Action OnPopUpBack;
    static Action OnSceneBack;

protected:
    void Awake() override {
        if (!Instance) Instance = engine::Handle<SystemBackHandler>(this);
    }

private:
    static PopUps currentPopUp_;
    static Scenes currentScene_;
    bool inputEnabled_ = true;
};

}  // namespace Quibbo::Modules::SystemBack::Scripts
