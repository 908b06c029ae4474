#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

/// Keeps its canvas pointed at the current main camera across scene changes.
class CanvasCameraSetter : public engine::Component {
public:
    static void Describe(engine::Type<CanvasCameraSetter>& type) {
        type.Field("updateCameraOnStart", &CanvasCameraSetter::updateCameraOnStart)
            .Operation("UpdateCamera", &CanvasCameraSetter::UpdateCamera);
    }
    void UpdateCamera();
    bool updateCameraOnStart = true;
    /// The camera the canvas draws for.
    engine::Handle<engine::Component> worldCamera;

protected:
    void Start() override {
        if (updateCameraOnStart) UpdateCamera();
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = -1;
};
