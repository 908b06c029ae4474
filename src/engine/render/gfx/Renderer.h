#pragma once

#include "engine/render/gfx/FrameRecord.h"
#include "engine/render/gfx/Texture.h"

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::gfx {

enum class Blend { Alpha, Additive, Multiply };

/// How draws use the stencil: not at all; writing a shape into it (nothing shows, and pixels whose alpha is at most
/// the cut-off are left out of the shape); or showing only inside, or only outside, the shapes written since the last
/// clear.
enum class Stencil : uint8_t { Off, Write, Inside, Outside };

struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;  // straight alpha; the shader premultiplies
};

struct IRect {
    int x, y, width, height;  // framebuffer pixels from the bottom left
    bool operator==(const IRect&) const = default;
};

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int triangles = 0;
};

/// Draws textured triangles in submission order, batching consecutive draws that share a texture, blend and clip
/// into one draw call.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool Init(std::string* error);  // needs the current context
    /// Clears, and resets the clip to none and the view-projection to framebuffer pixels from the bottom left.
    void BeginFrame(glm::ivec2 framebufferSize, glm::vec4 clearColor);
    void SetViewProjection(const glm::mat4& viewProjection);  // flushes when it changes
    void SetClip(std::optional<IRect> clip);                  // scissor; flushes when it changes
    void SetStencil(Stencil mode, float alphaCutoff = 0);     // flushes when it changes
    /// Empties the stencil of every shape written so far; flushes.
    void ClearStencil();
    /// Corners: bottom-left, bottom-right, top-right, top-left.
    void DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners, Blend blend = Blend::Alpha);
    /// Sliced or filled images and meshes. Throws std::out_of_range for an index past the vertices and
    /// std::invalid_argument for a partial triangle or more vertices than 16-bit indices reach.
    void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       Blend blend = Blend::Alpha);
    void EndFrame();
    /// Until the next EndFrame, nothing is drawn: what would be (the frame's size and clear colour, each draw with
    /// its projection, clip, blend, vertices and the version of its picture) goes into `record` instead. Pictures
    /// still count as used in the frame.
    void BeginRecording(glm::ivec2 framebufferSize, glm::vec4 clearColor, FrameRecord& record);
    /// Where this frame is recorded, null while it is drawn.
    FrameRecord* Recording() const { return record_; }
    /// Waits until the GPU has drawn everything asked of it; frames drawn offscreen are never throttled otherwise.
    void Finish();                                          // flushes
    const FrameStats& Stats() const { return lastStats_; }  // of the last finished frame
    /// RGBA8, rows bottom-up, of the framebuffer after EndFrame and before the window swaps.
    std::vector<uint8_t> ReadPixels(glm::ivec2& size) const;
    /// The GL errors raised since the last call, as text; empty when there were none.
    std::string TakeGlErrors();

    static const Texture& White();  // 1x1 white, for solid shapes

private:
    struct Gl;

    bool StartBatch(const Texture& texture, Blend blend, size_t vertexCount);
    void Flush();

    void RecordDraw(const Texture& texture, Blend blend, std::span<const Vertex> vertices,
                    std::span<const uint16_t> indices);

    std::unique_ptr<Gl> gl_;
    FrameRecord* record_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    const Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Alpha;
    std::optional<IRect> clip_;
    Stencil stencil_ = Stencil::Off;
    float alphaCutoff_ = 0;
    glm::mat4 viewProjection_{1.0f};
    bool viewProjectionDirty_ = true;
    glm::ivec2 framebufferSize_{0, 0};
    FrameStats stats_;
    FrameStats lastStats_;
};

}  // namespace engine::gfx
