#pragma once
// The part of the world a game is played in: strokes, paths and moving pieces keep inside it.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameTemplates::Utilities {

/// A rectangle `halfSize` across and up around its object, cut to what the main camera shows, so that what keeps
/// inside it stays on the screen at every aspect.
class PlayArea : public engine::Component {
public:
    static void Describe(engine::Type<PlayArea>& type) { type.Field("halfSize", &PlayArea::halfSize); }

    /// The world rectangle as of now, `inset` units in from each side (never turned inside out).
    void Bounds(float inset, glm::vec2& min, glm::vec2& max) const;
    /// The nearest point to `point` that lies `inset` units or more inside; z is kept.
    glm::vec3 Clamp(glm::vec3 point, float inset = 0) const;
    bool Contains(glm::vec2 point) const;

    glm::vec2 halfSize{4, 3};
};

}  // namespace BexaBase::GameTemplates::Utilities
