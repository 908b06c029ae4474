#pragma once
// A colour that changes along 0..1: keys of colour and alpha, blended linearly between them.

#include <glm/glm.hpp>
#include <vector>

namespace engine {
template <class T>
class Type;

/// One colour at a place along the gradient.
struct ColorKey {
    static void Describe(Type<ColorKey>& type);
    float time = 0;
    glm::vec4 color{1};
};

/// One opacity at a place along the gradient.
struct AlphaKey {
    static void Describe(Type<AlphaKey>& type);
    float time = 0;
    float alpha = 1;
};

/// Keys need not be in order; before the first and after the last the end colours hold. No keys is white. With
/// alpha keys of its own, the opacity comes from them and the colour keys give only the colour.
struct Gradient {
    static void Describe(Type<Gradient>& type);
    static Gradient Between(glm::vec4 from, glm::vec4 to) { return {{{0, from}, {1, to}}, {}}; }
    glm::vec4 Evaluate(float t) const;
    bool Empty() const { return keys.empty() && alphaKeys.empty(); }

    std::vector<ColorKey> keys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace engine
