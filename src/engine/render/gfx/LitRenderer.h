#pragma once
// Lit, depth-tested drawing of meshes: soft key light with hemisphere ambient, and a soft shadow map.

#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Texture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::gfx {

struct LitVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv0;
    glm::vec2 uv1;
};

/// A mesh's vertices and indices kept on the CPU and uploaded to the GPU on first use or after a change.
class GpuMesh {
public:
    struct Range {
        uint32_t first = 0, count = 0;  // in indices
    };

    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// One index range per submesh; throws std::out_of_range for an index past the vertices.
    void Set(std::vector<LitVertex> vertices, std::vector<uint32_t> indices, std::vector<Range> ranges);
    int SubmeshCount() const { return int(ranges_.size()); }
    /// Unique to this mesh as it is now: no other mesh, nor this one before a change, has it.
    uint64_t Version() const { return version_; }

private:
    friend class LitRenderer;
    struct Gl;

    std::vector<LitVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Range> ranges_;
    float extent_ = 0;     // the diagonal of its bounds, for the draw order
    glm::vec3 centre_{0};  // of its bounds, and the radius of a sphere about it that holds them: for culling
    float radius_ = 0;
    uint64_t version_ = 0;  // unique to each change of any mesh, so a shadow map drawn from older vertices is stale
    mutable std::unique_ptr<Gl> gl_;
    mutable bool dirty_ = true;
};

// The 3D pass writes down every field of a material, a light and a view to tell whether a frame changed
// (render3d/MeshPass.cpp): a field added here is written down there too.
struct LitMaterial {
    const Texture* texture = nullptr;  // null: plain colour
    glm::vec4 color{1};
    float specular = 0.25f;
    float shininess = 24;
    float wrap = 0.5f;  // how far light wraps past the terminator, 0 (hard) to 1 (very soft)
    float rim = 0.12f;  // a soft edge light, for the rounded look
    bool receiveShadows = true;
    bool doubleSided = false;
    bool operator==(const LitMaterial&) const = default;
};

struct LitLight {
    glm::vec3 toLight{0, 1, 0};  // unit vector towards the light
    glm::vec3 color{1};
    glm::vec3 sky{0.55f}, ground{0.35f};
    bool shadows = true;
    glm::mat4 shadowViewProjection{1};
    float shadowStrength = 0.55f;
    float shadowSoftness = 0;  // in shadow-map texels; from 0.75 on, four filtered taps instead of one
};

struct LitItem {
    const GpuMesh* mesh = nullptr;
    int submesh = 0;
    int material = 0;  // index into the frame's materials
    bool castShadows = true;
    glm::mat4 model{1};
};

struct LitView {
    glm::mat4 viewProjection{1};
    glm::vec3 eye{0};
    bool orthographic = false;
    glm::vec3 forward{0, 0, 1};  // for orthographic views
    bool clearColor = false;
    glm::vec4 background{0, 0, 0, 1};
    bool clearDepth = true;
    float fogStart = 0, fogEnd = 0;  // distance fog into the background colour; off when the end is not past the start
};

/// Draws a frame's lit items: grouped by mesh, submesh and material, and instanced, so a hundred toppings that
/// share one model cost a handful of draw calls. Each pass draws only what can reach its picture (the view's frustum,
/// or the light's box for shadows), and the shadow map is drawn again only when its casters or the light have moved.
class LitRenderer {
public:
    LitRenderer();
    ~LitRenderer();
    LitRenderer(const LitRenderer&) = delete;
    LitRenderer& operator=(const LitRenderer&) = delete;

    bool Init(std::string* error);  // needs the current context
    bool Ready() const;

    /// Sorts and uploads this frame's items once; call before the shadow pass and the views.
    void Prepare(std::span<const LitItem> items, std::span<const LitMaterial> materials);
    void DrawShadows(const LitLight& light);
    /// Leaves depth testing and culling off again for the 2D drawing that follows.
    void DrawView(const LitView& view, const LitLight& light, glm::ivec2 framebuffer);
    int DrawCalls() const { return drawCalls_; }
    /// Whether the last shadow pass drew the map again (false when it kept the one drawn before).
    bool ShadowsRedrawn() const { return shadowsRedrawn_; }

    // Our shadows are soft blobs under rounded shapes: at 512 they look as at 1024, and a scene where everything
    // moves (the runner) redraws the map every frame at a quarter of the cost.
    static constexpr int kShadowMapSize = 512;

private:
    struct Gl;
    struct Program;
    struct Entry {  // a valid item, in draw-key order
        const GpuMesh* mesh;
        int submesh, material;
        bool casts;
        glm::vec3 centre;  // of its bounding sphere, in the world
        float radius;
        uint32_t run;  // counts the runs of like entries (same mesh, submesh and material) before this one's
    };
    struct Visible {  // an entry a pass draws: its run of like entries, and its depth in the pass's view
        uint32_t entry, run;
        float depth;
    };
    struct Group {
        const GpuMesh* mesh;
        int submesh, material;
        uint32_t firstInstance, instanceCount;
    };
    /// Gathers the entries that touch a view (casters only for shadows) into groups and uploads their instances
    /// into the pass's own buffer, so one pass's culling does not disturb another's.
    void Collect(const glm::mat4& viewProjection, bool castersOnly, size_t pass);
    void BindGroup(const Group& group, size_t pass);
    /// The program built for these features, built on first use; its id is 0 when it does not build.
    Program& ProgramFor(unsigned features, std::string* error = nullptr);

    std::unique_ptr<Gl> gl_;
    std::vector<uint32_t> order_;
    std::vector<Entry> entries_;
    std::vector<float> instanceData_;  // one block per entry
    std::vector<float> passData_;
    std::vector<Visible> visible_;
    std::vector<Group> groups_;
    std::vector<LitMaterial> materials_;
    size_t viewsDrawn_ = 0;
    struct Caster {
        const GpuMesh* mesh;
        uint64_t version;
        int submesh;
        bool doubleSided;
        uint32_t instances;
        bool operator==(const Caster&) const = default;
    };
    struct ShadowKey {  // what a shadow map is drawn from
        glm::mat4 light{1};
        std::vector<Caster> casters;
        std::vector<float> instances;
        bool operator==(const ShadowKey&) const = default;
    };
    ShadowKey shadowKey_, nextShadowKey_;  // the map's, and this frame's
    bool shadowsRedrawn_ = false;
    int drawCalls_ = 0;
};

}  // namespace engine::gfx
