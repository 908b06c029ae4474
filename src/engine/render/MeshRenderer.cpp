/*
 * Draws a mesh by moving its vertices to world space on the CPU at each draw, and answers where it
 * is on the screen. Covers goes the other way: it brings the screen point into the mesh's local
 * space and tests it against the untransformed triangles. Both screen queries need a main camera,
 * and without one report no hit or no centre.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// 16-bit indices reach this many vertices in one draw.
constexpr size_t kMaxVertices = 65536;

// The sign of each cross product tells which side of an edge p is on. Accepting all of either sign
// makes the winding irrelevant, and zero counts, so a point on an edge is inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 q) {
        return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x);
    };
    const float d0 = side(a, b, p), d1 = side(b, c, p), d2 = side(c, a, p);
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

}  // namespace

float MeshRenderer::Depth() const { return GetTransform().Position().z; }

void MeshRenderer::Draw(gfx::Renderer& renderer) {
    if (!mesh || mesh->indices.empty() || color.a <= 0) return;
    // A mesh too big for one draw is left out rather than drawn wrong; generators keep to the limit.
    if (mesh->vertices.size() > kMaxVertices) return;
    // A texture set in code comes first, then the sprite's, then plain white, so the mesh still
    // shows its colours with no picture.
    const gfx::Texture* tex = texture ? texture.get() : (sprite && sprite->texture ? sprite->texture.get() : nullptr);
    if (!tex) tex = &gfx::Renderer::White();
    const Transform& t = GetTransform();
    const glm::mat4& toWorld = t.LocalToWorld();
    const glm::vec4 tint = glm::clamp(color, 0.f, 1.f);
    // The buffers are members so that their memory is reused from one draw to the next.
    vertices_.resize(mesh->vertices.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const glm::vec4 c =
            (mesh->colors.size() == vertices_.size() ? glm::vec4(mesh->colors[i]) / 255.f : glm::vec4(1)) * tint;
        vertices_[i] = {glm::vec3(toWorld * glm::vec4(mesh->vertices[i], 1)),
                        mesh->uv.size() == vertices_.size() ? mesh->uv[i] : glm::vec2(0),
                        glm::u8vec4(c * 255.f + 0.5f)};
    }
    // A trailing partial triangle is dropped: 8 indices draw as 6.
    indices_.resize(mesh->indices.size() - mesh->indices.size() % 3);
    for (size_t i = 0; i < indices_.size(); ++i) indices_[i] = uint16_t(mesh->indices[i]);
    renderer.DrawTriangles(*tex, vertices_, indices_, blend);
}

bool MeshRenderer::Covers(glm::vec2 screen) const {
    Camera* camera = Camera::Main();
    if (!camera || !mesh) return false;
    // Scaled to nothing on an axis, it covers nothing (the inverse would map every point to its middle).
    const glm::vec3 scale = GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const glm::vec3 local = GetTransform().InverseTransformPoint(camera->ScreenToWorld(screen));
    const auto& v = mesh->vertices;
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        // The mesh may not have been validated, so a triangle with an index past the vertices is
        // skipped.
        if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
        if (InTriangle(glm::vec2(local), glm::vec2(v[a]), glm::vec2(v[b]), glm::vec2(v[c]))) return true;
    }
    return false;
}

std::optional<glm::vec2> MeshRenderer::ScreenCenter() const {
    Camera* camera = Camera::Main();
    if (!camera || !mesh || mesh->vertices.empty()) return std::nullopt;
    // The middle of the local bounding box, which for an uneven shape can lie outside its
    // triangles.
    const auto [lo, hi] = mesh->Bounds();
    return camera->WorldToScreen(GetTransform().TransformPoint((lo + hi) * 0.5f));
}

}  // namespace engine
