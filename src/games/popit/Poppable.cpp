/*
 * Takes a bubble from ready to popped and back. PopIt sets off a burst copied from one of the
 * manager's effects, switches the collider off and starts the routine that drives the blend shape
 * weight to its target; that routine ends by calling CheackSide on the manager. Reset runs the
 * other way, to the weight read in Awake. _isInvoked and the enabled state together decide whether
 * a pop is taken.
 */
#include "games/popit/Poppable.h"

#include <algorithm>

#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "games/cook3d/OverlayAnchor.h"
#include "games/popit/PopableObjectManager.h"
#include "platform/Log.h"

namespace Popit3D {

namespace {
/// How long a burst lives before it is cleared away.
constexpr float kBurstSeconds = 5;
}  // namespace

void Poppable::Describe(engine::Type<Poppable>& type) {
    type.Field("_blendShapeIndex", &Poppable::_blendShapeIndex)
        .Field("_blendShapeTarget", &Poppable::_blendShapeTarget)
        .Field("_duration", &Poppable::_duration)
        .Field("_playVfx", &Poppable::_playVfx)
        .Field("_vfxOffset", &Poppable::_vfxOffset)
        .Field("Pop", &Poppable::Pop)
        .Operation("PopIt", &Poppable::PopIt);
}

// The search starts at the parent. A bubble without a manager still pops, but with no burst and no
// report at the end.
void Poppable::Awake() {
    _skinnedMeshRenderer = GetObject().GetComponent<engine::render3d::MeshRenderer3D>();
    if (engine::Transform* parent = GetTransform().Parent())
        myManager = parent->GetObject().GetComponentInParent<PopableObjectManager>();
    if (!myManager) platform::Warning("PopableObjectManager not found in any parent.");
    _defaultBlendShape = Weight();
}

// Gives 0 when there is no renderer or the index is past its shapes: with 2 shapes, index 2 gives
// 0.
float Poppable::Weight() const {
    return _skinnedMeshRenderer && _skinnedMeshRenderer->BlendShapeCount() > _blendShapeIndex
               ? _skinnedMeshRenderer->GetBlendShapeWeight(_blendShapeIndex)
               : 0.f;
}

void Poppable::SetWeight(float weight) {
    if (_skinnedMeshRenderer) _skinnedMeshRenderer->SetBlendShapeWeight(_blendShapeIndex, weight);
}

void Poppable::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetObject().GetComponent<engine::physics3d::Collider>()) collider->SetEnabled(enabled);
}

void Poppable::PopIt() {
    if (_isInvoked || !Enabled()) return;
    if (_playVfx && myManager) {
        if (engine::Object* burst = myManager->GetRandomPoppingVfx()) {
            engine::Object& copy = Instantiate(*burst, &GetTransform());
            copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            copy.GetTransform().SetLocalPosition(_vfxOffset);
            // A flat burst is drawn where the 3D camera shows the bubble, and must stand there before it emits.
            if (auto* anchor = copy.GetComponent<Cook3D::OverlayAnchor>()) {
                // The anchor gets the offset as a world-space vector from the bubble, with the
                // bubble's own transform already applied.
                anchor->offset = GetTransform().TransformPoint(_vfxOffset) - GetTransform().Position();
                anchor->Follow();
            }
            copy.SetActive(true);
            if (auto* particles = copy.GetComponent<engine::ParticleSystem>()) particles->Play();
            Destroy(copy, kBurstSeconds);
        }
    }
    SetColliderEnabled(false);
    popping_ = StartRoutine(PopAnimation());
    _isInvoked = true;
    // Listeners hear the pop as the press begins; the manager hears of it only when the press
    // ends.
    Pop.Raise();
}

// Each frame closes a growing share of the distance still left, so the press speeds up and its
// path depends on the frame rate. From 0 to 100 over 1 second with frames of 0.25, the weight goes
// 0, 25, 62.5, 90.625, and the line after the loop sets exactly 100.
engine::Routine Poppable::PopAnimation() {
    float elapsed = 0, w = Weight();
    while (elapsed < _duration) {
        w += std::clamp(elapsed / _duration, 0.f, 1.f) * (_blendShapeTarget - w);
        SetWeight(w);
        co_await engine::NextFrame();
        elapsed += Time().deltaTime;
    }
    SetWeight(_blendShapeTarget);
    if (myManager) myManager->CheackSide();
}

void Poppable::Reset(float duration) {
    // A pop still pressing in would press a ready bubble back in, and report a side it no longer belongs to.
    StopRoutine(popping_);
    StopRoutine(resetting_);
    // _isInvoked is cleared and the collider is back at once, so being disabled is what makes
    // PopIt refuse a tap until ResetAnimation ends.
    SetEnabled(false);
    _isInvoked = false;
    SetColliderEnabled(true);
    resetting_ = StartRoutine(ResetAnimation(duration));
}

// A time of 0 skips the loop, so nothing is divided by zero and the weight goes straight to the
// default.
engine::Routine Poppable::ResetAnimation(float time) {
    float elapsed = 0, w = Weight();
    while (elapsed < time) {
        w += std::clamp(elapsed / time, 0.f, 1.f) * (_defaultBlendShape - w);
        SetWeight(w);
        co_await engine::NextFrame();
        elapsed += Time().deltaTime;
    }
    SetEnabled(true);
    SetWeight(_defaultBlendShape);
}

}  // namespace Popit3D
