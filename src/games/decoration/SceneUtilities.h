#pragma once
// Small utilities the cooking scenes share: a sparkle played where something happened, a sprite or colour swapped on
// a group at once, a panel that pops in and out, an object that follows the finger, a blinking two-hand hint, and
// the button panels' switches.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

/// Plays the scene's one particle system at a given place.
class ParticleController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleController>& type) {
        type.Field("_particleSystem", &ParticleController::_particleSystem)
            .Operation("PlayParticle", &ParticleController::PlayParticle);
    }

    /// The first controller; a later one removes its whole object.
    static inline engine::Handle<ParticleController> Instance;

    void PlayParticle(glm::vec3 position);

    engine::Handle<engine::ParticleSystem> _particleSystem;

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// Gives a group of sprites and images one new picture or colour.
class SwitchSpriteProperties : public engine::Component {
public:
    static void Describe(engine::Type<SwitchSpriteProperties>& type) {
        type.Field("_spriteObjects", &SwitchSpriteProperties::_spriteObjects)
            .Field("_newColor", &SwitchSpriteProperties::_newColor)
            .Operation("SwitchSpritesInAllSpriteRenderers", &SwitchSpriteProperties::SwitchSpritesInAllSpriteRenderers)
            .Operation("SwitchColorsInAllSpriteRenderers", &SwitchSpriteProperties::SwitchColorsInAllSpriteRenderers);
    }

    void SwitchSpritesInAllSpriteRenderers(std::shared_ptr<const engine::Sprite> newSprite);
    void SwitchColorsInAllSpriteRenderers();

    std::vector<engine::Handle<engine::Object>> _spriteObjects;
    glm::vec4 _newColor{1};
    std::vector<engine::Handle<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Handle<engine::Image>> _images;

protected:
    void Start() override;
};

/// Pops its object in from nothing when shown and shrinks it away when hidden.
class UIPannelTweening : public engine::Component {
public:
    static constexpr float kSeconds = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Follows the finger, except over the panels along the top of the screen.
class FollowMouse : public engine::Component {
public:
    /// Above the screen height divided by this, the finger is over the panels.
    static constexpr float kPanelBand = 1.4f;
    static constexpr float kDepth = 10;

    engine::Handle<engine::Camera> _mainCamera;

protected:
    void Awake() override;
    void LateUpdate() override;
};

/// Blinks between two hand pictures, a finger up and a finger down, for as long as it is shown.
class HandTutoUI : public engine::Component {
public:
    static void Describe(engine::Type<HandTutoUI>& type) { type.Field("hands", &HandTutoUI::hands); }

    static constexpr float kBlinkSeconds = 0.5f;

    std::vector<engine::Handle<engine::Object>> hands;

protected:
    void Start() override;

private:
    engine::Routine Blink();
};

/// Any button below it brings the finishing object out, with a tap.
class GetAllButtonsInChildren : public engine::Component {
public:
    static void Describe(engine::Type<GetAllButtonsInChildren>& type) {
        type.Field("gameComplete", &GetAllButtonsInChildren::gameComplete)
            .Field("tapSound", &GetAllButtonsInChildren::tapSound);
    }

    engine::Handle<engine::Object> gameComplete;
    std::shared_ptr<const engine::AudioClip> tapSound;

protected:
    void Start() override;
};

/// Switches a panel's buttons and highlights off.
class SetAllButtonOff : public engine::Component {
public:
    static void Describe(engine::Type<SetAllButtonOff>& type) {
        type.Field("blueHighlighter", &SetAllButtonOff::blueHighlighter)
            .Field("_highlighter", &SetAllButtonOff::_highlighter)
            .Operation("DisableAllButtons", &SetAllButtonOff::DisableAllButtons)
            .Operation("PannelHighlighterOff", &SetAllButtonOff::PannelHighlighterOff)
            .Operation("MainPannelHighlighterOff", &SetAllButtonOff::MainPannelHighlighterOff);
    }

    void DisableAllButtons();
    void PannelHighlighterOff();
    void MainPannelHighlighterOff();

    std::vector<engine::Handle<engine::Object>> blueHighlighter, _highlighter;
};

/// Hides the panels' icons.
class HomeDesignButtonHandler : public engine::Component {
public:
    static void Describe(engine::Type<HomeDesignButtonHandler>& type) {
        type.Field("iconObjects", &HomeDesignButtonHandler::iconObjects)
            .Operation("UIiconObjectsDisable", &HomeDesignButtonHandler::UIiconObjectsDisable);
    }

    void UIiconObjectsDisable();

    std::vector<engine::Handle<engine::Object>> iconObjects;
};
