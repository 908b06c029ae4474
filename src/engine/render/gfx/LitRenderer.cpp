#include "engine/render/gfx/LitRenderer.h"
#include "engine/render/gfx/shader_gl.h"

#include "engine/render/gfx/texture_gl.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <tuple>

namespace engine::gfx {
namespace {

constexpr GLuint kPosition = 0, kNormal = 1, kUv0 = 2, kUv1 = 3;
constexpr GLuint kModel = 4;       // four columns, 4..7
constexpr GLuint kNormalRows = 8;  // three columns, 8..10
constexpr int kModelFloats = 16, kNormalFloats = 9;
constexpr int kInstanceFloats = kModelFloats + kNormalFloats;
constexpr GLenum kShadowUnit = GL_TEXTURE1;
constexpr int kShadowUnitIndex = 1;
// Shadow acne on rounded shapes is kept off by sampling a little outside the surface, and by a slope bias.
constexpr float kNormalOffset = 0.03f;
// Below this softness one filtered tap is soft enough, and it costs a quarter of four.
constexpr float kFourTapSoftness = 0.75f;
constexpr float kSlopeBias = 2.0f, kConstantBias = 4.0f;

static_assert(sizeof(LitVertex) == 40, "LitVertex is uploaded as it is");

// Ambient, wrapped diffuse and rim light are worked out per vertex (exact for flat faces under a directional light,
// smooth on rounded ones); only the texture, the shadow and the highlight are per pixel, which keeps the large
// table and walls cheap on a software renderer.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uEye;
uniform vec3 uViewForward;
uniform int uOrthographic;
uniform float uWrap;
uniform float uRim;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNormal0;
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vShadow;
out vec3 vAmbient;
out vec3 vKey;
out float vRim;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
    vWorld = world.xyz;
    vNormal = n;
    vUv = aUv0;
    vShadow = uShadowMatrix * vec4(world.xyz + n * uNormalOffset, 1.0);
    vec3 v = uOrthographic == 1 ? -uViewForward : normalize(uEye - world.xyz);
    vAmbient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vKey = uLightColor * clamp((dot(n, uToLight) + uWrap) / (1.0 + uWrap), 0.0, 1.0);
    float edge = 1.0 - max(dot(n, v), 0.0);
    vRim = uRim * edge * edge * edge;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
precision highp int;  // as in the vertex stage: uniforms shared by both must agree
precision highp sampler2DShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uEye;
uniform vec3 uViewForward;
uniform float uSpecular;
uniform float uShininess;
uniform float uShadowStrength;
uniform float uShadowSpread;
uniform int uReceive;
uniform int uOrthographic;
uniform int uShadowTaps;
uniform vec4 uFog;  // colour, and the distance where it is full; off at 0
uniform float uFogStart;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vShadow;
in vec3 vAmbient;
in vec3 vKey;
in float vRim;
out vec4 outColor;

float Lit() {
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One filtered tap compares a 2x2 block, so even it gives a ramp; four of them soften the edge further.
    if (uShadowTaps == 1) return texture(uShadowMap, p);
    float s = texture(uShadowMap, vec3(p.xy + vec2(-uShadowSpread, -uShadowSpread), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(uShadowSpread, -uShadowSpread), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(-uShadowSpread, uShadowSpread), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(uShadowSpread, uShadowSpread), p.z));
    return s * 0.25;
}

void main() {
    vec4 albedo = texture(uTexture, vUv) * uColor;
    float lit = uReceive == 1 ? Lit() : 1.0;
    float spec = 0.0;
    if (uSpecular > 0.0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 v = uOrthographic == 1 ? -uViewForward : normalize(uEye - vWorld);
        vec3 h = normalize(uToLight + v);
        spec = uSpecular * pow(max(dot(n, h), 0.0), uShininess) * lit * step(0.0, dot(n, uToLight));
    }
    vec3 key = vKey * mix(1.0 - uShadowStrength, 1.0, lit);
    vec3 rgb = albedo.rgb * (vAmbient + key) + (uLightColor * spec + vec3(vRim)) * albedo.a;
    rgb = min(rgb, vec3(1.0));
    if (uFog.w > uFogStart) {
        // Distance fog into the sky's colour: far things fade away instead of ending at a line.
        float f = clamp((distance(uEye, vWorld) - uFogStart) / (uFog.w - uFogStart), 0.0, 1.0);
        rgb = mix(rgb, uFog.rgb, f * f);
    }
    outColor = vec4(rgb, albedo.a);
}
)";

constexpr const char* kShadowVertexShader = R"(#version 300 es
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
void main() {
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

constexpr const char* kShadowFragmentShader = R"(#version 300 es
precision mediump float;
void main() {}
)";

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

GLuint Link(const char* vertex, const char* fragment, std::string* error) {
    return detail::LinkProgram(vertex, fragment, "lit shader", error);
}

}  // namespace

struct GpuMesh::Gl {
    uint64_t context = 0;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;

    bool Live() const { return context != 0 && context == detail::LiveContext(); }
    ~Gl() {
        if (!Live()) return;
        glDeleteBuffers(1, &indexBuffer);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
    }
};

GpuMesh::GpuMesh() = default;
GpuMesh::~GpuMesh() = default;

void GpuMesh::Set(std::vector<LitVertex> vertices, std::vector<uint32_t> indices, std::vector<Range> ranges) {
    for (uint32_t i : indices)
        if (i >= vertices.size()) throw std::out_of_range("mesh index past the vertices");
    for (const Range& r : ranges)
        if (size_t(r.first) + r.count > indices.size()) throw std::out_of_range("submesh past the indices");
    glm::vec3 lo(0), hi(0);
    for (size_t i = 0; i < vertices.size(); ++i) {
        lo = i ? glm::min(lo, vertices[i].position) : vertices[i].position;
        hi = i ? glm::max(hi, vertices[i].position) : vertices[i].position;
    }
    extent_ = glm::length(hi - lo);
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ranges_ = std::move(ranges);
    dirty_ = true;
}

struct LitRenderer::Gl {
    uint64_t context = 0;
    GLuint lit = 0, shadow = 0;
    GLuint instanceBuffer = 0;
    GLuint shadowTexture = 0, shadowFramebuffer = 0;
    // uniform locations
    GLint litViewProjection = -1, litShadowMatrix = -1, litNormalOffset = -1, color = -1, toLight = -1, lightColor = -1,
          sky = -1, ground = -1, eye = -1, viewForward = -1, specular = -1, shininess = -1, wrap = -1, rim = -1,
          shadowStrength = -1, shadowSpread = -1, receive = -1, orthographic = -1, shadowTaps = -1;
    GLint fog = -1, fogStart = -1;
    GLint shadowViewProjection = -1;
    bool shadowDrawn = false;

    bool Live() const { return context != 0 && context == detail::LiveContext(); }
    ~Gl() {
        if (!Live()) return;
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteTextures(1, &shadowTexture);
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteProgram(lit);
        glDeleteProgram(shadow);
    }
};

LitRenderer::LitRenderer() = default;
LitRenderer::~LitRenderer() = default;

bool LitRenderer::Ready() const { return gl_ && gl_->Live(); }

bool LitRenderer::Init(std::string* error) {
    if (detail::LiveContext() == 0) {
        SetError(error, "no OpenGL ES context is current");
        return false;
    }
    auto gl = std::make_unique<Gl>();
    gl->context = detail::LiveContext();
    gl->lit = Link(kVertexShader, kFragmentShader, error);
    if (!gl->lit) return false;
    gl->shadow = Link(kShadowVertexShader, kShadowFragmentShader, error);
    if (!gl->shadow) return false;
    const GLuint p = gl->lit;
    gl->litViewProjection = glGetUniformLocation(p, "uViewProjection");
    gl->litShadowMatrix = glGetUniformLocation(p, "uShadowMatrix");
    gl->litNormalOffset = glGetUniformLocation(p, "uNormalOffset");
    gl->color = glGetUniformLocation(p, "uColor");
    gl->toLight = glGetUniformLocation(p, "uToLight");
    gl->lightColor = glGetUniformLocation(p, "uLightColor");
    gl->sky = glGetUniformLocation(p, "uSky");
    gl->ground = glGetUniformLocation(p, "uGround");
    gl->eye = glGetUniformLocation(p, "uEye");
    gl->viewForward = glGetUniformLocation(p, "uViewForward");
    gl->specular = glGetUniformLocation(p, "uSpecular");
    gl->shininess = glGetUniformLocation(p, "uShininess");
    gl->wrap = glGetUniformLocation(p, "uWrap");
    gl->rim = glGetUniformLocation(p, "uRim");
    gl->shadowStrength = glGetUniformLocation(p, "uShadowStrength");
    gl->shadowSpread = glGetUniformLocation(p, "uShadowSpread");
    gl->receive = glGetUniformLocation(p, "uReceive");
    gl->orthographic = glGetUniformLocation(p, "uOrthographic");
    gl->shadowTaps = glGetUniformLocation(p, "uShadowTaps");
    gl->fog = glGetUniformLocation(p, "uFog");
    gl->fogStart = glGetUniformLocation(p, "uFogStart");
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(p, "uShadowMap"), kShadowUnitIndex);
    gl->shadowViewProjection = glGetUniformLocation(gl->shadow, "uViewProjection");
    glGenBuffers(1, &gl->instanceBuffer);

    glGenTextures(1, &gl->shadowTexture);
    glActiveTexture(kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, gl->shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glGenFramebuffers(1, &gl->shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, gl->shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        SetError(error, "the shadow map cannot be drawn to");
        return false;
    }
    gl_ = std::move(gl);
    return true;
}

void LitRenderer::Prepare(std::span<const LitItem> items, std::span<const LitMaterial> materials) {
    materials_.assign(materials.begin(), materials.end());
    order_.resize(items.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    auto key = [&](uint32_t i) {
        const LitItem& it = items[i];
        return std::make_tuple(it.mesh, it.submesh, it.material, it.castShadows);
    };
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    groups_.clear();
    instanceData_.resize(items.size() * kInstanceFloats);
    for (uint32_t n = 0; n < order_.size(); ++n) {
        const LitItem& it = items[order_[n]];
        if (!it.mesh || it.submesh < 0 || it.submesh >= it.mesh->SubmeshCount() || it.material < 0 ||
            it.material >= int(materials_.size()))
            continue;
        float* out = &instanceData_[size_t(n) * kInstanceFloats];
        std::copy_n(glm::value_ptr(it.model), kModelFloats, out);
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(it.model));
        std::copy_n(glm::value_ptr(normal), kNormalFloats, out + kModelFloats);
        if (!groups_.empty() && groups_.back().mesh == it.mesh && groups_.back().submesh == it.submesh &&
            groups_.back().material == it.material && groups_.back().casts == it.castShadows &&
            groups_.back().firstInstance + groups_.back().instanceCount == n)
            ++groups_.back().instanceCount;
        else
            groups_.push_back({it.mesh, it.submesh, it.material, it.castShadows, n, 1});
    }
    // Small things first: the big surfaces they stand on then fail the depth test early under them.
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const Group& a, const Group& b) { return a.mesh->extent_ < b.mesh->extent_; });
    drawCalls_ = 0;
    if (!Ready()) return;
    gl_->shadowDrawn = false;
    glBindBuffer(GL_ARRAY_BUFFER, gl_->instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceData_.size() * sizeof(float)), instanceData_.data(),
                 GL_STREAM_DRAW);
    // Upload what changed.
    for (const Group& g : groups_) {
        const GpuMesh& m = *g.mesh;
        if (m.gl_ && m.gl_->Live() && !m.dirty_) continue;
        if (!m.gl_ || !m.gl_->Live()) {
            m.gl_ = std::make_unique<GpuMesh::Gl>();
            m.gl_->context = detail::LiveContext();
            glGenVertexArrays(1, &m.gl_->vertexArray);
            glGenBuffers(1, &m.gl_->vertexBuffer);
            glGenBuffers(1, &m.gl_->indexBuffer);
            glBindVertexArray(m.gl_->vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, m.gl_->vertexBuffer);
            const auto stride = GLsizei(sizeof(LitVertex));
            glEnableVertexAttribArray(kPosition);
            glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(LitVertex, position)));
            glEnableVertexAttribArray(kNormal);
            glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(LitVertex, normal)));
            glEnableVertexAttribArray(kUv0);
            glVertexAttribPointer(kUv0, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(LitVertex, uv0)));
            glEnableVertexAttribArray(kUv1);
            glVertexAttribPointer(kUv1, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(LitVertex, uv1)));
            for (GLuint a = kModel; a < kNormalRows + 3; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gl_->indexBuffer);
            glBindVertexArray(0);
        }
        glBindBuffer(GL_ARRAY_BUFFER, m.gl_->vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices_.size() * sizeof(LitVertex)), m.vertices_.data(),
                     GL_STATIC_DRAW);
        glBindVertexArray(m.gl_->vertexArray);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices_.size() * sizeof(uint32_t)), m.indices_.data(),
                     GL_STATIC_DRAW);
        glBindVertexArray(0);
        m.dirty_ = false;
    }
}

void LitRenderer::BindGroup(const Group& group) {
    glBindVertexArray(group.mesh->gl_->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->instanceBuffer);
    const auto stride = GLsizei(kInstanceFloats * sizeof(float));
    const size_t base = size_t(group.firstInstance) * kInstanceFloats * sizeof(float);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(kNormalRows + c, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + (kModelFloats + c * 3) * sizeof(float)));
}

void LitRenderer::DrawShadows(const LitLight& light) {
    if (!Ready() || !light.shadows) return;
    glBindFramebuffer(GL_FRAMEBUFFER, gl_->shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Only faces towards the light cast, as the shapes are closed; double-sided ones cast with both.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);
    glUseProgram(gl_->shadow);
    glUniformMatrix4fv(gl_->shadowViewProjection, 1, GL_FALSE, glm::value_ptr(light.shadowViewProjection));
    for (const Group& g : groups_) {
        if (!g.casts) continue;
        if (materials_[size_t(g.material)].doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        BindGroup(g);
        const auto& range = g.mesh->ranges_[size_t(g.submesh)];
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.count), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(size_t(range.first) * sizeof(uint32_t)),
                                GLsizei(g.instanceCount));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_->shadowDrawn = true;
}

void LitRenderer::DrawView(const LitView& view, const LitLight& light, glm::ivec2 framebuffer) {
    if (!Ready()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glDisable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (view.clearColor) {
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearDepth) {
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    if (!groups_.empty()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glFrontFace(GL_CW);  // left-handed: clockwise faces are front
        glCullFace(GL_BACK);
        glUseProgram(gl_->lit);
        // Texture coordinates of the light's clip space: [-1, 1] to [0, 1].
        const glm::mat4 bias = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
        const bool shadows = light.shadows && gl_->shadowDrawn;
        const glm::mat4 shadowMatrix = bias * light.shadowViewProjection;
        glUniformMatrix4fv(gl_->litViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniformMatrix4fv(gl_->litShadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
        glUniform1f(gl_->litNormalOffset, kNormalOffset);
        glUniform3fv(gl_->toLight, 1, glm::value_ptr(light.toLight));
        glUniform3fv(gl_->lightColor, 1, glm::value_ptr(light.color));
        glUniform3fv(gl_->sky, 1, glm::value_ptr(light.sky));
        glUniform3fv(gl_->ground, 1, glm::value_ptr(light.ground));
        glUniform3fv(gl_->eye, 1, glm::value_ptr(view.eye));
        glUniform3fv(gl_->viewForward, 1, glm::value_ptr(view.forward));
        glUniform4f(gl_->fog, view.background.r, view.background.g, view.background.b, view.fogEnd);
        glUniform1f(gl_->fogStart, view.fogStart);
        glUniform1i(gl_->orthographic, view.orthographic ? 1 : 0);
        glUniform1f(gl_->shadowStrength, light.shadowStrength);
        glUniform1f(gl_->shadowSpread, light.shadowSoftness / float(kShadowMapSize));
        glUniform1i(gl_->shadowTaps, light.shadowSoftness >= kFourTapSoftness ? 4 : 1);
        glActiveTexture(kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, gl_->shadowTexture);
        glActiveTexture(GL_TEXTURE0);
        int boundMaterial = -1;
        for (const Group& g : groups_) {
            if (g.material != boundMaterial) {
                const LitMaterial& m = materials_[size_t(g.material)];
                detail::TextureGl::Bind(m.texture ? *m.texture : Renderer::White());
                glUniform4fv(gl_->color, 1, glm::value_ptr(m.color));
                glUniform1f(gl_->specular, m.specular);
                glUniform1f(gl_->shininess, std::max(m.shininess, 1.0f));
                glUniform1f(gl_->wrap, m.wrap);
                glUniform1f(gl_->rim, m.rim);
                glUniform1i(gl_->receive, shadows && m.receiveShadows ? 1 : 0);
                if (m.doubleSided)
                    glDisable(GL_CULL_FACE);
                else
                    glEnable(GL_CULL_FACE);
                boundMaterial = g.material;
            }
            BindGroup(g);
            const auto& range = g.mesh->ranges_[size_t(g.submesh)];
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.count), GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(size_t(range.first) * sizeof(uint32_t)),
                                    GLsizei(g.instanceCount));
            ++drawCalls_;
        }
        glBindVertexArray(0);
    }
    // Back to what the 2D drawing expects.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

}  // namespace engine::gfx
