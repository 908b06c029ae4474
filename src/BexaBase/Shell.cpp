/*
 * Fills the engine's type registry with the kit's and the shell's types, and connects the
 * leave-the-game dialog to the shell. Register is the entry point: it adds the core and shell
 * types through the two local helpers, then calls the Register functions of the utilities and of
 * the game templates. The dialog is connected through hook functions that the shell assigns, so
 * they read the shell's state when called and not when registered.
 */
#include "BexaBase/Shell.h"

#include "BexaBase/Core/AIOBlurEffect.h"
#include "BexaBase/Core/ActivitySequenceHandler.h"
#include "BexaBase/Core/CanvasCameraSetter.h"
#include "BexaBase/Core/DisableByScreenAspectRatio.h"
#include "BexaBase/Core/GameLoader.h"
#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/KitEvents.h"
#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/Core/MiniGameAudio.h"
#include "BexaBase/Core/PositionShuffler.h"
#include "BexaBase/Core/Preferences.h"
#include "BexaBase/Core/SceneObjectPool.h"
#include "BexaBase/Core/StarProgressPanel.h"
#include "BexaBase/Core/UniqueIDHelper.h"
#include "BexaBase/GameTemplates/BasketCatch/Register.h"
#include "BexaBase/GameTemplates/Colouring/Register.h"
#include "BexaBase/GameTemplates/DragAndBounce/Register.h"
#include "BexaBase/GameTemplates/DressUp/Register.h"
#include "BexaBase/GameTemplates/Driving/Register.h"
#include "BexaBase/GameTemplates/FindTheDifference/Register.h"
#include "BexaBase/GameTemplates/Fishing/Register.h"
#include "BexaBase/GameTemplates/FruitSlicing/Register.h"
#include "BexaBase/GameTemplates/GenericCreator/Register.h"
#include "BexaBase/GameTemplates/Jigsaw/Register.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/Register.h"
#include "BexaBase/GameTemplates/Matching/Register.h"
#include "BexaBase/GameTemplates/Maze/Register.h"
#include "BexaBase/GameTemplates/MemoryMatch/Register.h"
#include "BexaBase/GameTemplates/OrderCompletion/Register.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "BexaBase/GameTemplates/Payment/Register.h"
#include "BexaBase/GameTemplates/Popping/Register.h"
#include "BexaBase/GameTemplates/Racing/Register.h"
#include "BexaBase/GameTemplates/Shooter/Register.h"
#include "BexaBase/GameTemplates/SlidePuzzle/Register.h"
#include "BexaBase/GameTemplates/StickerBook/Register.h"
#include "BexaBase/GameTemplates/SwipeToShoot/Register.h"
#include "BexaBase/GameTemplates/TapDressUp/Register.h"
#include "BexaBase/GameTemplates/TapInTime/Register.h"
#include "BexaBase/GameTemplates/Tracing/Register.h"
#include "BexaBase/GameTemplates/Utilities/Register.h"
#include "BexaBase/GameTemplates/VerticalShooter/Register.h"
#include "BexaBase/GameTemplates/WhackAMole/Register.h"
#include "BexaBase/GameUtils/Register.h"
#include "BexaBase/shell/GameCatalogue.h"
#include "BexaBase/shell/GameSuggestionMenuHandler.h"
#include "BexaBase/shell/HomeSceneHandler.h"
#include "BexaBase/shell/NewSelectionSceneHandler.h"
#include "BexaBase/shell/OldScreens.h"
#include "BexaBase/shell/SelectionCatalogue.h"
#include "BexaBase/shell/SelectionSceneHandler.h"
#include "BexaBase/shell/ShellWidgets.h"
#include "BexaBase/shell/SplashSceneHandler.h"
#include "BexaBase/shell/SubSelectionSceneHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "engine/data/Type.h"

namespace BexaBase {

namespace {
// Pairs each class with the name it has in the registry. The name is a plain string that does not
// follow the class, so renaming a class leaves it as it was, and changing the string changes the
// name that a lookup must use. A class added here also needs its header among the includes above.
void RegisterCore(engine::Registry& r) {
    r.Add<MiniGame>("BexaBase.Core.MiniGame");
    r.Add<MiniGameAudioHandler>("BexaBase.Core.MiniGameAudioHandler");
    r.Add<LoopingAudio>("BexaBase.Core.LoopingAudio");
    r.Add<MiniGameGroupAddress>("BexaBase.Core.MiniGameGroupAddress");
    r.Add<GameSequenceHandler>("BexaBase.Core.GameSequenceHandler");
    r.Add<ActivitySequenceHandler>("BexaBase.Core.ActivitySequenceHandler");
    r.Add<GameLoader>("BexaBase.Core.GameLoader");
    r.Add<ImplicitEvent>("BexaBase.Core.ImplicitEvent");
    r.Add<DelayedEvent>("BexaBase.Core.DelayedEvent");
    r.Add<EventSequence>("BexaBase.Core.EventSequence");
    r.Add<StarProgressPanel>("BexaBase.Core.StarProgressPanel");
    r.Add<PositionShuffler>("BexaBase.Core.PositionShuffler");
    r.Add<ChildrenPositionShuffler>("BexaBase.Core.ChildrenPositionShuffler");
    r.Add<CanvasCameraSetter>("BexaBase.Core.CanvasCameraSetter");
    r.Add<DisableByScreenAspectRatio>("BexaBase.Core.DisableByScreenAspectRatio");
    r.Add<SceneObjectPool>("BexaBase.Core.SceneObjectPool");
    r.Add<AIOBlurEffect>("BexaBase.Core.AIOBlurEffect");
    r.Add<UniqueIDHelper>("BexaBase.Core.UniqueIDHelper");
    // A nested type gets an entry of its own, with the outer class's name as part of its name;
    // adding the outer class alone does not spell out this one.
    r.Add<SelectionSceneData::CategoryData>("BexaBase.Core.SelectionSceneData.CategoryData");
    r.Add<SelectionSceneData>("BexaBase.Core.SelectionSceneData");
    r.Add<SubSelectionSceneData::GameData>("BexaBase.Core.SubSelectionSceneData.GameData");
    r.Add<SubSelectionSceneData>("BexaBase.Core.SubSelectionSceneData");
}

// Works like RegisterCore, for the menus. The prefix in the strings is a naming scheme and not the
// C++ namespace: GameCatalogue, for one, is declared outside any namespace and is still registered
// under BexaBase.shell.
void RegisterShell(engine::Registry& r) {
    r.Add<HomeSceneHandler>("BexaBase.shell.HomeSceneHandler");
    r.Add<SplashSceneHandler>("BexaBase.shell.SplashSceneHandler");
    // Not only components are registered: this is a data asset, and the catalogue entry after it
    // is a plain struct.
    r.Add<GameDataAsset>("BexaBase.shell.GameDataAsset");
    r.Add<CatalogueGame>("BexaBase.shell.CatalogueGame");
    // This names the type. The asset that holds the list is found by another name,
    // GameCatalogue::kAssetName.
    r.Add<GameCatalogue>("BexaBase.shell.GameCatalogue");
    r.Add<CategoryPicture>("BexaBase.shell.CategoryPicture");
    r.Add<SelectionCatalogue>("BexaBase.shell.SelectionCatalogue");
    r.Add<SelectionSceneHandler::ButtonData>("BexaBase.shell.SelectionSceneHandler.ButtonData");
    r.Add<SelectionSceneHandler>("BexaBase.shell.SelectionSceneHandler");
    r.Add<SaveStatePopUpUI>("BexaBase.shell.SaveStatePopUpUI");
    r.Add<NewSelectionScreen::CategoryData>("BexaBase.shell.NewSelectionScreen.CategoryData");
    r.Add<NewSelectionSceneHandler>("BexaBase.shell.NewSelectionSceneHandler");
    r.Add<NewGamePopupHandler::ButtonData>("BexaBase.shell.NewGamePopupHandler.ButtonData");
    r.Add<NewGamePopupHandler>("BexaBase.shell.NewGamePopupHandler");
    r.Add<SubSelectionButton>("BexaBase.shell.SubSelectionButton");
    r.Add<SubSelectionSceneHandler>("BexaBase.shell.SubSelectionSceneHandler");
    r.Add<GameSuggestionMenuHandler::ButtonData>("BexaBase.shell.GameSuggestionMenuHandler.ButtonData");
    r.Add<GameSuggestionMenuHandler>("BexaBase.shell.GameSuggestionMenuHandler");
    r.Add<UIManager>("BexaBase.shell.UIManager");
    r.Add<GamesTitleHandler>("BexaBase.shell.GamesTitleHandler");
    r.Add<PannelSwipeDetection>("BexaBase.shell.PannelSwipeDetection");
    r.Add<MoreAppSceneHandler>("BexaBase.shell.MoreAppSceneHandler");
    r.Add<InAppUpdateCheckerHandler>("BexaBase.shell.InAppUpdateCheckerHandler");
    r.Add<SelectionButtonHandler>("BexaBase.shell.SelectionButtonHandler");
    r.Add<SubSelectionButtonHandler>("BexaBase.shell.SubSelectionButtonHandler");
    // The old handlers have names of their own, so they stand in the registry beside
    // SelectionSceneHandler and SubSelectionSceneHandler without a clash.
    r.Add<OldSelectionSceneHandler>("BexaBase.shell.OldSelectionSceneHandler");
    r.Add<OldSubSelectionSceneHandler>("BexaBase.shell.OldSubSelectionSceneHandler");
}

/// The leave-the-game dialog reads the shell's state through these.
void WireLeaveGame() {
    // Returns the index by value, read afresh at each call, so a change made after registration is
    // seen.
    Quibbo::LeaveGameHooks::subSelectionGameIndex = [] { return SubSelectionScenePreference::GameIndex; };
    // Hands out the address of the counter, not a copy, so the caller sees the current count and
    // can also change it.
    Quibbo::LeaveGameHooks::rateUsCounter = [] { return &GameSequenceHandler::rateUsCounter; };
    Quibbo::LeaveGameHooks::pauseAutoPlay = [] {
        // The tween handle is empty before the suggestion menu has started its timer and again
        // after KillAutoPlay, hence the test. While that menu is running, its Update sets the
        // timer going again once no popup is open, so nothing here has to resume it.
        if (GameSuggestionMenuHandler::autoPlayTween) GameSuggestionMenuHandler::autoPlayTween->Pause();
    };
}
}  // namespace

// Adds everything to the one registry that Registry::Instance returns. The two local helpers take
// it as an argument, while the other Register functions take none. A new template needs its header
// above and a call here, or its Register function is not run from this place.
void Register() {
    auto& registry = engine::Registry::Instance();
    RegisterCore(registry);
    RegisterShell(registry);
    GameUtils::Register();
    WireLeaveGame();
    // The tracing games.
    GameTemplates::Tracing::Register();
    // The colouring games.
    Core::GameTemplates::Coloring::Register();
    // The game templates and their utilities.
    GameTemplates::Utilities::Register();
    // One call for each template, and none of them returns a result, so a failure could not be
    // noticed here.
    GameTemplates::Matching::Register();
    GameTemplates::MemoryMatch::Register();
    GameTemplates::Maze::Register();
    GameTemplates::PathTapping::Register();
    GameTemplates::FruitSlicing::Register();
    GameTemplates::DragAndBounce::Register();
    GameTemplates::Payment::Register();
    GameTemplates::SlidePuzzle::Register();
    GameTemplates::Jigsaw::Register();
    GameTemplates::GenericCreator::Register();
    GameTemplates::DressUp::Register();
    GameTemplates::OrderCompletion::Register();
    GameTemplates::StickerBook::Register();
    GameTemplates::Fishing::Register();
    GameTemplates::FindTheDifference::Register();
    GameTemplates::WhackAMole::Register();
    GameTemplates::BasketCatch::Register();
    GameTemplates::Popping::Register();
    GameTemplates::TapInTime::Register();
    GameTemplates::Driving::Register();
    GameTemplates::JumpOnPlatform::Register();
    GameTemplates::SwipeToShoot::Register();
    GameTemplates::TapDressUp::Register();
    GameTemplates::Racing::Register();
    GameTemplates::VerticalShooter::Register();
    GameTemplates::Shooter::Register();
}

}  // namespace BexaBase
