/*
 * Evaluates a gradient by finding the keys on either side of a time and mixing them, with colour
 * and opacity looked up separately through the same template.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/data/Type.h"

namespace engine {

void ColorKey::Describe(Type<ColorKey>& type) { type.Field("time", &ColorKey::time).Field("color", &ColorKey::color); }

void AlphaKey::Describe(Type<AlphaKey>& type) { type.Field("time", &AlphaKey::time).Field("alpha", &AlphaKey::alpha); }

void Gradient::Describe(Type<Gradient>& type) {
    type.Field("keys", &Gradient::keys).Field("alphaKeys", &Gradient::alphaKeys);
}

namespace {

/// The value of keys with a time and a value at t: the ends hold outside them, and between two it blends.
template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, float t, Value Key::*value) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : keys) {
        // Among keys sharing a time, before takes the last listed and after the first. Two keys at
        // 0.5 thus make a hard step: the blend runs up to the first, and from 0.5 on the second
        // counts.
        if (k.time <= t && (!before || k.time >= before->time)) before = &k;
        if (k.time >= t && (!after || k.time < after->time)) after = &k;
    }
    // Needs at least one key, or both pointers are null; Evaluate checks for that first.
    if (!before) return after->*value;
    if (!after) return before->*value;
    const float span = after->time - before->time;
    return span > 0 ? glm::mix(before->*value, after->*value, (t - before->time) / span) : before->*value;
}

}  // namespace

glm::vec4 Gradient::Evaluate(float t) const {
    glm::vec4 colour = keys.empty() ? glm::vec4(1) : Blend(keys, t, &ColorKey::color);
    if (!alphaKeys.empty()) colour.a = Blend(alphaKeys, t, &AlphaKey::alpha);
    return colour;
}

}  // namespace engine
