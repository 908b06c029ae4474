#pragma once

#include "engine/scene/Component.h"

/// Pops its object in from nothing when shown and shrinks it away when hidden.
class UIPannelTweening : public engine::Component {
public:
    static constexpr float kSeconds = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
