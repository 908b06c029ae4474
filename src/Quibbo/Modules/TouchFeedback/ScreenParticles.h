#pragma once
// Particles drawn in virtual screen pixels above the scenes: positions, sizes and speeds are pixels.

#include "engine/render/ParticleSystem.h"

namespace Quibbo::Modules::TouchFeedback::Scripts {

class ScreenParticles : public engine::ParticleSystem {
public:
    static void Describe(engine::Type<ScreenParticles>& type) {
        type.Base<engine::ParticleSystem>().Field("sortOrder", &ScreenParticles::sortOrder);
    }

    engine::DrawSpace Space() const override { return {true, sortOrder}; }

    /// Among screen spaces; above the popups' canvas by default.
    int sortOrder = 200;
};

}  // namespace Quibbo::Modules::TouchFeedback::Scripts
