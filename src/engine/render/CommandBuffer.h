#pragma once
// Recorded drawing into render textures: set a target, clear it, draw meshes with a material, then execute.

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gfx/Texture.h"

namespace engine {

/// How a drawn pixel meets the target: over it, added, the larger of the two, or in its place.
enum class RasterBlend { Alpha, Additive, Max, Replace };

/// What a mesh is drawn with: a texture (white when none) tinted by a colour. Into a one-channel target the
/// pixel's red times its alpha is what counts.
struct Material {
    /// The blur of the texture, in texels each way (a box, premultiplied); 0 draws it sharp, at most kMaxBlur.
    static constexpr std::string_view kBlurIntensity = "_BlurIntensity";
    static constexpr int kMaxBlur = 16;

    std::shared_ptr<const gfx::Texture> texture;
    glm::vec4 color{1};
    RasterBlend blend = RasterBlend::Alpha;
    /// Named integer properties; the drawing reads kBlurIntensity, and others are kept for whoever set them.
    std::map<std::string, int, std::less<>> ints;

    void SetInt(std::string_view name, int value) { ints.insert_or_assign(std::string(name), value); }
    int GetInt(std::string_view name, int fallback = 0) const {
        auto found = ints.find(name);
        return found == ints.end() ? fallback : found->second;
    }
};

/// Commands run in order on Execute, which returns once everything is drawn; the buffer keeps its commands until
/// cleared, so it may run again. Triangles are two-sided and pixels are covered by their centres, each exactly once
/// where triangles share an edge.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void Clear() { commands_.clear(); }
    void SetRenderTarget(std::shared_ptr<RenderTexture> target);
    void ClearRenderTarget(glm::vec4 color);
    /// Maps positions to the target: clip space x and y in [-1, 1] span it. The identity until set.
    void SetViewProjection(const glm::mat4& viewProjection);
    void DrawMesh(std::shared_ptr<const Mesh> mesh, const glm::mat4& model, Material material);
    /// Throws std::logic_error when a draw or clear comes before any target, std::invalid_argument for a bad mesh.
    void Execute();
    size_t Count() const { return commands_.size(); }

    /// An orthographic projection of the unit square (0..1 on x and y) onto the whole target.
    static glm::mat4 UnitSquare();

private:
    struct Target {
        std::shared_ptr<RenderTexture> target;
    };
    struct ClearCommand {
        glm::vec4 color;
    };
    struct Projection {
        glm::mat4 viewProjection;
    };
    struct Draw {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 model;
        Material material;
    };
    using Command = std::variant<Target, ClearCommand, Projection, Draw>;

    std::string name_;
    std::vector<Command> commands_;
};

}  // namespace engine
