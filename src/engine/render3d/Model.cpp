/*
 * Turns a model's YAML into one mesh with a submesh for each material. Load reads the materials
 * first, because a material's place in the list is also the number of its submesh. It then builds
 * the parts through MeshBuilder, and after them the blend shapes, kept as differences from the
 * base points. Mistakes are recorded against the asset file, so one load can report several, and
 * the mesh gets its final pass only when there are none.
 */
#include "engine/render3d/Model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "engine/animation/AssetFile.h"
#include "engine/data/Type.h"
#include "engine/render3d/MeshBuilder.h"
#include "engine/scene/Transform.h"

namespace engine::render3d {

void Material::Describe(engine::Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("specular", &Material::specular)
        .Field("shininess", &Material::shininess)
        .Field("wrap", &Material::wrap)
        .Field("rim", &Material::rim)
        .Field("receiveShadows", &Material::receiveShadows)
        .Field("doubleSided", &Material::doubleSided);
}

void ModelPart::Describe(engine::Type<ModelPart>& type) {
    type.Field("shape", &ModelPart::shape)
        .Field("material", &ModelPart::material)
        .Field("position", &ModelPart::position)
        .Field("rotation", &ModelPart::rotation)
        .Field("scale", &ModelPart::scale)
        .Field("profile", &ModelPart::profile)
        .Field("outline", &ModelPart::outline)
        .Field("segments", &ModelPart::segments)
        .Field("radius", &ModelPart::radius)
        .Field("height", &ModelPart::height)
        .Field("tube", &ModelPart::tube)
        .Field("size", &ModelPart::size)
        .Field("bevel", &ModelPart::bevel);
}

namespace {

constexpr int kMaxSegments = 256;

// Hands the part to the builder's matching shape with just the fields that shape needs. Segments
// are held to 3 to 256, so content cannot ask for an endlessly fine mesh. The extrusion and the
// rounded box take an eighth of that, at least 1: the default 32 gives 4, while 3 would divide
// down to 0 and so becomes 1.
void Build(MeshBuilder& b, const ModelPart& p) {
    const int segments = std::clamp(p.segments, 3, kMaxSegments);
    switch (p.shape) {
        case Shape::Lathe:
            return b.Lathe(p.profile, segments);
        case Shape::Extrusion:
            return b.Extrusion(p.outline, p.height, p.bevel, std::max(segments / 8, 1));
        case Shape::RoundedBox:
            return b.RoundedBox(p.size, p.bevel, std::max(segments / 8, 1));
        case Shape::Sphere:
            return b.Sphere(p.radius, segments);
        case Shape::Cylinder:
            return b.Cylinder(p.radius, p.height, segments);
        case Shape::Capsule:
            return b.Capsule(p.radius, p.height, segments);
        case Shape::Cone:
            return b.Cone(p.radius, p.height, segments);
        case Shape::Torus:
            return b.Torus(p.radius, p.tube, segments);
    }
}

}  // namespace

std::shared_ptr<Model> Model::Load(Content& content, std::string_view name, std::string* error) {
    auto model = animation::LoadAssetFile<Model>(
        content, name, kSuffix,
        [](const YAML::Node& doc, Model& m, animation::AssetFile& file) {
            file.CheckKeys(doc, {"materials", "parts", "blendShapes"});
            std::map<std::string, int> byName;
            if (const YAML::Node materials = doc["materials"]) {
                if (!materials.IsMap()) return file.Error(materials, "materials are a map of name to material");
                for (const auto& kv : materials) {
                    Material material;
                    Codec<Material>::Read(kv.second, material, file);
                    // The size before the push is the index this material is about to take, so the
                    // first one gets 0 and the map stays in step with the list.
                    byName[kv.first.as<std::string>("")] = int(m.materials.size());
                    m.materials.push_back(material);
                    m.materialNames.push_back(kv.first.as<std::string>(""));
                }
            }
            const YAML::Node partsNode = doc["parts"];
            if (!partsNode || !partsNode.IsSequence() || partsNode.size() == 0)
                return file.Error(partsNode ? partsNode : doc, "a model needs a list of parts");
            // Serves the base mesh and the blend shapes alike, so both are built by the same steps
            // and their points can be paired by index. A bad part is recorded and skipped, and the
            // parts after it are still checked.
            auto buildParts = [&](const YAML::Node& parts, Mesh& into) {
                MeshBuilder builder(into);
                into.submeshes.resize(m.materials.size());
                for (const auto& node : parts) {
                    ModelPart part;
                    Codec<ModelPart>::Read(node, part, file);
                    auto found = byName.find(part.material);
                    if (found == byName.end()) {
                        file.Error(node, "no material named \"" + part.material + "\" in this model");
                        continue;
                    }
                    builder.Submesh(found->second);
                    // Applied from right to left: scale, turn, then move. With scale 2, no
                    // rotation and position (0, 3, 0), the point (1, 0, 0) lands on (2, 3, 0).
                    builder.Pose(glm::translate(glm::mat4(1), part.position) *
                                 glm::mat4_cast(Transform::EulerToQuat(part.rotation)) *
                                 glm::scale(glm::mat4(1), part.scale));
                    // A shape the builder refuses by throwing becomes an error on this part's
                    // node, and the loop goes on.
                    try {
                        Build(builder, part);
                    } catch (const std::exception& e) {
                        file.Error(node, e.what());
                    }
                }
            };
            buildParts(partsNode, *m.mesh);
            // Each blend shape lists the model's parts again, shaped otherwise: the same shapes with the same
            // segments, so that point for point they move from one shape to the other.
            if (const YAML::Node shapes = doc["blendShapes"]) {
                if (!shapes.IsMap()) return file.Error(shapes, "blend shapes are a map of name to a list of parts");
                for (const auto& kv : shapes) {
                    if (!kv.second.IsSequence()) {
                        file.Error(kv.second, "a blend shape is a list of parts");
                        continue;
                    }
                    Mesh target;
                    buildParts(kv.second, target);
                    // A skipped part would make the point counts below meaningless, so an error
                    // recorded so far, in the base or in this shape, ends the load here.
                    if (file.Failed()) return;
                    if (target.positions.size() != m.mesh->positions.size()) {
                        file.Error(kv.second, "blend shape \"" + kv.first.as<std::string>("") + "\" has " +
                                                  std::to_string(target.positions.size()) +
                                                  " points where the model has " +
                                                  std::to_string(m.mesh->positions.size()) +
                                                  ": give it the same parts with the same segments");
                        continue;
                    }
                    BlendShape& shape = m.mesh->blendShapes.emplace_back();
                    shape.name = kv.first.as<std::string>("");
                    // The check above has made both arrays the same length. A base point at height
                    // 1 whose target is at 1.5 stores 0.5.
                    for (size_t i = 0; i < target.positions.size(); ++i)
                        shape.deltaPositions.push_back(target.positions[i] - m.mesh->positions[i]);
                    // When the counts differ, deltaNormals stays empty and the shape moves
                    // positions alone.
                    if (target.normals.size() == m.mesh->normals.size())
                        for (size_t i = 0; i < target.normals.size(); ++i)
                            shape.deltaNormals.push_back(target.normals[i] - m.mesh->normals[i]);
                }
            }
            if (!file.Failed()) MeshBuilder(*m.mesh).Finish();
        },
        error);
    if (model) model->name = std::string(name);
    return model;
}

}  // namespace engine::render3d
