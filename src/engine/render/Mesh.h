#pragma once
// A triangle mesh made at run time (dug earth, traced strokes, generated shapes), in its object's local space.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

/// Positions with optional texture coordinates and colours (one each per vertex when present), and triangles as
/// index triples wound clockwise as seen by the camera.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<glm::u8vec4> colors;
    std::vector<uint32_t> indices;

    void Clear();
    /// Throws std::invalid_argument when the lists do not fit together: a partial triangle, an index past the
    /// vertices, or texture coordinates or colours for only some vertices.
    void Validate() const;
    /// Bumped by every change made through Changed(); holders rebuild what they made from the mesh when it moves.
    uint64_t Version() const { return version_; }
    void Changed() { ++version_; }
    /// The smallest box holding every vertex (min, max); zero for an empty mesh.
    std::pair<glm::vec3, glm::vec3> Bounds() const;

    /// Appends a quad (corners in order round it) as two triangles, with texture coordinates.
    void AddQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], glm::u8vec4 color = glm::u8vec4(255));

private:
    uint64_t version_ = 1;
};

}  // namespace engine
