/*
 * Shows the suggestion menu after a game sequence ends and starts the next game, by tap or by a
 * timer. Start chooses the games and colours and listens for the end of the sequence; ButtonsSetup
 * then fills the buttons and Show fades the menu in and starts the timer. Taps and the timer all
 * end in LoadGame, which lets one choice through. The timer's tween is shared with the
 * leave-the-game dialog and is held while a popup is open.
 */
#include "BexaBase/shell/GameSuggestionMenuHandler.h"

#include <algorithm>

#include "BexaBase/Core/GameLoader.h"
#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/KitAnalytics.h"
#include "BexaBase/Core/Preferences.h"
#include "BexaBase/shell/GameLauncher.h"
#include "BexaBase/shell/SelectionSceneHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Random.h"
#include "engine/ui/UIRect.h"
#include "platform/Log.h"

namespace {
// Indexed by the value of ButtonColor, so the order must match that enum.
constexpr std::array<unsigned, kButtonColorCount> kColors{0xFBACD6, 0x7CFFFF, 0xF8CCFF, 0xCC99FF, 0xFFB8AA,
                                                          0xA4D5FF, 0xFFD166, 0x9AEFA2, 0x8DD8FF, 0x7DDDC6,
                                                          0xB8BFFF, 0xE4EC65, 0xDAB8FF, 0x92E2FF};
constexpr float kFullIconScale = 0.85f;
constexpr glm::vec2 kFullIconOffset{0, 7};
constexpr float kPanelAlpha = 0.8f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopStagger = 0.1f;

// Any dialog over the menu (leave the game, rate us, the gate behind it): the timer waits until it has closed.
bool PopupOpen() {
    using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;
    // Either source is enough; the quit handler may not exist, so it is tested first.
    return (GameQuitHandler::Instance && GameQuitHandler::Instance->isPopupVisible) ||
           SystemBackHandler::CurrentPopUp() != SystemBackHandler::PopUps::None;
}
}  // namespace

// Splits 0xRRGGBB into channels from 0 to 1, fully opaque: 0xFBACD6 gives 251, 172 and 214, or
// about 0.98, 0.67 and 0.84.
glm::vec4 GameSuggestionMenuHandler::ColorOf(ButtonColor color) {
    const unsigned rgb = kColors[size_t(color)];
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f, 1.f};
}

void GameSuggestionMenuHandler::Start() {
    // The listeners hold a handle and test it, so a call that comes after this component is gone
    // does nothing.
    engine::Handle<GameSuggestionMenuHandler> self(this);
    setupListener_ = GameSequenceHandler::OnSequenceCompleteEvent.AddListener([self] {
        if (self) self->ButtonsSetup();
    });
    showListener_ = GameSequenceHandler::OnSequenceCompleteEvent.AddListener([self] {
        if (self) self->Show();
    });
    if (panel) panel->GetObject().SetActive(false);
    // Assets already assigned are kept; the catalogue only fills an empty list.
    if (gameDataAssets.empty())
        for (auto& a : GameCatalogue::Current().DataAssets()) gameDataAssets.push_back(a);

    // The game just played first, then others at random; with fewer than three games, what there is.
    gameDataSuggestions.clear();
    const std::string current = SelectionScenePreference::CategoryName();
    for (auto& a : gameDataAssets)
        if (a && a->Name == current) {
            gameDataSuggestions.push_back(a);
            break;
        }
    std::vector<std::shared_ptr<const GameDataAsset>> others;
    for (auto& a : gameDataAssets)
        if (a && std::find(gameDataSuggestions.begin(), gameDataSuggestions.end(), a) == gameDataSuggestions.end())
            others.push_back(a);
    auto& random = engine::Random::Instance();
    // Each pick is erased from the pool, so no asset is suggested twice.
    while (int(gameDataSuggestions.size()) < kSuggestions && !others.empty()) {
        const size_t pick = size_t(random.Range(0, int(others.size())));
        gameDataSuggestions.push_back(others[pick]);
        others.erase(others.begin() + long(pick));
    }
    randomColors.clear();
    while (int(randomColors.size()) < kSuggestions) {
        const glm::vec4 c = ColorOf(ButtonColor(random.Range(0, kButtonColorCount)));
        // A repeated colour is drawn again, so the loop ends only if the palette has at least
        // kSuggestions different colours.
        if (std::find(randomColors.begin(), randomColors.end(), c) == randomColors.end()) randomColors.push_back(c);
    }
}

void GameSuggestionMenuHandler::OnEnable() {
    engine::Handle<GameSuggestionMenuHandler> self(this);
    popupListener_ = GameQuitHandler::OnPopupClosed.AddListener([self] {
        if (self) self->RestartAutoPlayTimer();
    });
}

void GameSuggestionMenuHandler::OnDisable() { GameQuitHandler::OnPopupClosed.RemoveListener(popupListener_); }

void GameSuggestionMenuHandler::OnDestroy() {
    GameSequenceHandler::OnSequenceCompleteEvent.RemoveListener(setupListener_);
    GameSequenceHandler::OnSequenceCompleteEvent.RemoveListener(showListener_);
    // Leaving the scene must not let the timer start a game later.
    KillAutoPlay();
}

void GameSuggestionMenuHandler::KillAutoPlay() {
    if (autoPlayTween) autoPlayTween->Kill();
    // Emptying the shared handle tells Update and the dialog's pause hook that there is no timer.
    autoPlayTween = {};
}

void GameSuggestionMenuHandler::ButtonsSetup() {
    engine::Handle<GameSuggestionMenuHandler> self(this);
    if (autoPlayButton)
        autoPlayButton->onClick.AddListener([self] {
            if (self) self->LoadThirdSuggestedGame();
        });
    for (int i = 0; i < int(buttonData.size()); ++i) {
        auto& b = buttonData[size_t(i)];
        const bool has = i < int(gameDataSuggestions.size());
        // With two suggestions and three buttons, the third button is hidden.
        if (b.Btn) b.Btn->GetObject().SetActive(has);
        if (!has) continue;
        const auto& g = gameDataSuggestions[size_t(i)];
        if (b.Icon) {
            if (g->HasFullIcon) {
                b.Icon->GetTransform().SetLocalScale({kFullIconScale, kFullIconScale, 1});
                if (auto* rect = b.Icon->GetObject().GetComponent<engine::UIRect>())
                    rect->anchoredPosition = kFullIconOffset;
            }
            b.Icon->sprite = g->Icon;
        }
        if (b.Btn) {
            if (auto* image = b.Btn->GetObject().GetComponent<engine::Image>())
                image->color = randomColors[size_t(i) % randomColors.size()];
            // The index is captured by value, as each button must keep its own place after the
            // loop has moved on.
            b.Btn->onClick.AddListener([self, i] {
                if (!self) return;
                if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
                self->nextGameIndex = i;
                self->LoadGame();
            });
        }
    }
}

void GameSuggestionMenuHandler::Show() {
    if (panel) {
        panel->GetObject().SetActive(true);
        panel->color.a = 0;
        // The fade works through a copied handle, because the image may be gone before the tween
        // ends.
        engine::Handle<engine::Image> p = panel;
        tween::To(
            &panel.Get(), [p] { return p ? p->color.a : 0.f; },
            [p](float a) {
                if (p) p->color.a = a;
            },
            kPanelAlpha, kFadeSeconds);
    }
    if (auto loader = GameLoader::Instance(); loader && loader->BackButton)
        loader->BackButton->GetObject().SetActive(true);
    for (int i = 0; i < int(buttonData.size()); ++i) {
        auto& b = buttonData[size_t(i)];
        if (!b.Btn) continue;
        b.Btn->GetTransform().SetLocalScale({0, 0, 1});
        // The buttons pop in one after another: the third starts after 0.2 s and is full size at
        // 0.4 s.
        tween::Scale(b.Btn->GetTransform(), 1.f, kPopSeconds).Ease(tween::OutBack).Delay(float(i) * kPopStagger);
    }
    if (autoPlayTimer) {
        // The fill is the visible countdown, running from empty to full; its completion is what
        // starts the next game.
        autoPlayTimer->fillAmount = 0;
        engine::Handle<engine::Image> timer = autoPlayTimer;
        engine::Handle<GameSuggestionMenuHandler> self(this);
        auto& t = tween::To(
                      &autoPlayTimer.Get(), [timer] { return timer ? timer->fillAmount : 0.f; },
                      [timer](float f) {
                          if (timer) timer->fillAmount = f;
                      },
                      1.f, kTimerSeconds)
                      .Ease(tween::Linear)
                      .Delay(kTimerDelay)
                      .OnComplete([self] {
                          // The child has left meanwhile: no game may start behind the curtain.
                          if (Quibbo::SceneHandler::IsSwitching()) return;
                          // A last check at the moment of completion, for a popup opened since
                          // Update last looked.
                          if (PopupOpen()) {
                              platform::Log("Popup active → autoplay cancelled");
                              return;
                          }
                          if (self) self->AutoPlayNextGame();
                      });
        autoPlayTween = tween::TweenHandle(&t);
        // A popup may already be open when the menu appears, so the timer starts paused.
        if (PopupOpen()) t.Pause();
    }
}

// Sets the timer's state from PopupOpen on every frame, so a pause made elsewhere lasts only while
// a popup is open.
void GameSuggestionMenuHandler::Update() {
    // A dialog may open over the menu at any moment, the rating one just after it shows: the timer holds meanwhile.
    if (!autoPlayTween || !autoPlayTween->IsActive()) return;
    if (PopupOpen())
        autoPlayTween->Pause();
    else
        autoPlayTween->Play();
}

void GameSuggestionMenuHandler::RestartAutoPlayTimer() {
    // Closing one popup is not enough if another is still up.
    if (PopupOpen()) return;
    if (autoPlayTween) autoPlayTween->Play();
}

void GameSuggestionMenuHandler::LoadThirdSuggestedGame() {
    nextGameIndex = kSuggestions - 1;
    LoadGame();
}

void GameSuggestionMenuHandler::AutoPlayNextGame() {
    // Raised before the game loads, so listeners hear of a start by timer; a tap does not raise
    // it.
    OnAutoPlayTimerEnd.Raise();
    nextGameIndex = kSuggestions - 1;
    LoadGame();
}

void GameSuggestionMenuHandler::LoadGame() {
    // Once a choice is made, further taps and the timer are ignored.
    if (chosen_) return;
    if (PopupOpen()) {
        platform::Log("Popup hide True");
        GameQuitHandler::Instance->HidePopup();
    }
    if (gameDataSuggestions.empty()) return;
    // Fewer suggestions than buttons: the last one stands in for the missing ones.
    const int index = std::clamp(nextGameIndex, 0, int(gameDataSuggestions.size()) - 1);
    // With two suggestions, an index of 2 is clamped to 1, the last one.
    const auto& g = gameDataSuggestions[size_t(index)];
    chosen_ = true;
    // The timer must not make a second choice while the first is loading.
    KillAutoPlay();
    SubSelectionScenePreference::GameIndex = -1;
    SelectionScenePreference::Ensure().categoryName = g->Name;
    BexaBase::KitAnalytics::LogEvent("sub_category_selected",
                                     {{"sub_category_name", BexaBase::KitAnalytics::CleanObjectName(g->Name)}});
    // Built from the asset's own flags and not through Describe, so assets assigned to the menu
    // need no catalogue entry.
    const BexaBase::GameLauncher::GameRef game{g->Name, g->IsSubSelection, g->Is3dGame};
    // An interstitial is asked for only on the way into a single 2D game.
    const auto behind = g->Is3dGame || g->IsSubSelection ? BexaBase::GameLauncher::Behind::Nothing
                                                         : BexaBase::GameLauncher::Behind::Interstitial;
    // A failed start releases the latch, so another button can still be tapped; the timer stays
    // stopped.
    if (!BexaBase::GameLauncher::StartGame(game, behind)) chosen_ = false;
}
