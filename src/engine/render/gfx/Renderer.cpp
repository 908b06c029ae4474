/*
 * Batches textured 2D triangles and draws them with one shader. Draw calls append to a CPU queue
 * for as long as texture and blend stay the same; a change of either, of the projection, clip or
 * stencil, or a full batch makes Flush send the queue to the GPU. Between BeginRecording and
 * EndFrame the draws are written to a FrameRecord instead, together with the state in force. Init
 * must have succeeded in the live context for anything to reach the screen; otherwise queued work
 * is dropped.
 */
#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/shader_gl.h"

#include "engine/render/gfx/texture_gl.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

namespace engine::gfx {
namespace {

// 16-bit indices reach this many vertices in one draw call.
constexpr size_t kMaxBatchVertices = 65536;
// Starting capacity rather than a limit: room for 16384 vertices and 24576 indices before the
// queue has to grow.
constexpr size_t kInitialQuads = 4096;
constexpr size_t kVerticesPerQuad = 4;
constexpr size_t kIndicesPerQuad = 6;
// The default pixel projection keeps sprites with any reasonable z on screen.
constexpr float kPixelDepthRange = 100000.0f;

// These three must equal the layout locations written in the vertex shader.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kUvAttribute = 1;
constexpr GLuint kColorAttribute = 2;

// Three floats of position, two of uv and four colour bytes make 12 + 8 + 4 = 24, with no padding.
static_assert(sizeof(Vertex) == 24, "Vertex is uploaded as it is");
static_assert(std::is_standard_layout_v<Vertex>);

// Vertex colours arrive with straight alpha and are premultiplied here to match the textures:
// white at alpha 0.5 becomes 0.5 in all four channels.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Textures are premultiplied on upload, so tinting is one multiply.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
    if (outColor.a <= uAlphaCutoff) discard;
}
)";

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Write puts 1 into the stencil wherever a fragment survives the shader's discard, with colour
// output switched off. Inside then draws only where the stencil holds 1, and the remaining mode
// only where it does not.
void ApplyStencil(Stencil mode) {
    if (mode == Stencil::Off) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    const bool write = mode == Stencil::Write;
    glColorMask(!write, !write, !write, !write);
    glStencilOp(GL_KEEP, GL_KEEP, write ? GL_REPLACE : GL_KEEP);
    glStencilFunc(write ? GL_ALWAYS : mode == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xFF);
}

// Sources are already multiplied by their alpha, so Alpha and Additive take them at full weight.
void ApplyBlend(Blend blend) {
    switch (blend) {
        case Blend::Alpha:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive:
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case Blend::Multiply:
            // Gives source x target + target x (1 - alpha). An opaque 0.5 over 0.8 leaves 0.4, and
            // a fully transparent texel leaves the target as it was.
            glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

}  // namespace

// GL names mean something only in the context that made them, so that context's id is kept beside
// them and compared before use.
struct Renderer::Gl {
    uint64_t context = 0;
    GLuint program = 0;
    GLint viewProjectionLocation = -1;
    GLint alphaCutoffLocation = -1;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint batchName = 0;  // the texture of the queued batch, bound when it started

    bool Live() const { return context != 0 && context == detail::LiveContext(); }

    ~Gl() {
        if (!Live()) return;  // the context took everything with it
        glDeleteBuffers(1, &indexBuffer);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
    }
};

Renderer::Renderer() {
    vertices_.reserve(kInitialQuads * kVerticesPerQuad);
    indices_.reserve(kInitialQuads * kIndicesPerQuad);
}

Renderer::~Renderer() = default;

// Everything is built in a local object and moved into place last, so a shader that fails to link
// leaves the renderer as it was.
bool Renderer::Init(std::string* error) {
    if (detail::LiveContext() == 0) {
        SetError(error, "no OpenGL ES context is current");
        return false;
    }
    auto gl = std::make_unique<Gl>();
    gl->context = detail::LiveContext();
    gl->program = detail::LinkProgram(kVertexShader, kFragmentShader, "shader", error);
    if (!gl->program) return false;
    gl->viewProjectionLocation = glGetUniformLocation(gl->program, "uViewProjection");
    gl->alphaCutoffLocation = glGetUniformLocation(gl->program, "uAlphaCutoff");
    // glUniform1i writes to the program in use, so this comes first. The sampler stays on unit 0
    // from here on, which is the unit Flush binds to.
    glUseProgram(gl->program);
    glUniform1i(glGetUniformLocation(gl->program, "uTexture"), 0);

    glGenVertexArrays(1, &gl->vertexArray);
    glGenBuffers(1, &gl->vertexBuffer);
    glGenBuffers(1, &gl->indexBuffer);
    glBindVertexArray(gl->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl->vertexBuffer);
    // The vertex array remembers this binding, because it is bound at the time. That is why Flush
    // binds only the vertex buffer again and can still fill the index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPositionAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kUvAttribute);
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColorAttribute);
    // Normalised, so the shader sees byte 255 as 1.0 and 51 as 0.2.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    gl_ = std::move(gl);
    // A newly linked program holds no matrix yet, so the next Flush has to send one.
    viewProjectionDirty_ = true;
    return true;
}

// BeginFrame sets the record pointer to null, so the pointer can only be set after it.
void Renderer::BeginRecording(glm::ivec2 framebufferSize, glm::vec4 clearColor, FrameRecord& record) {
    BeginFrame(framebufferSize, clearColor);
    record_ = &record;
    record.Clear();
    record.Add(framebufferSize, clearColor);
}

// Writes down what decides how a draw looks, with the texture's version standing for its pixels.
// The counts go in ahead of the bytes, so the border between vertices and indices, and between
// draws, is part of the record.
void Renderer::RecordDraw(const Texture& texture, Blend blend, std::span<const Vertex> vertices,
                          std::span<const uint16_t> indices) {
    detail::TextureGl::Touch(texture);
    // The projection, clip and stencil in force, each time: cheaper to compare than to track.
    record_->Add(viewProjection_, clip_.has_value(), clip_.value_or(IRect{}), stencil_, alphaCutoff_, texture.Version(),
                 blend, vertices.size());
    record_->AddBytes(vertices.data(), vertices.size_bytes());
    record_->Add(indices.size());
    record_->AddBytes(indices.data(), indices.size_bytes());
}

// Puts projection, clip, stencil and queue back to their defaults, so nothing set in one frame
// leaks into the next. The default projection counts pixels from the lower left corner: in an
// 800x600 framebuffer, (400, 300) is the centre.
void Renderer::BeginFrame(glm::ivec2 framebufferSize, glm::vec4 clearColor) {
    record_ = nullptr;
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    stats_ = {};
    framebufferSize_ = framebufferSize;
    clip_.reset();
    stencil_ = Stencil::Off;
    alphaCutoff_ = 0;
    viewProjection_ = glm::ortho(0.0f, static_cast<float>(framebufferSize.x), 0.0f,
                                 static_cast<float>(framebufferSize.y), -kPixelDepthRange, kPixelDepthRange);
    viewProjectionDirty_ = true;
    if (record_ || !gl_ || !gl_->Live()) return;
    // Pictures let go of since the last frame hand back their memory before this one uploads or compiles anything.
    detail::DeleteQueuedTextures();
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    // Clearing obeys the scissor box and the depth mask, so both are reset before glClear; a
    // leftover clip would leave the rest of the old picture standing.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // sprites are two-sided
    glDepthMask(GL_TRUE);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Queued vertices were meant for the old matrix, so they are drawn before it is replaced. Setting
// an equal matrix returns early and keeps the batch together.
void Renderer::SetViewProjection(const glm::mat4& viewProjection) {
    if (viewProjection == viewProjection_) return;
    if (record_) {
        viewProjection_ = viewProjection;
        return;
    }
    Flush();
    viewProjection_ = viewProjection;
    viewProjectionDirty_ = true;
}

void Renderer::SetClip(std::optional<IRect> clip) {
    if (clip == clip_) return;
    if (record_) {
        clip_ = clip;
        return;
    }
    // Flush reads the clip from the member, so it has to run before the new one is stored.
    Flush();
    clip_ = clip;
}

void Renderer::SetStencil(Stencil mode, float alphaCutoff) {
    // The cutoff matters only while writing the stencil. Dropping it otherwise keeps calls that
    // differ just in an unused cutoff from splitting a batch.
    if (mode != Stencil::Write) alphaCutoff = 0;
    if (mode == stencil_ && alphaCutoff == alphaCutoff_) return;
    if (!record_) Flush();
    stencil_ = mode;
    alphaCutoff_ = alphaCutoff;
}

void Renderer::ClearStencil() {
    if (record_) {
        constexpr uint32_t kClearMark = 0x5354434c;  // a clear between draws changes what the next ones show
        record_->Add(kClearMark);
        return;
    }
    // Draws already queued must still be tested against the old stencil contents.
    Flush();
    if (!gl_ || !gl_->Live()) return;
    // Either a scissor box or a partial stencil mask would limit the clear, so both are opened
    // first.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// Makes the queue ready to take the given number of vertices, and answers false when there is no
// live context to draw in. With 65534 vertices queued, a quad would make 65538, past the limit, so
// a new batch starts. A texture that needs an update also ends the batch, so that earlier draws go
// out before it is bound again.
bool Renderer::StartBatch(const Texture& texture, Blend blend, size_t vertexCount) {
    detail::TextureGl::Touch(texture);
    if (&texture == batchTexture_ && blend == batchBlend_ && vertices_.size() + vertexCount <= kMaxBatchVertices &&
        !detail::TextureGl::NeedsUpdate(texture)) {
        return true;
    }
    Flush();
    if (!gl_ || !gl_->Live()) return false;
    gl_->batchName = detail::TextureGl::Bind(texture);
    // Set after the Flush above, which clears it.
    batchTexture_ = &texture;
    batchBlend_ = blend;
    return true;
}

void Renderer::DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners, Blend blend) {
    if (record_) {
        static constexpr uint16_t kQuad[kIndicesPerQuad] = {0, 1, 2, 0, 2, 3};
        RecordDraw(texture, blend, corners, kQuad);
        return;
    }
    if (!StartBatch(texture, blend, kVerticesPerQuad)) return;
    // StartBatch left room for four more, so this is at most 65532 and fits. With two quads queued
    // it is 8, giving the indices 8, 9, 10 and 8, 10, 11.
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    const uint16_t quad[kIndicesPerQuad] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                            base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)};
    indices_.insert(indices_.end(), std::begin(quad), std::end(quad));
    ++stats_.quads;
    stats_.triangles += 2;
}

// All checks come before anything is queued or recorded, so a call that throws leaves the frame
// unchanged.
void Renderer::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices, Blend blend) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("triangle indices must come in threes");
    if (vertices.size() > kMaxBatchVertices) throw std::invalid_argument("too many vertices for 16-bit indices");
    for (uint16_t index : indices) {
        if (index >= vertices.size()) throw std::out_of_range("triangle index past the vertices");
    }
    if (indices.empty()) return;
    if (record_) {
        RecordDraw(texture, blend, vertices, indices);
        return;
    }
    if (!StartBatch(texture, blend, vertices.size())) return;
    // The indices passed their check, so there is at least one vertex to add and the base is at
    // most 65535.
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const size_t first = indices_.size();
    indices_.resize(first + indices.size());
    // Indices count from the caller's own first vertex; with 100 vertices already queued, index 2
    // becomes 102.
    for (size_t i = 0; i < indices.size(); ++i) indices_[first + i] = static_cast<uint16_t>(base + indices[i]);
    stats_.triangles += static_cast<int>(indices.size() / 3);
}

// Draws the queue with the state held in the members, then empties it. Forgetting the batch
// texture even when there is nothing to draw makes the next draw call go through a fresh bind.
void Renderer::Flush() {
    batchTexture_ = nullptr;
    if (indices_.empty() || !gl_ || !gl_->Live()) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    glUseProgram(gl_->program);
    // The program keeps its uniform between draws, so the matrix is sent only after a change.
    if (viewProjectionDirty_) {
        glUniformMatrix4fv(gl_->viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        viewProjectionDirty_ = false;
    }
    if (clip_) {
        glEnable(GL_SCISSOR_TEST);
        // GL rejects a negative scissor size, so one is raised to zero, which hides everything.
        glScissor(clip_->x, clip_->y, std::max(clip_->width, 0), std::max(clip_->height, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    ApplyStencil(stencil_);
    // Outside Write no alpha is as low as -1, so nothing is discarded; a cutoff of 0 would discard
    // fully transparent texels.
    glUniform1f(gl_->alphaCutoffLocation, stencil_ == Stencil::Write ? alphaCutoff_ : -1.0f);
    glEnable(GL_BLEND);
    ApplyBlend(batchBlend_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gl_->batchName);
    glBindVertexArray(gl_->vertexArray);
    // Handing over fresh storage each time lets the driver keep drawing from the old one.
    glBindBuffer(GL_ARRAY_BUFFER, gl_->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    if (stencil_ != Stencil::Off) ApplyStencil(Stencil::Off);  // whatever draws next with GL of its own is not masked
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
    // The batch holds only a GL name, so textures waiting for deletion go after the draw that may
    // use them.
    detail::DeleteQueuedTextures();
}

// Ending a recording leaves the statistics of the last drawn frame in place, and later draws are
// queued again.
void Renderer::EndFrame() {
    if (record_) {
        record_ = nullptr;
        return;
    }
    Flush();
    detail::DeleteQueuedTextures();
    lastStats_ = stats_;
}

// Waits for the GPU to complete what it was given; it does not send the queued batch, so EndFrame
// comes first.
void Renderer::Finish() {
    if (gl_ && gl_->Live()) glFinish();
}

// Returns rows from the bottom up, 16 bytes for a 2x2 frame. Without a live context the pixels are
// all zero, though the size is still set. Draws still in the queue are not in the result.
std::vector<uint8_t> Renderer::ReadPixels(glm::ivec2& size) const {
    size = framebufferSize_;
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(size.x, 0)) * std::max(size.y, 0) * 4);
    if (pixels.empty() || !gl_ || !gl_->Live()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::string Renderer::TakeGlErrors() {
    std::string errors;
    if (!gl_ || !gl_->Live()) return errors;
    // Each glGetError call returns and clears one error, so it is asked until none is left. Code
    // 0x502 is written as "GL error 0x0502".
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError()) {
        if (!errors.empty()) errors += ", ";
        errors += "GL error 0x" + fmt::format("{:04x}", code);
    }
    return errors;
}

// A white texel leaves the vertex colour unchanged, so solid shapes use the same shader as
// pictures. The texture is made on the first call and keeps its address, which lets successive
// solid draws share a batch.
const Texture& Renderer::White() {
    static const auto white = Texture::FromPixels(1, 1, {255, 255, 255, 255});
    return *white;
}

}  // namespace engine::gfx
