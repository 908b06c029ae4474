#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/data/Type.h"

namespace engine {

void ColorKey::Describe(Type<ColorKey>& type) { type.Field("time", &ColorKey::time).Field("color", &ColorKey::color); }

void Gradient::Describe(Type<Gradient>& type) { type.Field("keys", &Gradient::keys); }

glm::vec4 Gradient::Evaluate(float t) const {
    if (keys.empty()) return glm::vec4(1);
    const ColorKey* before = nullptr;
    const ColorKey* after = nullptr;
    for (const ColorKey& k : keys) {
        if (k.time <= t && (!before || k.time >= before->time)) before = &k;
        if (k.time >= t && (!after || k.time < after->time)) after = &k;
    }
    if (!before) return after->color;
    if (!after) return before->color;
    const float span = after->time - before->time;
    return span > 0 ? glm::mix(before->color, after->color, (t - before->time) / span) : before->color;
}

}  // namespace engine
