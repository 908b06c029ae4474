#pragma once
// A button on a world sprite or a UI image: sinks under the finger, springs back, clicks, and raises onClick when
// released over it without dragging.

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {

class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type) {
        type.Field("interactable", &Button::interactable)
            .Field("onClick", &Button::onClick)
            .Field("clickSound", &Button::clickSound)
            .Field("pressedScale", &Button::pressedScale)
            .Operation("SetInteractable", &Button::SetInteractable);
    }

    void SetInteractable(bool value) { interactable = value; }
    /// Its own flag, and every fade group above it lets it be used.
    bool IsInteractable() const;
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerClick(PointerEvent& e) override;

    bool interactable = true;
    EventList<> onClick;
    std::shared_ptr<const AudioClip> clickSound;
    float pressedScale = 0.9f;

    /// Where every button's click sound plays; the app sets one on its persistent root.
    static void SetSoundPlayer(std::function<void(const std::shared_ptr<const AudioClip>&)> player);

protected:
    void Awake() override;

private:
    glm::vec3 restScale_{1};
    bool pressed_ = false;
};

}  // namespace engine
