/*
 * Edits and checks the vertex and index lists of a mesh built at run time. The lists are public
 * and may disagree while being filled; Validate is the separate step that throws when they do.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    indices.clear();
    Changed();
}

void Mesh::Validate() const {
    if (indices.size() % 3 != 0) throw std::invalid_argument("mesh \"" + name + "\": indices must come in threes");
    for (uint32_t i : indices)
        if (i >= vertices.size()) throw std::invalid_argument("mesh \"" + name + "\": an index is past the vertices");
    if (!uv.empty() && uv.size() != vertices.size())
        throw std::invalid_argument("mesh \"" + name + "\": texture coordinates for only some vertices");
    if (!colors.empty() && colors.size() != vertices.size())
        throw std::invalid_argument("mesh \"" + name + "\": colours for only some vertices");
}

std::pair<glm::vec3, glm::vec3> Mesh::Bounds() const {
    if (vertices.empty()) return {glm::vec3(0), glm::vec3(0)};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    glm::vec3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
    return {lo, hi};
}

void Mesh::AddQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], glm::u8vec4 color) {
    // Taken before the corners go on, so the indices point at them: with 4 vertices present, the
    // new triangles are 4, 5, 6 and 6, 7, 4.
    const auto base = uint32_t(vertices.size());
    // Colours and coordinates go on only when every vertex so far has them.
    const bool withColors = colors.size() == vertices.size(), withUv = uv.size() == vertices.size();
    for (int k = 0; k < 4; ++k) {
        vertices.push_back(corners[k]);
        if (withUv) uv.push_back(uvs[k]);
        if (withColors) colors.push_back(color);
    }
    for (uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + k);
}

}  // namespace engine
