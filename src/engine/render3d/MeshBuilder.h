#pragma once
// Appends parametric shapes to a mesh: lathes, extrusions with a bevel, rounded boxes, spheres and the rest.

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render3d/Mesh.h"

namespace engine::render3d {

/// Shapes are added to the current submesh, through the current local pose. Faces are oriented by their normals,
/// so profiles and outlines may run either way round. UV0 is a projection from above onto the shape's own
/// footprint (a pizza's top is its disc, for painting on); UV1 runs around and along the shape.
class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    /// Later shapes go to submesh `index`, which is created when missing.
    void Submesh(int index);
    void Pose(const glm::mat4& localToMesh) { pose_ = localToMesh; }

    /// A profile of (radius, height) points turned about y; a repeated point makes a crease.
    void Lathe(std::span<const glm::vec2> profile, int segments);
    /// An outline of (x, z) points extruded up y from 0 to `height`, its top and bottom edges rounded by `bevel`.
    void Extrusion(std::span<const glm::vec2> outline, float height, float bevel, int bevelSteps = 3);
    void RoundedBox(glm::vec3 size, float radius, int segments = 4);
    void Sphere(float radius, int segments);
    void Cylinder(float radius, float height, int segments);
    void Capsule(float radius, float height, int segments);
    void Cone(float radius, float height, int segments);
    void Torus(float radius, float tube, int segments);

    /// Call when done: gives the mesh its tangents, checks it and publishes it.
    void Finish() {
        mesh_.RecalculateTangents();
        mesh_.Changed();
    }

private:
    struct Ring {
        glm::vec2 point;   // (offset, height)
        glm::vec2 normal;  // (outward, up)
        float along;       // 0..1 along the profile
    };
    /// Sweeps rows of profile points around columns of outline points; each run of rows is one smooth strip.
    void Sweep(const std::vector<glm::vec2>& columns, const std::vector<glm::vec2>& columnNormals, bool latheMode,
               const std::vector<std::vector<Ring>>& runs, glm::vec2 uvMin, glm::vec2 uvSize);
    void Cap(const std::vector<glm::vec2>& outline, float height, bool up, glm::vec2 uvMin, glm::vec2 uvSize);
    uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv0, glm::vec2 uv1);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);

    Mesh& mesh_;
    int submesh_ = 0;
    glm::mat4 pose_{1};
};

}  // namespace engine::render3d
