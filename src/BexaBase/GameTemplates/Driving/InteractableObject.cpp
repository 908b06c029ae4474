/*
 * Places objects along the road and lets each react once to the vehicle. The handler's Start
 * copies the templates and passes the manager, the vehicle's collider and its sprite group to
 * Init. From then on each object checks for that collider in Update, and the first touch runs
 * Process, which gives the feedback and tells the manager. `_processed` ends the checks for good.
 */
#include "BexaBase/GameTemplates/Driving/InteractableObject.h"

#include <algorithm>

#include "BexaBase/GameTemplates/Driving/DTLManager.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Driving {

using Quibbo::Modules::AudioHandler::AudioHandler;

void InteractableObject::Describe(engine::Type<InteractableObject>& type) {
    type.Field("_selfInteractionCol", &InteractableObject::_selfInteractionCol)
        .Field("_graphics", &InteractableObject::_graphics)
        .Field("_pickUpSound", &InteractableObject::_pickUpSound)
        .Field("_hitSound", &InteractableObject::_hitSound)
        .Field("_pickUpParticle", &InteractableObject::_pickUpParticle)
        .Field("_hitParticle", &InteractableObject::_hitParticle);
}

// Until this has supplied a vehicle collider, Update returns early and the object cannot be
// touched. `isPickable` settles which sound, particles and event Process uses.
void InteractableObject::Init(DTLManager* manager, engine::physics2d::BoxCollider2D* interactionCollider,
                              GameUtils::SpriteRendererGroup* spriteRendererGroup, bool isPickable) {
    _manager = engine::Handle<DTLManager>(manager);
    _vehicleInteractionCol = engine::Handle<engine::physics2d::BoxCollider2D>(interactionCollider);
    _spriteRendererGroup = engine::Handle<GameUtils::SpriteRendererGroup>(spriteRendererGroup);
    _isPickable = isPickable;
}

void InteractableObject::Update() {
    if (_processed || !_selfInteractionCol || !_vehicleInteractionCol) return;
    const auto touching = engine::physics2d::Physics2D::OverlapCollider(*_selfInteractionCol);
    // Only the vehicle's own collider counts; overlaps with the road or other objects are passed
    // over.
    if (std::find(touching.begin(), touching.end(), _vehicleInteractionCol.TryGet()) != touching.end()) Process();
}

void InteractableObject::Process() {
    // Set first, so the object cannot be handled a second time whatever the listeners below do.
    _processed = true;
    auto play = [](const std::shared_ptr<const engine::AudioClip>& clip) {
        // Stays silent when there is no clip or no audio handler, and the rest of the reaction
        // still runs.
        if (clip && AudioHandler::Instance()) AudioHandler::Instance()->PlaySound(clip);
    };
    if (_isPickable) {
        play(_pickUpSound);
        if (_pickUpParticle) _pickUpParticle->Play();
    } else {
        play(_hitSound);
        if (_hitParticle) _hitParticle->Play();
        // The blink belongs to the vehicle, so it runs on even after this object goes.
        if (_spriteRendererGroup) StartRoutine(Blink());
    }
    if (_graphics) _graphics->SetActive(false);
    // Raised last, when the graphics are already hidden and the sound has been asked for.
    if (_manager) (_isPickable ? _manager->OnPickObject : _manager->OnHitObject).Raise();
}

engine::Routine InteractableObject::Blink() {
    const glm::vec4 red{1, 0, 0, 1}, white{1, 1, 1, 1};
    // Two flashes of 0.1 seconds, ending on white so the vehicle is not left red. White is set
    // outright; an earlier tint is not restored.
    for (const glm::vec4& colour : {red, white, red, white}) {
        // Checked before each colour, since the vehicle may go during the wait.
        if (!_spriteRendererGroup) co_return;
        _spriteRendererGroup->SetColor(colour);
        co_await engine::Seconds(kBlinkSeconds);
    }
}

void InteractableObjectHandler::Describe(engine::Type<InteractableObjectHandler>& type) {
    type.Field("_interactableObjectTemplates", &InteractableObjectHandler::_interactableObjectTemplates)
        .Field("_startX", &InteractableObjectHandler::_startX)
        .Field("_deltaX", &InteractableObjectHandler::_deltaX)
        .Field("_minY", &InteractableObjectHandler::_minY)
        .Field("_maxY", &InteractableObjectHandler::_maxY)
        .Field("_count", &InteractableObjectHandler::_count)
        .Field("_isPickable", &InteractableObjectHandler::_isPickable)
        .Field("_manager", &InteractableObjectHandler::_manager)
        .Field("_vehicleInteractable", &InteractableObjectHandler::_vehicleInteractable)
        .Field("_vehicleSpriteRendererGroup", &InteractableObjectHandler::_vehicleSpriteRendererGroup);
}

void InteractableObjectHandler::Start() {
    const size_t n = _interactableObjectTemplates.size();
    // Also guards the remainder below, which would divide by zero with no templates.
    if (n == 0) return;
    // Looked up once and shared by the copies. If the vehicle or its box collider is missing this
    // is null, and the objects are laid out but never react.
    auto* vehicleCol = _vehicleInteractable
                           ? _vehicleInteractable->GetObject().GetComponent<engine::physics2d::BoxCollider2D>()
                           : nullptr;
    auto& random = engine::Random::Instance();
    for (int i = 0; i < _count; ++i) {
        // With three templates, object 4 takes template 1. An empty entry is skipped but its place
        // is not closed up, so a gap stays in the row.
        const auto& original = _interactableObjectTemplates[size_t(i) % n];
        if (!original) continue;
        engine::Object& copy = Instantiate(*original, &GetTransform());
        // An even chance for either lane, drawn afresh for each object, so several in a row may
        // share one.
        const float y = random.Range(0.f, 1.f) < 0.5f ? _maxY : _minY;
        // The place comes from the index, not from the object before: start 10 and spacing 8 put
        // object 2 at x = 26.
        copy.GetTransform().SetPosition({_startX + _deltaX * float(i), y, 0});
        // A template without the component is still placed, as plain scenery that nothing reacts
        // to.
        if (auto* object = copy.GetComponent<InteractableObject>())
            object->Init(_manager.TryGet(), vehicleCol, _vehicleSpriteRendererGroup.TryGet(), _isPickable);
    }
}

}  // namespace BexaBase::GameTemplates::Driving
