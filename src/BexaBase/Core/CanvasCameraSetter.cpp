/*
 * Takes the main camera again after a scene load while the component is active; OnEnable and
 * OnDisable pair the listener's registration with its removal.
 */
#include "BexaBase/Core/CanvasCameraSetter.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

void CanvasCameraSetter::UpdateCamera() { worldCamera = engine::Handle<engine::Component>(engine::Camera::Main()); }

void CanvasCameraSetter::OnEnable() {
    engine::Handle<CanvasCameraSetter> self(this);
    listener_ = OnSceneLoaded([self](engine::Scene&) {
        if (self && self->IsActiveAndEnabled()) self->UpdateCamera();
    });
}

void CanvasCameraSetter::OnDisable() {
    if (listener_ >= 0) RemoveSceneListener(listener_);
    // Marks the listener as removed, so a second call does nothing.
    listener_ = -1;
}
