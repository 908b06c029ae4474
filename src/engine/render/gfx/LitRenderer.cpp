/*
 * Draws meshes with instancing in OpenGL ES: a depth map seen from the light, then views that can
 * sample it. Init makes the GL objects, and each frame then runs Prepare, DrawShadows and DrawView
 * in that order, because Prepare resets the frame's state and uploads the meshes the draws rely
 * on. Both draw methods go through Collect, which culls the prepared entries, packs their matrices
 * into the buffer of that pass and leaves the draw list in groups_. GL objects remember the
 * context they were made in and count as lost once another is current.
 */
#include "engine/render/gfx/LitRenderer.h"
#include "engine/render/gfx/shader_gl.h"

#include "engine/render/gfx/texture_gl.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <tuple>

namespace engine::gfx {
namespace {

// These numbers must match the layout(location = ...) lines in the lit and shadow vertex shaders.
// Nothing looks them up by name, so a change on one side alone feeds the wrong data to the shader.
constexpr GLuint kPosition = 0, kNormal = 1, kUv0 = 2, kUv1 = 3;
constexpr GLuint kModel = 4;       // four columns, 4..7
constexpr GLuint kNormalRows = 8;  // three columns, 8..10
constexpr int kModelFloats = 16, kNormalFloats = 9;
// One instance is 25 floats, or 100 bytes: the model matrix first, then the normal matrix. Prepare
// writes this layout, Collect copies it in whole blocks and BindGroup points the attributes into
// it.
constexpr int kInstanceFloats = kModelFloats + kNormalFloats;
// The same texture unit in two forms: glActiveTexture takes the enum, the sampler uniform takes
// the plain index. Change both together.
constexpr GLenum kShadowUnit = GL_TEXTURE1;
constexpr int kShadowUnitIndex = 1;
// Shadow acne on rounded shapes is kept off by sampling a little outside the surface, and by a slope bias.
constexpr float kNormalOffset = 0.03f;
// Below this softness one filtered tap is soft enough, and it costs a quarter of four.
constexpr float kFourTapSoftness = 0.75f;
// Passed to glPolygonOffset while the shadow map is drawn. The first grows with the slope of the
// face as seen from the light, the second is a constant push; both move the stored depth away from
// the light.
constexpr float kSlopeBias = 2.0f, kConstantBias = 4.0f;

// Ten floats without padding: position 3, normal 3, and two texture coordinates of 2 each. The
// vertex array is copied to the GPU byte for byte, so a new field also needs an attribute set up
// in Prepare.
static_assert(sizeof(LitVertex) == 40, "LitVertex is uploaded as it is");

// Ambient, wrapped diffuse and rim light are worked out per vertex (exact for flat faces under a directional light,
// smooth on rounded ones); only the texture, the shadow and the highlight are per pixel, which keeps the large
// table and walls cheap on a software renderer. Each program is built for what it draws (a texture, received shadows
// and how many taps, a highlight, fog, the kind of view): a software renderer runs both sides of every branch, so
// work a material does not need is left out of its program rather than skipped at run time.
constexpr const char* kVertexShader = R"(
#if defined(FOG) || (defined(SPECULAR) && !defined(ORTHOGRAPHIC))
#define USES_WORLD
#endif
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
#ifdef ORTHOGRAPHIC
uniform vec3 uViewForward;
#else
uniform vec3 uEye;
#endif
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
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec4 vShadow;
#endif
#ifdef SPECULAR
out vec3 vNormal;
#endif
#ifdef USES_WORLD
out vec3 vWorld;
#endif
out vec3 vAmbient;
out vec3 vKey;
out float vRim;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
#ifdef USES_WORLD
    vWorld = world.xyz;
#endif
#ifdef SPECULAR
    vNormal = n;
#endif
#ifdef TEXTURED
    vUv = aUv0;
#endif
#ifdef SHADOWS
    vShadow = uShadowMatrix * vec4(world.xyz + n * uNormalOffset, 1.0);
#endif
#ifdef ORTHOGRAPHIC
    vec3 v = -uViewForward;
#else
    vec3 v = normalize(uEye - world.xyz);
#endif
    vAmbient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vKey = uLightColor * clamp((dot(n, uToLight) + uWrap) / (1.0 + uWrap), 0.0, 1.0);
    float edge = 1.0 - max(dot(n, v), 0.0);
    vRim = uRim * edge * edge * edge;
    gl_Position = uViewProjection * world;
}
)";

// Points outside the shadow map count as lit. Shadow dims the key light and the highlight but not
// the ambient or rim light: with strength 0.6, a fully shadowed pixel keeps 0.4 of its key light.
// The normal is flipped on back faces so that double-sided materials get a highlight on both. Fog
// is squared to start gently: from 10 to 30, a distance of 20 gives f = 0.5 and a mix of 0.25. The
// division needs an end different from the start, which DrawView ensures.
constexpr const char* kFragmentShader = R"(
#if defined(FOG) || (defined(SPECULAR) && !defined(ORTHOGRAPHIC))
#define USES_WORLD
#endif
precision highp float;
precision highp int;  // as in the vertex stage: uniforms shared by both must agree
precision highp sampler2DShadow;
uniform vec4 uColor;
uniform vec3 uLightColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowSpread;
in vec4 vShadow;
#endif
#ifdef SPECULAR
uniform vec3 uToLight;
uniform float uSpecular;
uniform float uShininess;
in vec3 vNormal;
#endif
#ifdef USES_WORLD
uniform vec3 uEye;
in vec3 vWorld;
#endif
#if defined(SPECULAR) && defined(ORTHOGRAPHIC)
uniform vec3 uViewForward;
#endif
#ifdef FOG
uniform vec4 uFog;  // colour, and the distance where it is full
uniform float uFogStart;
#endif
in vec3 vAmbient;
in vec3 vKey;
in float vRim;
out vec4 outColor;

#ifdef SHADOWS
float Lit() {
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One filtered tap compares a 2x2 block, so even it gives a ramp; four of them soften the edge further.
#ifndef FOUR_TAPS
    return texture(uShadowMap, p);
#else
    float s = texture(uShadowMap, vec3(p.xy + vec2(-uShadowSpread, -uShadowSpread), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(uShadowSpread, -uShadowSpread), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(-uShadowSpread, uShadowSpread), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(uShadowSpread, uShadowSpread), p.z));
    return s * 0.25;
#endif
}
#endif

void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uTexture, vUv) * uColor;
#else
    vec4 albedo = uColor;
#endif
#ifdef SHADOWS
    float lit = Lit();
    vec3 key = vKey * mix(1.0 - uShadowStrength, 1.0, lit);
#else
    float lit = 1.0;
    vec3 key = vKey;
#endif
    vec3 light = vec3(vRim);
#ifdef SPECULAR
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#ifdef ORTHOGRAPHIC
    vec3 v = -uViewForward;
#else
    vec3 v = normalize(uEye - vWorld);
#endif
    vec3 h = normalize(uToLight + v);
    float spec = uSpecular * pow(max(dot(n, h), 0.0), uShininess) * lit * step(0.0, dot(n, uToLight));
    light += uLightColor * spec;
#endif
    vec3 rgb = albedo.rgb * (vAmbient + key) + light * albedo.a;
    rgb = min(rgb, vec3(1.0));
#ifdef FOG
    // Distance fog into the sky's colour: far things fade away instead of ending at a line.
    float f = clamp((distance(uEye, vWorld) - uFogStart) / (uFog.w - uFogStart), 0.0, 1.0);
    rgb = mix(rgb, uFog.rgb, f * f);
#endif
    outColor = vec4(rgb, albedo.a);
}
)";

// Uses the same attribute locations as the lit shader, so a mesh's single vertex array serves both
// passes.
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

// Writes no colour, as the shadow framebuffer has only a depth attachment, which the rasteriser
// fills by itself.
constexpr const char* kShadowFragmentShader = R"(#version 300 es
precision mediump float;
void main() {}
)";

// What a lit program is built for, as bits of its index.
enum Feature : unsigned {
    // Each feature is one bit, so any combination is an index from 0 to 63 into the program array.
    // A further feature would take the value 64, raise the count to 128 and need its own line in
    // Defines.
    kTextured = 1,
    kShadows = 2,
    kFourTaps = 4,
    kSpecular = 8,
    kFog = 16,
    kOrthographic = 32,
    kFeatureCount = 64,
};

std::string Defines(unsigned features) {
    // The #version line has to come first in a GLSL ES 3.00 source, so it is put here and the two
    // lit shader bodies carry none. Both stages get the same defines, which keeps their in and out
    // variables matched. For example, features 3 defines TEXTURED and SHADOWS.
    std::string out = "#version 300 es\n";
    if (features & kTextured) out += "#define TEXTURED\n";
    if (features & kShadows) out += "#define SHADOWS\n";
    if (features & kFourTaps) out += "#define FOUR_TAPS\n";
    if (features & kSpecular) out += "#define SPECULAR\n";
    if (features & kFog) out += "#define FOG\n";
    if (features & kOrthographic) out += "#define ORTHOGRAPHIC\n";
    return out;
}

/// A view's six clip planes (x, y, z, w: inside where dot(xyz, p) + w >= 0), from its view-projection matrix.
struct Frustum {
    std::array<glm::vec4, 6> planes;

    explicit Frustum(const glm::mat4& m) {
        // glm matrices are indexed column first, so these gather the rows. A row times a point
        // gives one clip coordinate: r0 gives x and r3 gives w.
        const glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]},
            r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
        // A point is inside when -w <= x <= w, and likewise for y and z. Written as w + x >= 0 and
        // w - x >= 0, each pair of limits becomes a sum and a difference of rows.
        planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
        for (glm::vec4& p : planes) {
            // With unit normals the plane equation yields a distance in world units, which Touches
            // can compare with a radius. A plane with a zero normal is left as it is, to avoid
            // dividing by zero.
            const float length = glm::length(glm::vec3(p));
            if (length > 0) p /= length;
        }
    }
    // Rejects a sphere only when it lies wholly behind one plane. At a distance of -2, radius 1 is
    // culled and radius 3 is kept. A sphere outside near a corner of the view may still pass,
    // which costs a draw but never drops something visible.
    bool Touches(glm::vec3 centre, float radius) const {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

GLuint Link(const char* vertex, const char* fragment, std::string* error) {
    return detail::LinkProgram(vertex, fragment, "lit shader", error);
}

// The per-pass instance buffers: the shadow pass, then one for each view of a frame.
constexpr size_t kShadowPass = 0;

}  // namespace

// The GL names of one mesh, along with the context they belong to. They are made in Prepare, since
// Set makes no GL calls.
struct GpuMesh::Gl {
    uint64_t context = 0;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;

    bool Live() const { return context != 0 && context == detail::LiveContext(); }
    ~Gl() {
        // Names from a context that is gone may by now belong to other objects in the current one,
        // so they are dropped without being deleted.
        if (!Live()) return;
        glDeleteBuffers(1, &indexBuffer);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
    }
};

GpuMesh::GpuMesh() = default;
GpuMesh::~GpuMesh() = default;

void GpuMesh::Set(std::vector<LitVertex> vertices, std::vector<uint32_t> indices, std::vector<Range> ranges) {
    // Both checks run before any member changes, so a throw leaves the mesh as it was.
    for (uint32_t i : indices)
        if (i >= vertices.size()) throw std::out_of_range("mesh index past the vertices");
    for (const Range& r : ranges)
        if (size_t(r.first) + r.count > indices.size()) throw std::out_of_range("submesh past the indices");
    // The first vertex starts the box, so the origin does not count unless the mesh reaches it.
    // The sphere is drawn around the box: corners (0,0,0) and (2,2,1) give extent 3, radius 1.5
    // and centre (1, 1, 0.5). A mesh without vertices gets zero for all three.
    glm::vec3 lo(0), hi(0);
    for (size_t i = 0; i < vertices.size(); ++i) {
        lo = i ? glm::min(lo, vertices[i].position) : vertices[i].position;
        hi = i ? glm::max(hi, vertices[i].position) : vertices[i].position;
    }
    extent_ = glm::length(hi - lo);
    centre_ = (lo + hi) * 0.5f;
    radius_ = extent_ * 0.5f;
    // The counter is shared by all meshes, so no two calls give the same version. DrawShadows
    // records it in its key, which tells new contents apart even when the mesh sits at the same
    // address.
    static uint64_t changes = 0;  // meshes are set on the main thread only
    version_ = ++changes;
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ranges_ = std::move(ranges);
    // The upload waits for the next Prepare that has the mesh among its entries. The CPU copy is
    // kept after that, so the buffers can be filled again in a new context.
    dirty_ = true;
}

// A location stays at -1 when the program lacks that uniform, and GL ignores writes to -1.
// DrawView can therefore set every uniform without asking which features the program has.
struct LitRenderer::Program {
    GLuint id = 0;
    GLint viewProjection = -1, shadowMatrix = -1, normalOffset = -1, color = -1, toLight = -1, lightColor = -1,
          sky = -1, ground = -1, eye = -1, viewForward = -1, specular = -1, shininess = -1, wrap = -1, rim = -1,
          shadowStrength = -1, shadowSpread = -1, fog = -1, fogStart = -1;
    uint64_t viewSerial = 0;  // the view whose uniforms it holds
    // Remembers a failed build, so that the same shader is not compiled again for each group that
    // wants it.
    bool failed = false;
};

// Everything that lives and dies with one context. A half-built one can be destroyed too, since
// the glDelete calls ignore the name 0.
struct LitRenderer::Gl {
    uint64_t context = 0;
    std::array<Program, kFeatureCount> programs;
    GLuint shadow = 0;
    // Index 0 belongs to the shadow pass and index 1 onwards to the frame's views. Collect adds
    // buffers as they are needed and they are reused in later frames.
    std::vector<GLuint> instanceBuffers;  // by pass
    GLuint shadowTexture = 0, shadowFramebuffer = 0;
    GLint shadowViewProjection = -1;
    bool shadowDrawn = false;  // this frame's views may sample the map
    bool shadowValid = false;  // the map holds what shadowKey_ describes
    uint64_t viewSerial = 0;

    bool Live() const { return context != 0 && context == detail::LiveContext(); }
    ~Gl() {
        if (!Live()) return;
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteTextures(1, &shadowTexture);
        if (!instanceBuffers.empty()) glDeleteBuffers(GLsizei(instanceBuffers.size()), instanceBuffers.data());
        for (const Program& p : programs)
            if (p.id) glDeleteProgram(p.id);
        glDeleteProgram(shadow);
    }
};

LitRenderer::LitRenderer() = default;
LitRenderer::~LitRenderer() = default;

// False before a successful Init and again once the context has changed. The draw methods then
// return without drawing, until Init is called again.
bool LitRenderer::Ready() const { return gl_ && gl_->Live(); }

// Builds a program on first use and then returns it from the array. Needs gl_ to be set and its
// context current. On failure the returned program has id 0, which the caller must test; the error
// text is written only by the call that tried to build it. The reference stays good as long as gl_
// does, so DrawView can compare addresses.
LitRenderer::Program& LitRenderer::ProgramFor(unsigned features, std::string* error) {
    Program& p = gl_->programs[features];
    if (p.id || p.failed) return p;
    const std::string defines = Defines(features);
    p.id = Link((defines + kVertexShader).c_str(), (defines + kFragmentShader).c_str(), error);
    if (!p.id) {
        p.failed = true;
        return p;
    }
    const GLuint id = p.id;
    p.viewProjection = glGetUniformLocation(id, "uViewProjection");
    p.shadowMatrix = glGetUniformLocation(id, "uShadowMatrix");
    p.normalOffset = glGetUniformLocation(id, "uNormalOffset");
    p.color = glGetUniformLocation(id, "uColor");
    p.toLight = glGetUniformLocation(id, "uToLight");
    p.lightColor = glGetUniformLocation(id, "uLightColor");
    p.sky = glGetUniformLocation(id, "uSky");
    p.ground = glGetUniformLocation(id, "uGround");
    p.eye = glGetUniformLocation(id, "uEye");
    p.viewForward = glGetUniformLocation(id, "uViewForward");
    p.specular = glGetUniformLocation(id, "uSpecular");
    p.shininess = glGetUniformLocation(id, "uShininess");
    p.wrap = glGetUniformLocation(id, "uWrap");
    p.rim = glGetUniformLocation(id, "uRim");
    p.shadowStrength = glGetUniformLocation(id, "uShadowStrength");
    p.shadowSpread = glGetUniformLocation(id, "uShadowSpread");
    p.fog = glGetUniformLocation(id, "uFog");
    p.fogStart = glGetUniformLocation(id, "uFogStart");
    // Sampler units are stored in the program, so setting them once is enough. glUniform1i acts on
    // the program in use, hence the glUseProgram before it.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(id, "uShadowMap"), kShadowUnitIndex);
    return p;
}

bool LitRenderer::Init(std::string* error) {
    if (detail::LiveContext() == 0) {
        SetError(error, "no OpenGL ES context is current");
        return false;
    }
    auto gl = std::make_unique<Gl>();
    gl->context = detail::LiveContext();
    // Set before the first build because ProgramFor stores into gl_. Every failure further down
    // resets it, so Ready cannot report a half-made renderer. On a repeated Init the new object
    // starts with shadowValid false, so the map is drawn afresh even if the scene is the same.
    gl_ = std::move(gl);
    // The fullest program is built at once, so a shader that does not build is reported here.
    if (!ProgramFor(kTextured | kShadows | kFourTaps | kSpecular | kFog, error).id) {
        gl_.reset();
        return false;
    }
    auto& g = *gl_;
    g.shadow = Link(kShadowVertexShader, kShadowFragmentShader, error);
    if (!g.shadow) {
        gl_.reset();
        return false;
    }
    g.shadowViewProjection = glGetUniformLocation(g.shadow, "uViewProjection");

    glGenTextures(1, &g.shadowTexture);
    glActiveTexture(kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs the compare mode, and so does linear filtering of a depth texture.
    // With GL_LEQUAL a tap gives 1, meaning lit, where the point is no farther from the light than
    // the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glGenFramebuffers(1, &g.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTexture, 0);
    // There is no colour attachment, so colour drawing and reading are turned off. These settings
    // are kept by the framebuffer object and need no repeating.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        SetError(error, "the shadow map cannot be drawn to");
        gl_.reset();
        return false;
    }
    return true;
}

// Materials are copied, but entries_ holds plain mesh pointers, so the meshes must stay alive and
// unchanged until the last view of the frame is drawn.
void LitRenderer::Prepare(std::span<const LitItem> items, std::span<const LitMaterial> materials) {
    materials_.assign(materials.begin(), materials.end());
    order_.resize(items.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    auto key = [&](uint32_t i) {
        const LitItem& it = items[i];
        // Sorting by this key puts items that can share one draw call next to each other. The sort
        // is stable, so equal items keep their given order and an unchanged scene yields the same
        // instance data, which lets DrawShadows recognise it.
        return std::make_tuple(it.mesh, it.submesh, it.material, it.castShadows);
    };
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    entries_.clear();
    instanceData_.clear();
    for (uint32_t i : order_) {
        const LitItem& it = items[i];
        // An item with no mesh, or with a submesh or material index out of range, is skipped. The
        // sort above only compares the pointers, so a null mesh does no harm there.
        if (!it.mesh || it.submesh < 0 || it.submesh >= it.mesh->SubmeshCount() || it.material < 0 ||
            it.material >= int(materials_.size()))
            continue;
        // The bounding sphere in the world: the largest axis scale stretches it the most.
        const glm::mat3 axes(it.model);
        // Compares squared column lengths and takes one root at the end. Axis scales of 1, 2 and 3
        // give 3, so a mesh radius of 0.5 becomes 1.5.
        const float scale =
            std::sqrt(std::max({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])}));
        const glm::vec3 centre = glm::vec3(it.model * glm::vec4(it.mesh->centre_, 1));
        // Numbers the groups of equal mesh, submesh and material: A, A, B get runs 0, 0, 1. Copies
        // that differ only in casting shadows share a run, so a view can draw them together.
        uint32_t run = 0;
        if (!entries_.empty()) {
            const Entry& last = entries_.back();
            const bool alike = last.mesh == it.mesh && last.submesh == it.submesh && last.material == it.material;
            run = alike ? last.run : last.run + 1;
        }
        entries_.push_back({it.mesh, it.submesh, it.material, it.castShadows, centre, it.mesh->radius_ * scale, run});
        // Entry n has its floats at n * kInstanceFloats. Collect relies on this, so an entry and
        // its block must be added together.
        const size_t at = instanceData_.size();
        instanceData_.resize(at + kInstanceFloats);
        std::copy_n(glm::value_ptr(it.model), kModelFloats, &instanceData_[at]);
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling;
        // the shader restores their length. It needs an invertible matrix, so no axis may be
        // scaled to zero.
        const glm::mat3 normal = glm::inverseTranspose(axes);
        std::copy_n(glm::value_ptr(normal), kNormalFloats, &instanceData_[at + kModelFloats]);
    }
    drawCalls_ = 0;
    viewsDrawn_ = 0;
    shadowsRedrawn_ = false;
    if (!Ready()) return;
    gl_->shadowDrawn = false;
    // Upload what changed.
    const GpuMesh* previous = nullptr;
    for (const Entry& e : entries_) {
        // Entries are sorted by mesh, so comparing with the one before is enough to handle each
        // mesh once.
        if (e.mesh == previous) continue;
        previous = e.mesh;
        const GpuMesh& m = *e.mesh;
        if (m.gl_ && m.gl_->Live() && !m.dirty_) continue;
        // Reached for a new mesh and for one whose context was lost. In the second case the old
        // object sees that it is not live and deletes nothing.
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
            // Locations 4 to 10 advance once per instance rather than per vertex. Their pointers
            // are left to BindGroup, since buffer and offset differ from draw to draw.
            for (GLuint a = kModel; a < kNormalRows + 3; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
            // The index buffer binding is recorded in the vertex array, so it is made while that
            // array is bound. The array is then released first, so that later bindings do not
            // change it.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gl_->indexBuffer);
            glBindVertexArray(0);
        }
        glBindBuffer(GL_ARRAY_BUFFER, m.gl_->vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices_.size() * sizeof(LitVertex)), m.vertices_.data(),
                     GL_STATIC_DRAW);
        // Binding the vertex array brings back this mesh's own index buffer as the target of the
        // upload below.
        glBindVertexArray(m.gl_->vertexArray);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices_.size() * sizeof(uint32_t)), m.indices_.data(),
                     GL_STATIC_DRAW);
        glBindVertexArray(0);
        m.dirty_ = false;
    }
}

// Fills visible_, groups_ and passData_, which all passes share. The results last until the next
// call, so a pass must finish drawing its groups before another one collects.
void LitRenderer::Collect(const glm::mat4& viewProjection, bool castersOnly, size_t pass) {
    const Frustum frustum(viewProjection);
    // Depth along the view: clip-space z grows with distance in perspective and orthographic views alike.
    const glm::vec4 depthRow{viewProjection[0][2], viewProjection[1][2], viewProjection[2][2], viewProjection[3][2]};
    visible_.clear();
    for (size_t n = 0; n < entries_.size(); ++n) {
        const Entry& e = entries_[n];
        if (castersOnly && !e.casts) continue;
        if (!frustum.Touches(e.centre, e.radius)) continue;
        visible_.push_back({uint32_t(n), e.run, glm::dot(depthRow, glm::vec4(e.centre, 1))});
    }
    // Near copies first within each group: the far ones behind them then fail the depth test before shading.
    std::stable_sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
        return a.run != b.run ? a.run < b.run : a.depth < b.depth;
    });
    groups_.clear();
    passData_.clear();
    // Counts the instances packed so far, which gives a new group its first instance. Two of A and
    // one of B give A (first 0, count 2) and B (first 2, count 1). Each group carries its own
    // start, so the list can be reordered afterwards without moving the instance data.
    uint32_t count = 0;
    for (const Visible& v : visible_) {
        const Entry& e = entries_[v.entry];
        passData_.insert(passData_.end(), instanceData_.begin() + std::ptrdiff_t(v.entry * kInstanceFloats),
                         instanceData_.begin() + std::ptrdiff_t((v.entry + 1) * kInstanceFloats));
        Group* last = groups_.empty() ? nullptr : &groups_.back();
        if (last && last->mesh == e.mesh && last->submesh == e.submesh && last->material == e.material)
            ++last->instanceCount;
        else
            groups_.push_back({e.mesh, e.submesh, e.material, count, 1});
        ++count;
    }
    // Small things first: the big surfaces they stand on then fail the depth test early under them.
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const Group& a, const Group& b) { return a.mesh->extent_ < b.mesh->extent_; });
    if (!Ready()) return;
    // Each pass of a frame has a buffer of its own, so a later view does not replace the data that
    // an earlier pass draws from.
    while (gl_->instanceBuffers.size() <= pass) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        gl_->instanceBuffers.push_back(buffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, gl_->instanceBuffers[pass]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(passData_.size() * sizeof(float)), passData_.data(), GL_STREAM_DRAW);
}

// Points the mesh's instance attributes at the group's first instance, as the draw call takes no
// starting instance. For first instance 2 the base is 2 * 25 * 4 = 200 bytes, and the normal
// matrix starts 64 bytes later, at 264. The pointers stay in the vertex array, which other groups
// and passes also use, so this must run before every draw. It leaves the vertex array bound for
// that draw.
void LitRenderer::BindGroup(const Group& group, size_t pass) {
    glBindVertexArray(group.mesh->gl_->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->instanceBuffers[pass]);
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
    // Returning here leaves shadowDrawn false, so the frame's views use programs without shadows.
    if (!Ready() || !light.shadows) return;
    Collect(light.shadowViewProjection, true, kShadowPass);
    // What the map is drawn from: the light, and each caster's mesh, submesh, sidedness and place, in draw order.
    ShadowKey& key = nextShadowKey_;
    key.light = light.shadowViewProjection;
    key.casters.clear();
    for (const Group& g : groups_)
        key.casters.push_back(
            {g.mesh, g.mesh->version_, g.submesh, materials_[size_t(g.material)].doubleSided, g.instanceCount});
    key.instances.assign(passData_.begin(), passData_.end());
    // Set before the comparison, because a map kept from an earlier frame can be sampled just like
    // a new one.
    gl_->shadowDrawn = true;
    // When only the camera has moved, the key is unchanged and the old map stays in use. Material
    // colours are not part of the key, since they do not affect depth.
    if (gl_->shadowValid && key == shadowKey_) return;
    // Swapping instead of copying keeps the storage of both keys, so their vectors can be refilled
    // next time without a new allocation.
    std::swap(shadowKey_, nextShadowKey_);
    shadowsRedrawn_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, gl_->shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // The scissor would also cut the clear, and a closed depth mask would stop it, so both are set
    // before glClear.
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
        if (materials_[size_t(g.material)].doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        BindGroup(g, kShadowPass);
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
    // Set once the map is filled; from here on a matching key is enough to skip the drawing.
    gl_->shadowValid = true;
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
    // glClear leaves the depth buffer alone while the depth mask is off, so the mask is opened
    // first.
    if (view.clearDepth) {
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    // The first view uses pass 1, the second pass 2, and so on. Prepare sets the count back to
    // zero, so each frame reuses the same buffers.
    const size_t pass = kShadowPass + 1 + viewsDrawn_++;
    Collect(view.viewProjection, false, pass);
    if (!groups_.empty()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glFrontFace(GL_CW);  // left-handed: clockwise faces are front
        glCullFace(GL_BACK);
        // Texture coordinates of the light's clip space: [-1, 1] to [0, 1].
        const glm::mat4 bias = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
        const bool shadows = light.shadows && gl_->shadowDrawn;
        const glm::mat4 shadowMatrix = bias * light.shadowViewProjection;
        unsigned viewFeatures = 0;
        // An end at or below the start turns fog off, which also keeps the shader's division away
        // from zero.
        if (view.fogEnd > view.fogStart) viewFeatures |= kFog;
        if (view.orthographic) viewFeatures |= kOrthographic;
        const unsigned taps = light.shadowSoftness >= kFourTapSoftness ? unsigned(kFourTaps) : 0u;
        // Uniform values stay in a program between views. The serial marks which view a program
        // was last set up for, so the view's values are sent once per program. Counting starts at
        // 1, so a new program with 0 never seems up to date.
        const uint64_t serial = ++gl_->viewSerial;
        glActiveTexture(kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, gl_->shadowTexture);
        glActiveTexture(GL_TEXTURE0);
        // Starting from null makes the first group call glUseProgram, whatever program was left in
        // use before.
        const Program* bound = nullptr;
        int boundMaterial = -1;
        for (const Group& g : groups_) {
            const LitMaterial& m = materials_[size_t(g.material)];
            // Picks the cheapest program that can draw the material: a texture, received shadows
            // at softness 1 and no highlight give 1 + 2 + 4 = 7.
            unsigned features = viewFeatures;
            if (m.texture) features |= kTextured;
            if (shadows && m.receiveShadows) features |= kShadows | taps;
            if (m.specular > 0) features |= kSpecular;
            Program& p = ProgramFor(features);
            // A group whose program did not build is left out, and the rest of the view is still
            // drawn.
            if (!p.id) continue;
            if (&p != bound) {
                glUseProgram(p.id);
                bound = &p;
                // Material uniforms belong to the program, so after a switch they must be sent
                // again even if the material is the same.
                boundMaterial = -1;
                if (p.viewSerial != serial) {
                    p.viewSerial = serial;
                    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
                    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
                    glUniform1f(p.normalOffset, kNormalOffset);
                    glUniform3fv(p.toLight, 1, glm::value_ptr(light.toLight));
                    glUniform3fv(p.lightColor, 1, glm::value_ptr(light.color));
                    glUniform3fv(p.sky, 1, glm::value_ptr(light.sky));
                    glUniform3fv(p.ground, 1, glm::value_ptr(light.ground));
                    glUniform3fv(p.eye, 1, glm::value_ptr(view.eye));
                    glUniform3fv(p.viewForward, 1, glm::value_ptr(view.forward));
                    glUniform4f(p.fog, view.background.r, view.background.g, view.background.b, view.fogEnd);
                    glUniform1f(p.fogStart, view.fogStart);
                    glUniform1f(p.shadowStrength, light.shadowStrength);
                    // Softness is measured in shadow map texels and turned into texture
                    // coordinates here. The four taps lie that far from the centre on both axes,
                    // so a softness of 1.5 puts them three texels apart.
                    glUniform1f(p.shadowSpread, light.shadowSoftness / float(kShadowMapSize));
                }
            }
            if (g.material != boundMaterial) {
                if (m.texture) detail::TextureGl::Bind(*m.texture);
                glUniform4fv(p.color, 1, glm::value_ptr(m.color));
                glUniform1f(p.specular, m.specular);
                // The shader raises a value that can be 0 to this power, and GLSL leaves pow(0, y)
                // undefined for y <= 0.
                glUniform1f(p.shininess, std::max(m.shininess, 1.0f));
                glUniform1f(p.wrap, m.wrap);
                glUniform1f(p.rim, m.rim);
                if (m.doubleSided)
                    glDisable(GL_CULL_FACE);
                else
                    glEnable(GL_CULL_FACE);
                boundMaterial = g.material;
            }
            BindGroup(g, pass);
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
