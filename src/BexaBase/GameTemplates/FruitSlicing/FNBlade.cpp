/*
 * Turns the first finger into a blade that other objects can be cut by. Update reads the finger,
 * carries on a running cut, and only then starts or stops one. FNFruit reads `IsCutting` and
 * `bladeCollider` to tell whether a touch is a cut.
 */
#include "BexaBase/GameTemplates/FruitSlicing/FNBlade.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::FruitSlicing {

void FNBlade::Describe(engine::Type<FNBlade>& type) {
    type.Field("bladeTrailTemplate", &FNBlade::bladeTrailTemplate)
        .Field("onFruitSliced", &FNBlade::onFruitSliced)
        .Operation("StartCutting", &FNBlade::StartCutting)
        .Operation("StopCutting", &FNBlade::StopCutting);
}

void FNBlade::Awake() {
    SingletonComponent::Awake();
    _rb = engine::Handle<engine::physics2d::Rigidbody2D>(GetObject().GetComponent<engine::physics2d::Rigidbody2D>());
    bladeCollider = engine::Handle<engine::physics2d::CircleCollider2D>(
        GetObject().GetComponent<engine::physics2d::CircleCollider2D>());
    _cam = engine::Handle<engine::Camera>(engine::Camera::Main());
}

void FNBlade::Update() {
    // The first finger stands for the mouse's button, as a touch screen reports it.
    bool pressed = false, released = false;
    for (const engine::Touch& t : engine::Input::Instance().Touches()) {
        // Other fingers are ignored. When this one is absent, both flags stay false and `_pointer`
        // keeps its last place.
        if (t.id != 0) continue;
        _pointer = t.position;
        pressed = t.phase == engine::TouchPhase::Began;
        released = t.phase == engine::TouchPhase::Ended;
    }
    // Comes before a press is handled: a cut begun in this frame would otherwise have its collider
    // switched on at once, and the jump to the finger could cut fruit.
    if (IsCutting) UpdateCut();
    if (pressed)
        StartCutting();
    else if (released)
        StopCutting();
}

glm::vec3 FNBlade::PointerWorldPoint() const {
    if (!_cam) return GetTransform().Position();
    glm::vec3 at = _cam->ScreenToWorld(_pointer);
    at.z = 0;
    return at;
}

void FNBlade::StartCutting() {
    IsCutting = true;
    // Moved before the trail is made as its child, so the trail begins at the finger.
    GetTransform().SetPosition(PointerWorldPoint());
    if (_rb) _rb->MovePosition(glm::vec2(PointerWorldPoint()));
    if (bladeTrailTemplate)
        _currentBladeTrail = engine::Handle<engine::Object>(&Instantiate(*bladeTrailTemplate, &GetTransform()));
    if (bladeCollider) bladeCollider->SetEnabled(false);
}

void FNBlade::UpdateCut() {
    if (_rb)
        _rb->MovePosition(glm::vec2(PointerWorldPoint()));
    else
        GetTransform().SetPosition(PointerWorldPoint());
    if (bladeCollider) bladeCollider->SetEnabled(true);
}

void FNBlade::StopCutting() {
    IsCutting = false;
    if (!_currentBladeTrail) return;
    // The trail stays with the game, where it is, while it fades.
    _currentBladeTrail->GetTransform().SetParent(GetTransform().Parent(), true);
    Destroy(*_currentBladeTrail, kTrailSeconds);
    // Dropped at once, so a new cut gets its own trail while this one is still fading.
    _currentBladeTrail.Reset();
}

}  // namespace BexaBase::GameTemplates::FruitSlicing
