#pragma once
// Things along the two-lane road: one is picked up, another is hit, the first time the vehicle touches it.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameUtils {
class SpriteRendererGroup;
}

namespace BexaBase::GameTemplates::Driving {

class DTLManager;

/// Once touched by the vehicle's collider it plays its pick-up or hit sound and particles (a hit blinks the vehicle
/// red), hides its graphics and raises the manager's matching event, never again.
class InteractableObject : public engine::Component {
public:
    static void Describe(engine::Type<InteractableObject>& type);

    static constexpr float kBlinkSeconds = 0.1f;

    void Init(DTLManager* manager, engine::physics2d::BoxCollider2D* interactionCollider,
              GameUtils::SpriteRendererGroup* spriteRendererGroup, bool isPickable);
    bool Processed() const { return _processed; }
    bool IsPickable() const { return _isPickable; }

    engine::Handle<engine::physics2d::BoxCollider2D> _selfInteractionCol;
    engine::Handle<engine::Object> _graphics;
    std::shared_ptr<const engine::AudioClip> _pickUpSound, _hitSound;
    engine::Handle<engine::ParticleSystem> _pickUpParticle, _hitParticle;

protected:
    void Update() override;

private:
    void Process();
    engine::Routine Blink();

    engine::Handle<DTLManager> _manager;
    engine::Handle<engine::physics2d::BoxCollider2D> _vehicleInteractionCol;
    engine::Handle<GameUtils::SpriteRendererGroup> _spriteRendererGroup;
    bool _isPickable = true;
    bool _processed = false;
};

/// Lays `_count` objects along the road before the first frame, `_deltaX` apart from `_startX`, each in the upper or
/// the lower lane by chance, taking the templates in turn.
class InteractableObjectHandler : public engine::Component {
public:
    static void Describe(engine::Type<InteractableObjectHandler>& type);

    std::vector<engine::Handle<engine::Object>> _interactableObjectTemplates;
    float _startX = 10, _deltaX = 8, _minY = -2, _maxY = 2;
    int _count = 0;
    bool _isPickable = true;
    engine::Handle<DTLManager> _manager;
    engine::Handle<engine::Transform> _vehicleInteractable;
    engine::Handle<GameUtils::SpriteRendererGroup> _vehicleSpriteRendererGroup;

protected:
    void Start() override;
};

}  // namespace BexaBase::GameTemplates::Driving
