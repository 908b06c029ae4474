/*
 * Runs an age check typed as a year of birth on a keypad. Start wires the buttons, and
 * ShowParentalGate stores the caller's action, clears the slots and slides the panel in. The slot
 * texts themselves hold the entry: EnterDigit fills them from the front, Backspace empties them
 * from the back, and the digit that fills the last one starts Validate. Validate asks Judge for a
 * status, then either plays the success steps and runs the stored action, or shakes the panel and
 * clears it for another try.
 */
#include "Quibbo/Modules/ParentalGate/ParentalGateHandler.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <numbers>

#include "Quibbo/Log.h"
#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"
#include "utilities/ComponentExtensions.h"

namespace Quibbo::Modules::ParentalGate::Scripts {
namespace {

using SystemBack::Scripts::SystemBackHandler;

constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kCyan{0, 1, 1, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr float kQuietMusic = 0.2f;
constexpr float kResultPause = 0.5f;
constexpr float kTickSeconds = 1.0f;
// Just over the 0.5 s slide of CommonCanvasHandler::AnimDuration, so the action is due after the
// panel has left.
constexpr float kGrantAfterHide = 0.52f;
constexpr float kResetAfterHide = 0.5f;
constexpr glm::vec3 kShake{20, 0, 0};
constexpr float kShakeSeconds = 1.0f;
constexpr int kShakeVibrato = 8;
// std::tm counts years from 1900, so 2024 is held as 124.
constexpr int kTmYearBase = 1900;

}  // namespace

int ParentalGateHandler::CurrentYear() {
    // The calendar year of the device's local clock.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local.tm_year + kTmYearBase;
}

// Only years are compared, so a birthday later this year already counts. With currentYear 2024,
// "2006" gives 18 and "1924" gives 100, both granted; "2007" gives 17 and "1923" gives 101, both
// denied. A future year gives a negative age and is denied too.
ParentalGateHandler::AccessStatus ParentalGateHandler::Judge(const std::string& typed, int currentYear) {
    int year = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), year);
    // from_chars stops at the first character it can't use without reporting an error, so the end
    // is compared as well: "19-0" parses as 19 but ends early and is unknown. Empty text and a
    // value too large for int report an error.
    if (error != std::errc() || end != typed.data() + typed.size()) {
        Log::PrintError("Unable to parse dob!");
        return AccessStatus::AccessUnknown;
    }
    // Widened before subtracting, so that no parsed int can overflow the difference.
    const long long age = (long long)currentYear - year;
    if (MinAge <= age && age <= MaxAge) {
        Log::Print("Access granted!");
        return AccessStatus::AccessGranted;
    }
    Log::Print("Access denied!");
    return AccessStatus::AccessDenied;
}

void ParentalGateHandler::Start() {
    if (closeButton) closeButton->onClick.AddListener([this] { HideParentalGate(); });
    if (backSpaceButton) backSpaceButton->onClick.AddListener([this] { Backspace(); });
    if (parentalGate && CommonCanvasHandler::Instance) CommonCanvasHandler::Instance->InitPanel(*parentalGate);
    if (parentalGate) parentalGate->SetActive(false);
    // The keypad reads 1 to 9, then 0.
    int digit = 0;
    for (auto& button : inputButtons) {
        // Advances before the null test, so a missing button still uses up its digit and the later
        // keys keep theirs.
        digit = digit == 9 ? 0 : digit + 1;
        if (!button) continue;
        if (auto* label = button->GetObject().GetComponentInChildren<engine::Text>(true))
            label->text = std::to_string(digit);
        // The digit is captured by value; a reference would leave each key with a loop variable
        // that is gone.
        button->onClick.AddListener([this, digit] { EnterDigit(digit); });
    }
    Reset();
}

// Returns the gate to an empty entry. The stored action is left alone, because after a success
// Validate calls this shortly before Granted needs it.
void ParentalGateHandler::Reset() {
    for (auto& slot : inputTexts)
        if (slot) {
            slot->text = kEmptySlot;
            slot->color = kBlack;
        }
    // Releases the block that EnterDigit takes when the last slot fills.
    if (PluginManager::Instance) PluginManager::Instance->BlockTouch(false);
    if (buttonPanel) buttonPanel->SetActive(true);
    if (tickAnimation) tickAnimation->SetActive(false);
}

// The first entry that matches the language and has a clip wins; a match without a clip is passed
// over. The result is null if the fallback is unset too.
std::shared_ptr<const engine::AudioClip> ParentalGateHandler::Prompt() const {
    const std::string language = Localization::LocalizationManager::CurrentLanguage();
    for (const auto& prompt : prompts)
        if (prompt.language == language && prompt.clip) return prompt.clip;
    return parentalGateAudio;
}

// PluginManager::Instance must be set before this is called, as it is used untested.
void ParentalGateHandler::ShowParentalGate(Action onAccessGranted) {
    auto& facade = *PluginManager::Instance;
    facade.SetBgAudioVolume(kQuietMusic);
    const auto prompt = Prompt();
    facade.PlaySound(prompt);
    // The music comes back after the prompt whether or not the gate is still open.
    utilities::ComponentExtensions::Invoke(
        *this, [this] { RestoreMusic(); }, prompt ? prompt->Length() : 0.0f);
    onAccessGranted_ = std::move(onAccessGranted);
    // Comes before SetVisibility, which blocks touches for the slide; resetting afterwards would
    // lift that block early.
    Reset();
    if (parentalGate && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Show, *parentalGate);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::ParentalGate, [this] { HideParentalGate(); });
}

void ParentalGateHandler::RestoreMusic() {
    // This runs from a delayed call, so the manager is tested again here.
    if (PluginManager::Instance) PluginManager::Instance->SetBgAudioVolume(AudioHandler::AudioHandler::kMusicVolume);
}

// Closes without running the stored action. Digits already typed stay in the slots until the next
// show resets them.
void ParentalGateHandler::HideParentalGate() {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    if (parentalGate && CommonCanvasHandler::Instance)
        CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Hide, *parentalGate);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
}

void ParentalGateHandler::EnterDigit(int digit) {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    engine::Text* empty = nullptr;
    for (auto& slot : inputTexts)
        if (slot && slot->text == kEmptySlot) {
            empty = slot.TryGet();
            break;
        }
    if (!empty) return;  // every slot is full: the answer is already being judged
    empty->text = std::to_string(digit);
    std::string typed;
    for (auto& slot : inputTexts) {
        if (!slot) continue;
        // Still incomplete, so wait for another key. With four slots, 1, 9 and 9 return here and a
        // following 0 goes on with "1990".
        if (slot->text == kEmptySlot) return;
        typed += slot->text;
    }
    // Keeps the keypad and backspace from changing the entry while it is judged; the Reset at the
    // end of Validate lifts it.
    PluginManager::Instance->BlockTouch(true);
    StartRoutine(Validate(typed));
}

// Digits are filled from the front, so the last filled slot holds the newest one: "1 9 - -"
// becomes "1 - - -". With nothing typed, only the click sounds.
void ParentalGateHandler::Backspace() {
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    for (auto it = inputTexts.rbegin(); it != inputTexts.rend(); ++it)
        if (*it && (*it)->text != kEmptySlot) {
            (*it)->text = kEmptySlot;
            return;
        }
}

void ParentalGateHandler::Colour(const glm::vec4& colour) {
    for (auto& slot : inputTexts)
        if (slot) slot->color = colour;
}

void ParentalGateHandler::Shake() {
    // A punch on the anchored position: the canvas layout owns the panel's transform.
    auto* rect = parentalGate ? parentalGate->GetComponent<engine::UIRect>() : nullptr;
    if (!rect) return;
    engine::Handle<engine::UIRect> panel(rect);
    // Swings around the fixed shown position rather than the current one, so a shake begun during
    // another can't shift the panel for good.
    const glm::vec2 rest = glm::vec2(CommonCanvasHandler::State(PanelVisibility::Show).EndPos);
    auto progress = std::make_shared<float>(0.0f);
    tween::To(
        rect, [progress] { return *progress; },
        [panel, rest, progress](float t) {
            *progress = t;
            // Eight half waves in one second, fading out linearly. At t = 1/16 the sine is 1 and
            // the fade 0.9375, so the panel sits 18.75 units to the side; at t = 1 the fade is 0
            // and it is back at rest.
            const float swing = std::sin(t * float(kShakeVibrato) * std::numbers::pi_v<float>) * (1 - t);
            panel->anchoredPosition = rest + glm::vec2(kShake) * swing;
        },
        1.0f, kShakeSeconds)
        .Ease(tween::Linear);
}

void ParentalGateHandler::Granted() {
    // Runs a copy, since the action may show the gate again and so replace the member while it is
    // still executing.
    Action action = onAccessGranted_;
    if (action) action();
}

// The text is taken by value because the coroutine outlives the EnterDigit call that owns the
// string. On success the tick appears at 0.5 s, the panel starts to leave at 1.5 s, the reset
// follows at 2.0 s and the action at about 2.02 s.
engine::Routine ParentalGateHandler::Validate(std::string typed) {
    const AccessStatus status = Judge(typed, CurrentYear());
    if (status == AccessStatus::AccessGranted) {
        Colour(kCyan);
        co_await engine::Seconds(kResultPause);
        if (buttonPanel) buttonPanel->SetActive(false);
        if (tickAnimation) {
            tickAnimation->SetActive(true);
            auto& tick = tickAnimation->GetTransform();
            tick.SetLocalScale(glm::vec3(0.2f));
            tween::Scale(engine::Handle<engine::Transform>(&tick), glm::vec3(1), 0.4f).Ease(tween::OutBack);
        }
        PluginManager::Instance->PlaySound(CommonSound::RightFeedback);
        co_await engine::Seconds(kTickSeconds);
        // The gate is no longer the open popup once it starts to leave: the next back press belongs to what is under.
        SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
        if (parentalGate && CommonCanvasHandler::Instance)
            CommonCanvasHandler::Instance->SetVisibility(PanelVisibility::Hide, *parentalGate);
        utilities::ComponentExtensions::Invoke(
            *this, [this] { Granted(); }, kGrantAfterHide);
        // Waits out the slide so the keypad and empty slots come back out of sight.
        co_await engine::Seconds(kResetAfterHide);
        Reset();
    } else {
        // Denied and unreadable entries are treated alike.
        Colour(kRed);
        Shake();
        PluginManager::Instance->PlaySound(CommonSound::Error);
        co_await engine::Seconds(kResultPause);
        Reset();
    }
}

}  // namespace Quibbo::Modules::ParentalGate::Scripts
