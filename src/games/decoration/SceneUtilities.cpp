/*
 * Implements small independent scene helpers that share no state with each other. The particle
 * controller keeps one instance; the sprite switcher gathers its targets at start and writes to
 * them on request. The others scale a panel with tweens, move an object under the first touch,
 * alternate two hands, or switch buttons and highlights off.
 */
#include "games/decoration/SceneUtilities.h"

#include "SceneKit/EffectSound.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "games/decoration/PizzaToppingParts.h"
#include "platform/Log.h"

void ParticleController::Awake() {
    if (Instance) {
        // Unlike the audio manager, a duplicate here takes its whole object with it.
        engine::World::Current().Destroy(GetObject());
        return;
    }
    Instance = engine::Handle<ParticleController>(this);
}

void ParticleController::OnDestroy() {
    if (Instance.TryGet() == this) Instance.Reset();
}

void ParticleController::PlayParticle(glm::vec3 position) {
    if (!_particleSystem) {
        platform::Error("Particle system not assigned!");
        return;
    }
    // The one system is moved before it plays, so the burst starts at the new place.
    _particleSystem->GetTransform().SetPosition(position);
    _particleSystem->Play();
}

void SwitchSpriteProperties::Start() {
    // Components are collected once; an object with both a renderer and an image lands in both
    // lists, and empty entries are skipped.
    for (const auto& object : _spriteObjects) {
        if (!object) continue;
        if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) _spriteRenderers.emplace_back(renderer);
        if (auto* image = object->GetComponent<engine::Image>()) _images.emplace_back(image);
    }
}

void SwitchSpriteProperties::SwitchSpritesInAllSpriteRenderers(std::shared_ptr<const engine::Sprite> newSprite) {
    for (const auto& renderer : _spriteRenderers)
        if (renderer) renderer->sprite = newSprite;
    for (const auto& image : _images)
        if (image) image->sprite = newSprite;
}

void SwitchSpriteProperties::SwitchColorsInAllSpriteRenderers() {
    for (const auto& renderer : _spriteRenderers)
        if (renderer) renderer->color = _newColor;
    for (const auto& image : _images)
        if (image) image->color = _newColor;
}

void UIPannelTweening::OnEnable() {
    engine::Handle<engine::Transform> self(&GetTransform());
    // A shrink still running from the last hide would fight the growth for the same scale, so it
    // is killed first.
    tween::Kill(self);
    self->SetLocalScale(glm::vec3(0));
    tween::Scale(self, 1.f, kSeconds).Ease(tween::InOutQuad);
}

void UIPannelTweening::OnDisable() {
    // Tweens run on inactive objects too, so the panel is small again when it next shows.
    engine::Handle<engine::Transform> self(&GetTransform());
    tween::Kill(self);
    tween::Scale(self, 0.f, kSeconds).Ease(tween::InOutQuad);
}

void FollowMouse::Awake() { _mainCamera = engine::Handle<engine::Camera>(engine::Camera::Main()); }

void FollowMouse::LateUpdate() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty()) return;
    const glm::vec2 pointer = touches.front().position;
    // On a screen 1400 high the limit is 1400 / 1.4 = 1000: a touch at y 1001 leaves the object
    // where it was.
    if (pointer.y > engine::Screen::Height() / kPanelBand) return;
    // The main camera is looked up again whenever the handle is empty, for instance when none
    // existed at Awake.
    if (!_mainCamera) _mainCamera = engine::Handle<engine::Camera>(engine::Camera::Main());
    if (!_mainCamera) return;
    glm::vec3 world = _mainCamera->ScreenToWorld(pointer);
    // Depth is set relative to the camera: a camera at z -10 puts the object at z 0.
    world.z = _mainCamera->GetTransform().Position().z + kDepth;
    GetTransform().SetPosition(world);
}

void HandTutoUI::Start() {
    if (hands.size() < 2 || !hands[0] || !hands[1]) {
        platform::Error("HandTutoUI on {}: needs two hands", GetObject().Path());
        return;
    }
    StartRoutine(Blink());
}

engine::Routine HandTutoUI::Blink() {
    for (;;) {
        // With `shown` 0, hand 0 is on and hand 1 off; the next half second swaps them. Entries
        // past the second are ignored.
        for (size_t shown = 0; shown < 2; ++shown) {
            // Start checked both hands, but one may vanish during a wait, so each is tested again
            // on every turn.
            if (hands[shown]) hands[shown]->SetActive(true);
            if (hands[1 - shown]) hands[1 - shown]->SetActive(false);
            co_await engine::Seconds(kBlinkSeconds);
        }
    }
}

void GetAllButtonsInChildren::Start() {
    // The click listener tests this handle, so a button that outlives the component does nothing
    // here.
    engine::Handle<GetAllButtonsInChildren> self(this);
    for (auto* button : GetObject().GetComponentsInChildren<engine::Button>(true))
        button->onClick.AddListener([self] {
            if (!self) return;
            if (self->gameComplete) self->gameComplete->SetActive(true);
            SceneKit::PlayEffectSound(self->tapSound);
        });
}

void SetAllButtonOff::DisableAllButtons() {
    for (auto* button : GetObject().GetComponentsInChildren<engine::Button>()) button->SetEnabled(false);
}

void SetAllButtonOff::PannelHighlighterOff() { PizzaDecoration::SetAllActive(blueHighlighter, false); }
void SetAllButtonOff::MainPannelHighlighterOff() { PizzaDecoration::SetAllActive(_highlighter, false); }
void HomeDesignButtonHandler::UIiconObjectsDisable() { PizzaDecoration::SetAllActive(iconObjects, false); }
