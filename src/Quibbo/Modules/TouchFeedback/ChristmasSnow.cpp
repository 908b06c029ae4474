/*
 * Keeps the snow choice in the platform settings and spreads it through two events. ToggleSnow
 * reads the stored value, starts the button's flip and stores the opposite; the snow objects
 * listen to the events and switch themselves on or off. The choice changes at once, without
 * waiting for the flip to end.
 */
#include "Quibbo/Modules/TouchFeedback/ChristmasSnow.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "platform/Settings.h"

namespace Quibbo::Modules::ChristmasSnowHandler {

bool ChristmasSnowHandler::SnowOn() { return platform::Settings::Instance().GetInt(SnowPrefsKey, 0) != 0; }

void ChristmasSnowHandler::Awake() {
    if (!snowButton) return;
    // The icon on the button flips, not its round base; a plain image button flips itself.
    engine::Image* face = snowButton->GetObject().GetComponent<engine::Image>();
    for (auto* image : snowButton->GetObject().GetComponentsInChildren<engine::Image>(true))
        if (&image->GetObject() != &snowButton->GetObject()) {
            // The first image on another object wins; with none, the button's own image stays
            // chosen.
            face = image;
            break;
        }
    buttonImage_ = engine::Handle<engine::Image>(face);
    snowButton->onClick.AddListener([this] { ToggleSnow(); });
}

void ChristmasSnowHandler::Start() {
    // Raises the event for the stored choice once, so listeners already added start in the right
    // state.
    const bool on = SnowOn();
    if (buttonImage_) buttonImage_->sprite = on ? snowEnabledSprite : snowDisabledSprite;
    (on ? onSnowEnabled : onSnowDisabled).Raise();
}

void ChristmasSnowHandler::ToggleSnow() {
    if (SnowOn()) {
        Flip(snowDisabledSprite);
        DisableSnow();
    } else {
        Flip(snowEnabledSprite);
        EnableSnow();
    }
}

void ChristmasSnowHandler::Flip(std::shared_ptr<const engine::Sprite> to) {
    if (!buttonImage_) return;
    // Captured as a handle because the image may be destroyed during the flip.
    engine::Handle<engine::Image> image = buttonImage_;
    engine::Transform& face = image->GetTransform();
    // At 90 degrees the image is edge-on, so the sprite changes unseen; the turn back makes it 0.4
    // seconds in all.
    tween::LocalRotate(face, {0, 90, 0}, kFlipHalf).Ease(tween::Linear).OnComplete([image, to] {
        if (!image) return;
        image->sprite = to;
        tween::LocalRotate(image->GetTransform(), {0, 0, 0}, kFlipHalf).Ease(tween::Linear);
    });
}

void ChristmasSnowHandler::EnableSnow() {
    platform::Settings::Instance().SetInt(SnowPrefsKey, 1);
    platform::Settings::Instance().Save();
    onSnowEnabled.Raise();
}

void ChristmasSnowHandler::DisableSnow() {
    platform::Settings::Instance().SetInt(SnowPrefsKey, 0);
    platform::Settings::Instance().Save();
    onSnowDisabled.Raise();
}

void ChristmasSnowObject::Start() {
    if (auto* handler = FindComponent<ChristmasSnowHandler>()) {
        // The listeners hold a handle, not this component, so an event raised after the object has
        // gone does nothing.
        engine::Handle<engine::Object> self(&GetObject());
        handler->onSnowEnabled.AddListener([self] {
            if (self) self->SetActive(true);
        });
        handler->onSnowDisabled.AddListener([self] {
            if (self) self->SetActive(false);
        });
    }
    // Sets the first state directly, as the handler may have raised its event before these
    // listeners were added.
    GetObject().SetActive(ChristmasSnowHandler::SnowOn());
}

}  // namespace Quibbo::Modules::ChristmasSnowHandler
