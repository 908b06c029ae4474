#pragma once
// Sets the colours of the particles on its object, from its own settings or from text ("FF000080",
// "FF0000_0_0000FF_1-1_0_0_1").

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/data/Type.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"

namespace BexaCore3d::Utils {

class ChangeParticleEffectColor : public engine::Component {
public:
    static void Describe(engine::Type<ChangeParticleEffectColor>& type);

    /// RRGGBB or RRGGBBAA; throws std::invalid_argument on anything else.
    static glm::vec4 GetColorFromHex(std::string_view hex);
    /// Colour keys joined by "_" as hex, time pairs, a "-", then alpha keys as alpha, time pairs; throws
    /// std::invalid_argument on a malformed text.
    static engine::Gradient ParseGradient(std::string_view text);

    void ChangeColors();
    /// A malformed text changes nothing and is logged.
    void ChangeStartColor(std::string hex);
    void ChangeColorOverLifetime(std::string gradient);

    glm::vec4 StartColor{1};
    engine::Gradient ColorOverLifetime;
};

}  // namespace BexaCore3d::Utils
