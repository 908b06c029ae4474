#pragma once
// The splash's hand-over: after the logo has been shown, the first screen a child meets.
//
// The films come later; for now the logo shows for `logoSeconds` and the splash hands over as after them.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Quibbo {

/// Where the splash leads.
enum class AppOpenType { Home = 0, MoreApps = 1, Intro = 2 };

class SplashSceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<SplashSceneHandler>& type) {
        type.Field("logoSeconds", &SplashSceneHandler::logoSeconds)
            .Operation("EndReached2", &SplashSceneHandler::EndReached2);
    }

    static constexpr const char* kFirstLaunchKey = "FIRST_LAUNCH";

    /// The hand-over; runs once.
    void EndReached2();

    float logoSeconds = 1.5f;
    AppOpenType appOpenType = AppOpenType::Home;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowLogo();
    bool handedOver_ = false;
};

}  // namespace Quibbo
