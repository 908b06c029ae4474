#pragma once
// The animated five-star dialog: the stars sweep on and off when it opens, a tap lights up to that star with a
// rising chime, and the rate button sends a high rating to the platform's review.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class RateUsDialogHandler;

namespace Quibbo::Modules::RateUs::Scripts {

class TazzleRateUsHandler : public engine::Component {
public:
    static void Describe(engine::Type<TazzleRateUsHandler>& type) {
        type.Field("rateUsDialogHandler", &TazzleRateUsHandler::rateUsDialogHandler)
            .Field("starButtons", &TazzleRateUsHandler::starButtons)
            .Field("stars", &TazzleRateUsHandler::stars)
            .Field("audioSource", &TazzleRateUsHandler::audioSource)
            .Field("rateUsButton", &TazzleRateUsHandler::rateUsButton)
            .Field("feedbackButton", &TazzleRateUsHandler::feedbackButton)
            .Field("closeButton", &TazzleRateUsHandler::closeButton);
    }

    static constexpr int kNoStar = 0;
    /// Star indices above this one (the fourth and fifth) count as a high rating.
    static constexpr int kHighFrom = 2;
    static constexpr glm::vec4 kLit{1, 1, 1, 1};
    static constexpr glm::vec4 kUnlit{0.55f, 0.5f, 0.5f, 0.45f};

    void UserRatingSelected(int stars);
    void OnRateClicked();
    bool IsLit(int index) const;

    engine::Handle<RateUsDialogHandler> rateUsDialogHandler;
    std::vector<engine::Handle<engine::Button>> starButtons;
    std::vector<engine::Handle<engine::Image>> stars;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::Button> rateUsButton;
    engine::Handle<engine::Button> feedbackButton;
    engine::Handle<engine::Button> closeButton;
    int starValue = kNoStar;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RateUsDialogHandler* Handler();
    void Light(size_t index, bool lit);
    void SetStarsInteractable(bool value);
    engine::Routine Sweep();
    glm::vec3 closeRest_{0};
};

}  // namespace Quibbo::Modules::RateUs::Scripts
