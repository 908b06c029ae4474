#pragma once
// The scratch game: foods lie hidden under a cover the finger rubs away, then are tapped away, set after set.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "BexaBase/GameUtils/StrokeSound.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/paint/ScratchCover.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace MiniGames {

class ScratchSceneObject;

/// The sparkles that follow the finger, each closing `_trailSpeed` of its distance to the finger every frame.
struct TrailEffect {
    static void Describe(engine::Type<TrailEffect>& type) {
        type.Field("_trailSpeed", &TrailEffect::_trailSpeed).Field("ParticleSystems", &TrailEffect::ParticleSystems);
    }
    float _trailSpeed = 0.5f;
    std::vector<engine::Handle<engine::ParticleSystem>> ParticleSystems;
};

/// On the cover's object, which takes the first press and then lets presses through to the foods beneath. Each
/// frame while the trail is on it hands the first touch to the foods on screen (`OnTouch`) and moves the trail after
/// it; its finger also rubs the cover, which is the engine's scratch cover and carries its own brush. The first
/// `Counter` on its object counts the foods revealed, the second those tapped away; both aim at the first set's size,
/// so every set must be as big, and their target events (bound in content) move the game on. Sets of places, food
/// templates, pictures, tints and decorations are taken in turn and wrap round; tints and decorations share one turn.
class ScratchingGameManager : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Type<ScratchingGameManager>& type);

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kMissingReference = "Missing a component reference";

    /// Lays out the next set of foods, one in each place of the next set of places.
    void LoadFruitsScratchingTemplate();
    /// A fresh cover for the next set, in the next picture, with the next tint and (a moment later) decoration.
    void ResetPainterTools();
    void ReinitializeEnviroment() { ResetPainterTools(); }
    void ChangeBG();
    void BgObejctsActive();
    void BgObejctsInActive();

    /// Puts the tap hint on a food's place and plays its next step.
    engine::Handle<BexaBase::GameUtils::HandTutorialHandler> AddHandTutorial(glm::vec3 position);
    void RemoveFromList(ScratchSceneObject& food);
    void IncrementOnReveal();
    void IncrementOnTap();

    bool IsHandTutorialRequired() const { return _isHandTapTutorialRequired; }
    bool IsTouchTrailOn() const { return _touchTrail; }
    void SetIsTouchTrailOn(bool on);
    int FoodRevealedCount() const;
    int TotalFoodCount() const;
    const std::vector<engine::Handle<ScratchSceneObject>>& ActiveInstances() const { return _activeInstances; }

    void OnPointerDown(engine::PointerEvent& e) override;

    engine::Handle<engine::paint::ScratchCover> _bgPaintManager;
    TrailEffect _trailEffect;
    float _handRevealTimer = 5;
    engine::Handle<engine::Object> _handRevealAnimation;
    engine::Handle<BexaBase::GameUtils::HandTutorialHandler> _handTapPointer;
    engine::Handle<engine::SpriteRenderer> _currentBGSprite;
    engine::Handle<engine::SpriteRenderer> _currentFGSprite;
    engine::Handle<engine::SpriteRenderer> _adOverlaySprite;
    std::vector<engine::Handle<engine::Object>> _scratchSceneObjectList;
    std::vector<engine::Handle<engine::Transform>> _spawnPoints;
    std::vector<std::shared_ptr<const engine::Sprite>> _bgSprites, _fgSprites;
    std::vector<glm::vec4> _adOverlayColors;
    std::vector<engine::Handle<engine::Object>> bgobjects;
    /// What the finger sounds like as it rubs; none: the app's common stroke sound.
    BexaBase::StrokeSound::Clip _rubSound;
    /// The first touch, every frame while the trail is on.
    engine::EventList<engine::Touch> OnTouch;

protected:
    void Start() override;
    void Update() override;

private:
    /// The counters and the cover's renderers, once they are there: the set may be laid out before the start.
    void TakeComponents();
    void MoveTrail(glm::vec2 point);
    void PlayTrail(bool play);
    engine::Routine DecorateLater();

    engine::Handle<BexaBase::GameUtils::SpriteRendererGroup> _scratchingFrontOverlay;
    std::vector<engine::Handle<ScratchSceneObject>> _activeInstances;
    engine::Handle<BexaBase::GameUtils::Counter> _foodRevealedCounter;
    engine::Handle<BexaBase::GameUtils::Counter> _foodTappedCounter;
    bool _isHandTapTutorialRequired = true;
    int _scratchingSceneObjectCounter = 0;
    int _spawnPtCounter = 0;
    int _adOverlayColorCounter = 0;
    int _fgCounter = 0, _bgCounter = 0;
    bool _touchTrail = true;
    engine::Handle<engine::Camera> camera;
    float _timer = 0;
    BexaBase::StrokeSound rub_;
};

}  // namespace MiniGames
