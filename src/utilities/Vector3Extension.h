#pragma once
// Small vector helpers: copies with one axis replaced, random points in a box.

#include <glm/vec3.hpp>

#include "engine/scene/Random.h"

namespace utilities {

/// Stateless vector helpers.
class Vector3Extension {
public:
    static glm::vec3 SetZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    static glm::vec3 SetY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    /// Each axis uniform in [min, max] of that axis, both ends included; `v` is not read (it names the type only).
    static glm::vec3 Random(glm::vec3 /*v*/, glm::vec3 min, glm::vec3 max) {
        auto& random = engine::Random::Instance();
        const float x = random.Range(min.x, max.x);
        const float y = random.Range(min.y, max.y);
        const float z = random.Range(min.z, max.z);
        return {x, y, z};
    }
};

}  // namespace utilities
