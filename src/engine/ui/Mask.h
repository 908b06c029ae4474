#pragma once
// Clips everything beneath an object to its rect with a scissor; nested masks intersect.

#include <glm/glm.hpp>
#include <optional>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace engine {

class Object;

class Mask : public Component {
public:
    static void Describe(Type<Mask>&) {}

    /// The intersection of every enabled mask at or above an object, in canvas pixels (x, y, width, height).
    static std::optional<glm::vec4> ClipOf(const Object& object);
};

/// The same clip under its other name.
class RectMask : public Mask {
public:
    static void Describe(Type<RectMask>& type) { type.Base<Mask>(); }
};

}  // namespace engine
