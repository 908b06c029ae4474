#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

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
