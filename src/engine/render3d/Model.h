#pragma once
// A model described in content as parts of parametric shapes, each with its own material and local pose.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Codec.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"

namespace engine {
class Content;
}

namespace engine::render3d {

enum class Shape { Lathe, Extrusion, RoundedBox, Sphere, Cylinder, Capsule, Cone, Torus };

/// One part of a model: a shape, the material it is drawn with, and where it sits.
struct ModelPart {
    static void Describe(engine::Type<ModelPart>& type);

    Shape shape = Shape::Sphere;
    std::string material;
    glm::vec3 position{0};
    glm::vec3 rotation{0};  // Euler degrees, applied z, x, y
    glm::vec3 scale{1};
    std::vector<glm::vec2> profile;  // lathe: (radius, height) points
    std::vector<glm::vec2> outline;  // extrusion: (x, z) points
    int segments = 32;
    float radius = 0.5f;
    float height = 1;
    float tube = 0.15f;  // torus
    glm::vec3 size{1};   // rounded box
    float bevel = 0.1f;  // extrusion and rounded box
};

/// Loaded from "<name>.model.yaml": named materials and a list of parts. Parts that share a material share one
/// submesh, so a model costs one draw call a material.
class Model {
public:
    static constexpr std::string_view kSuffix = ".model.yaml";
    static std::shared_ptr<Model> Load(Content& content, std::string_view name, std::string* error);

    std::string name;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<Material> materials;  // one a submesh
    std::vector<std::string> materialNames;
};

}  // namespace engine::render3d

GILVO_ENUM_NAMES(engine::render3d::Shape, "Lathe", "Extrusion", "RoundedBox", "Sphere", "Cylinder", "Capsule", "Cone",
                 "Torus")
