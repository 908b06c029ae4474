#pragma once
// Draws a model or a run-time mesh on its object's transform, each submesh with its material.

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/Model.h"
#include "engine/scene/Component.h"

namespace engine::render3d {

/// An axis-aligned box in world space.
struct Bounds3D {
    glm::vec3 min{0}, max{0};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

/// A drawable for targeting and look-up only: the 3D pass, not the 2D draw list, draws it.
class MeshRenderer3D : public Component, public Drawable {
public:
    static void Describe(engine::Type<MeshRenderer3D>& type);
    /// Leaves the list of renderers, so a world torn down without disable hooks leaves nothing dangling behind.
    ~MeshRenderer3D() override;

    /// What it draws: the run-time mesh when there is one, else the model's, with its blend shapes mixed in by their
    /// weights; null when neither.
    const Mesh* CurrentMesh() const;
    /// The blend shapes of the mesh it draws, by index (see Mesh::BlendShapeIndex). A weight runs from 0, the mesh's
    /// own shape, to 100, the blend shape's; it is clamped to that. A bad index throws std::out_of_range.
    int BlendShapeCount() const;
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    /// The material of a submesh: an override when given, else the model's, else plain white.
    const Material& MaterialOf(int submesh) const;
    void SetMaterial(int submesh, Material material);
    /// The box in world space around what it draws, grown by `extraBounds`, as its object stands now; none without
    /// a mesh.
    std::optional<Bounds3D> WorldBounds() const;
    /// Whether any enabled 3D camera has some of its world box in view, as it stands now: worked out from the
    /// cameras' views, so it holds without drawing. False while it is disabled or has nothing to draw.
    bool SeenByAnyCamera() const;

    /// Every enabled renderer, in the order they were enabled.
    static const std::vector<MeshRenderer3D*>& All();

    void Draw(gfx::Renderer&) override {}
    DrawLayer Layer() const override { return DrawLayer::Default; }
    int Order() const override { return 0; }
    float Depth() const override { return 0; }
    std::optional<glm::vec2> ScreenCenter() const override;
    Component& AsComponent() override { return *this; }

    std::shared_ptr<const Model> model;
    std::shared_ptr<Mesh> mesh;       // filled by code; takes over from the model
    std::vector<Material> materials;  // overrides, by submesh
    glm::vec4 color{1};               // tints every material
    bool castShadows = true;
    bool receiveShadows = true;
    /// By blend-shape index; missing ones are 0.
    std::vector<float> blendShapeWeights;
    /// Added to the size of its mesh's box on each axis, about the same middle: what it draws reaches further than
    /// its mesh (a shape bent by a shader, a sway), so it counts as seen for as long.
    glm::vec3 extraBounds{0};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Mesh* Source() const;

    // The source mixed with its blend shapes, remade when a weight or the source changes; shared by no one.
    mutable std::shared_ptr<Mesh> blended_;
    mutable const Mesh* blendedFrom_ = nullptr;
    mutable unsigned blendedVersion_ = 0;
    mutable std::vector<float> blendedWeights_;
};

}  // namespace engine::render3d
