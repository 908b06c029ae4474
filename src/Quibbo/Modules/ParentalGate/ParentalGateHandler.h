#pragma once
// The grown-ups' gate: a year of birth on a ten-digit keypad; the action behind it runs only for an adult's year.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quibbo::Modules::ParentalGate::Scripts {

/// The spoken prompt in one language.
struct PromptClip {
    static void Describe(engine::Type<PromptClip>& type) {
        type.Field("language", &PromptClip::language).Field("clip", &PromptClip::clip);
    }
    std::string language;
    std::shared_ptr<const engine::AudioClip> clip;
};

class ParentalGateHandler : public engine::Component {
public:
    using Action = std::function<void()>;
    enum class AccessStatus { AccessGranted = 0, AccessDenied = 1, AccessUnknown = 2 };

    static void Describe(engine::Type<ParentalGateHandler>& type) {
        type.Field("parentalGate", &ParentalGateHandler::parentalGate)
            .Field("inputTexts", &ParentalGateHandler::inputTexts)
            .Field("inputButtons", &ParentalGateHandler::inputButtons)
            .Field("closeButton", &ParentalGateHandler::closeButton)
            .Field("backSpaceButton", &ParentalGateHandler::backSpaceButton)
            .Field("buttonPanel", &ParentalGateHandler::buttonPanel)
            .Field("tickAnimation", &ParentalGateHandler::tickAnimation)
            .Field("parentalGateAudio", &ParentalGateHandler::parentalGateAudio)
            .Field("prompts", &ParentalGateHandler::prompts)
            .Operation("HideParentalGate", &ParentalGateHandler::HideParentalGate);
    }

    /// The admitted ages in whole years, both ends included.
    static constexpr int MinAge = 18;
    static constexpr int MaxAge = 100;
    static constexpr const char* kEmptySlot = "-";

    void ShowParentalGate(Action onAccessGranted);
    void HideParentalGate();
    /// The status for a typed year against the device's current year.
    static AccessStatus Judge(const std::string& typed, int currentYear);
    static int CurrentYear();

    engine::Handle<engine::Object> parentalGate;
    std::vector<engine::Handle<engine::Text>> inputTexts;
    std::vector<engine::Handle<engine::Button>> inputButtons;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> backSpaceButton;
    engine::Handle<engine::Object> buttonPanel;
    engine::Handle<engine::Object> tickAnimation;
    /// The prompt when none of `prompts` speaks the current language.
    std::shared_ptr<const engine::AudioClip> parentalGateAudio;
    std::vector<PromptClip> prompts;

protected:
    void Start() override;

private:
    void Reset();
    void EnterDigit(int digit);
    void Backspace();
    void RestoreMusic();
    void Granted();
    void Shake();
    std::shared_ptr<const engine::AudioClip> Prompt() const;
    void Colour(const glm::vec4& colour);
    engine::Routine Validate(std::string typed);

    Action onAccessGranted_;
};

}  // namespace Quibbo::Modules::ParentalGate::Scripts

GILVO_ENUM_NAMES(Quibbo::Modules::ParentalGate::Scripts::ParentalGateHandler::AccessStatus, "AccessGranted",
                 "AccessDenied", "AccessUnknown")
