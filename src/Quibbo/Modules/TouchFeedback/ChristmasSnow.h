#pragma once
// The seasonal snow switch: a button flips snow on or off, the choice is kept, and snow objects follow it.

#include <memory>
#include <string_view>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quibbo::Modules::ChristmasSnowHandler {

class ChristmasSnowHandler : public engine::Component {
public:
    static void Describe(engine::Type<ChristmasSnowHandler>& type) {
        type.Field("onSnowEnabled", &ChristmasSnowHandler::onSnowEnabled)
            .Field("onSnowDisabled", &ChristmasSnowHandler::onSnowDisabled)
            .Field("snowEnabledSprite", &ChristmasSnowHandler::snowEnabledSprite)
            .Field("snowDisabledSprite", &ChristmasSnowHandler::snowDisabledSprite)
            .Field("snowButton", &ChristmasSnowHandler::snowButton)
            .Operation("ToggleSnow", &ChristmasSnowHandler::ToggleSnow)
            .Operation("EnableSnow", &ChristmasSnowHandler::EnableSnow)
            .Operation("DisableSnow", &ChristmasSnowHandler::DisableSnow);
    }

    static constexpr std::string_view SnowPrefsKey = "SnowEnabled";
    /// Each half of the button's flip.
    static constexpr float kFlipHalf = 0.2f;

    /// The stored choice; off on a fresh install.
    static bool SnowOn();

    void ToggleSnow();
    void EnableSnow();
    void DisableSnow();

    engine::EventList<> onSnowEnabled;
    engine::EventList<> onSnowDisabled;
    std::shared_ptr<const engine::Sprite> snowEnabledSprite;
    std::shared_ptr<const engine::Sprite> snowDisabledSprite;
    engine::Handle<engine::Button> snowButton;

protected:
    void Awake() override;
    void Start() override;

private:
    void Flip(std::shared_ptr<const engine::Sprite> to);
    engine::Handle<engine::Image> buttonImage_;
};

/// Snow that shows while the switch is on, and follows it when it flips in the same scene.
class ChristmasSnowObject : public engine::Component {
public:
    static void Describe(engine::Type<ChristmasSnowObject>&) {}

protected:
    void Start() override;
};

}  // namespace Quibbo::Modules::ChristmasSnowHandler
