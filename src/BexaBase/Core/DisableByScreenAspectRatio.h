#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

/// Deactivates its object on screens no wider than `minScreenRatioToDisable` (4:3, 3:2).
class DisableByScreenAspectRatio : public engine::Component {
public:
    static void Describe(engine::Type<DisableByScreenAspectRatio>& type) {
        type.Field("minScreenRatioToDisable", &DisableByScreenAspectRatio::minScreenRatioToDisable);
    }
    float minScreenRatioToDisable = 1.5f;

protected:
    void Awake() override;
};
