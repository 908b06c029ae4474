/*
 * Animates a five-star dialog and keeps the chosen star as a zero-based index in starValue. Each
 * time the dialog is enabled, the stars are cleared and Sweep plays with the star buttons locked,
 * then unlocks them. A tap goes to UserRatingSelected, which only records and shows the choice;
 * OnRateClicked acts on it later. Closing and feedback are passed on to the RateUsDialogHandler
 * found among the parents.
 */
#include "Quibbo/Modules/RateUs/TazzleRateUsHandler.h"

#include <algorithm>

#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "Quibbo/Modules/RateUs/NativeRateUsHandler.h"
#include "Quibbo/Modules/RateUs/RateUsDialogHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Quibbo::Modules::RateUs::Scripts {
namespace {

constexpr float kOpenPause = 0.6f;
constexpr float kStarStep = 0.1f;
constexpr float kTurnPause = 0.05f;
// Both delays count from the end of kOpenPause. The button grows from 2.0 to 2.7 seconds and turns
// from 2.1 to 2.6, so the turn falls inside the growth.
constexpr float kCloseGrowDelay = 2.0f, kCloseGrowSeconds = 0.7f;
constexpr float kCloseTurnDelay = 2.1f, kCloseTurnSeconds = 0.5f;
constexpr glm::vec3 kCloseTilt{0, 0, 30};
constexpr float kLowPitch = 0.5f, kPitchSpan = 0.5f, kStarCount = 5;

}  // namespace

void TazzleRateUsHandler::Awake() {
    // The resting angle must be read before Sweep first tilts the button; read later, the tilt
    // could be taken for the rest position.
    if (closeButton) closeRest_ = closeButton->GetObject().GetTransform().LocalEuler();
    if (closeButton)
        closeButton->onClick.AddListener([this] {
            if (auto* handler = Handler()) handler->OnClick_CloseButton();
        });
    if (feedbackButton)
        feedbackButton->onClick.AddListener([this] {
            if (auto* handler = Handler()) handler->OnClick_GiveFeedback();
        });
    if (rateUsButton) rateUsButton->onClick.AddListener([this] { OnRateClicked(); });
    // Passes the zero-based index, unlike RateUsDialogHandler, whose ratings start at 1.
    for (size_t i = 0; i < starButtons.size(); ++i)
        if (starButtons[i]) starButtons[i]->onClick.AddListener([this, i] { UserRatingSelected(int(i)); });
}

RateUsDialogHandler* TazzleRateUsHandler::Handler() {
    // The dialog sits under the root object that carries the handler; it is found once the dialog is in place.
    if (!rateUsDialogHandler)
        rateUsDialogHandler =
            engine::Handle<RateUsDialogHandler>(GetObject().GetComponentInParent<RateUsDialogHandler>());
    return rateUsDialogHandler.TryGet();
}

void TazzleRateUsHandler::OnEnable() {
    // A rating belongs to one showing of the dialog: a reopened dialog has no star chosen.
    starValue = kNoStar;
    for (size_t i = 0; i < stars.size(); ++i) Light(i, false);
    StartRoutine(Sweep());
}

void TazzleRateUsHandler::OnDisable() {
    for (size_t i = 0; i < stars.size(); ++i) Light(i, false);
}

// Compares the colour exactly, which works because Light writes the same kLit constant. An index
// out of range or an empty handle counts as unlit.
bool TazzleRateUsHandler::IsLit(int index) const {
    return index >= 0 && size_t(index) < stars.size() && stars[size_t(index)] && stars[size_t(index)]->color == kLit;
}

void TazzleRateUsHandler::Light(size_t index, bool lit) {
    if (index < stars.size() && stars[index]) stars[index]->color = lit ? kLit : kUnlit;
}

void TazzleRateUsHandler::SetStarsInteractable(bool value) {
    for (auto& button : starButtons)
        if (button) button->SetInteractable(value);
}

// With five stars the buttons stay locked for about 0.6 + 5 × 0.1 + 0.05 + 5 × 0.1 = 1.65 seconds,
// so a tap can't mix with the sweep's own lighting.
engine::Routine TazzleRateUsHandler::Sweep() {
    SetStarsInteractable(false);
    co_await engine::Seconds(kOpenPause);
    if (closeButton) {
        engine::Handle<engine::Transform> close(&closeButton->GetObject().GetTransform());
        // Scale and tilt are set at once, while the tweens wait out their delays, so the button
        // stays hidden until it grows.
        close->SetLocalScale(glm::vec3(0));
        tween::Scale(close, glm::vec3(1), kCloseGrowSeconds).Delay(kCloseGrowDelay).Ease(tween::OutBack);
        close->SetLocalEuler(closeRest_ + kCloseTilt);
        tween::LocalRotate(close, closeRest_, kCloseTurnSeconds).Delay(kCloseTurnDelay).Ease(tween::OutCubic);
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        Light(i, true);
        co_await engine::Seconds(kStarStep);
    }
    co_await engine::Seconds(kTurnPause);
    // The decrement sits in the condition because size_t can't go below zero: with five stars the
    // body sees 4 down to 0, and an empty list is skipped.
    for (size_t i = stars.size(); i-- > 0;) {
        Light(i, false);
        co_await engine::Seconds(kStarStep);
    }
    SetStarsInteractable(true);
}

void TazzleRateUsHandler::UserRatingSelected(int index) {
    for (size_t i = 0; i < stars.size(); ++i) {
        // Runs over all stars, so a lower second choice also puts out the ones above it: index 1
        // after index 3 leaves two lit.
        Light(i, int(i) <= index);
        if (int(i) == index && stars[i])
            tween::PunchScale(engine::Handle<engine::Transform>(&stars[i]->GetObject().GetTransform()), glm::vec3(0.3f),
                              0.35f, 6, 1);
    }
    starValue = index;
    if (PlayerPrefsHandler::GetStatus(PlayerPrefsHandler::PrefsAttribute::SoundsStatus) && audioSource &&
        audioSource->clip) {
        // A higher star sounds higher: index 0 gives pitch 0.5, index 2 gives 0.7 and index 4
        // gives 0.9.
        audioSource->pitch = kLowPitch + kPitchSpan * std::clamp(float(starValue) / kStarCount, 0.0f, 1.0f);
        audioSource->PlayOneShot(audioSource->clip);
    }
}

void TazzleRateUsHandler::OnRateClicked() {
    // Index 3, the fourth star, passes and starts the review; index 2 just closes the dialog. The
    // review routine runs on PluginManager, not on this dialog, which is about to be hidden.
    if (starValue > kHighFrom) {
        NativeRateUsHandler::ShowNativeRateUs();
        RateUsDialogHandler::SetRated();
    }
    if (auto* handler = Handler()) handler->CloseRateUsDialog();
}

}  // namespace Quibbo::Modules::RateUs::Scripts
