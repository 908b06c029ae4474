/*
 * Lays a strip of meshes and box colliders along a path. Rebuild cuts the path's length into
 * spans, asks PieceObject for an object for each, poses it at the span's middle and writes its
 * geometry in the piece's own space. LateUpdate calls Rebuild when the path's version differs from
 * the recorded one or a piece has gone missing. The handles in pieces_ are the shared state: slot
 * i belongs to span i, so live objects are used again from one rebuild to the next.
 */
#include "engine/path/PathMesh.h"

#include <fmt/format.h>
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/physics3d/Collider.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine::path {
namespace {

/// One piece's stretch of the path: where it starts and ends along it.
struct Span {
    float from = 0, to = 0;
};

// Cuts the length into equal steps with a remainder at the end. With a piece length of 4, a length
// of 10.3 gives 0-4, 4-8 and 8-10.3, while 9 gives 0-4 and 4-9, because the tail of 1 is under
// half a step.
std::vector<Span> Spans(float length, float pieceLength) {
    std::vector<Span> spans;
    // Written as a negated test so that a NaN length also gives no spans.
    if (!(length > 0)) return spans;
    // The floor keeps the loop advancing when the piece length is zero or negative.
    const float step = std::max(pieceLength, 1e-3f);
    for (float from = 0; from < length; from += step) spans.push_back({from, std::min(from + step, length)});
    // A short tail joins the piece before it rather than standing as a sliver.
    if (spans.size() > 1 && spans.back().to - spans.back().from < 0.5f * step) {
        spans.pop_back();
        spans.back().to = length;
    }
    return spans;
}

}  // namespace

// Dead handles are skipped, so a position in the result can differ from the slot in pieces_.
std::vector<Object*> PathMesh::Pieces() const {
    std::vector<Object*> out;
    for (const auto& piece : pieces_)
        if (Object* o = piece.TryGet()) out.push_back(o);
    return out;
}

// Returns the live object of a slot untouched, so a changed template or parent only affects pieces
// made afterwards. Rebuild dereferences the renderer and the collider without a check and relies
// on both staying on the piece.
Object& PathMesh::PieceObject(size_t index, Transform& under) {
    if (index < pieces_.size())
        if (Object* o = pieces_[index].TryGet()) return *o;
    Object* made = nullptr;
    if (const Object* original = pieceTemplate.TryGet()) {
        made = &Instantiate(*original, &under);
        made->SetName(fmt::format("Piece {}", index));
    } else {
        made = &CreateObject(fmt::format("Piece {}", index), &under);
    }
    Object& o = *made;
    auto* renderer = o.GetComponent<render3d::MeshRenderer3D>();
    if (!renderer) {
        renderer = &o.AddComponent<render3d::MeshRenderer3D>();
        // Only a renderer added here has its shadows turned off; one copied from the template
        // keeps its own setting.
        renderer->castShadows = false;
    }
    // Its own mesh, never one shared with the template.
    renderer->mesh = std::make_shared<render3d::Mesh>();
    if (!o.GetComponent<physics3d::BoxCollider>()) o.AddComponent<physics3d::BoxCollider>();
    o.SetActive(true);
    if (index >= pieces_.size()) pieces_.resize(index + 1);
    pieces_[index] = Handle<Object>(o);
    return o;
}

void PathMesh::Rebuild() {
    const Path* p = path.TryGet();
    // Recorded the same way LateUpdate computes it, with 0 for no path, so a path that disappears
    // after a build at another version triggers a rebuild that removes the pieces.
    builtVersion_ = p ? p->Version() : 0;
    const std::vector<glm::vec3> points = p ? p->WorldPoints() : std::vector<glm::vec3>{};
    const Polyline line(points);
    const std::vector<glm::vec3> ups = p ? p->WorldUps() : std::vector<glm::vec3>{};
    // Without a path the line is empty and there are no spans, which is why the loop below may
    // dereference p unchecked.
    const std::vector<Span> spans = Spans(line.Length(), pieceLength);
    Transform& under = parent ? *parent : GetTransform();
    const float half = 0.5f * width;

    for (size_t i = 0; i < spans.size(); ++i) {
        const Span span = spans[i];
        // The samples of this stretch: its ends and every path point between them.
        std::vector<float> at{span.from};
        float along = 0;
        for (size_t k = 1; k < points.size(); ++k) {
            along += glm::distance(points[k - 1], points[k]);
            // The margin keeps a path point that falls on a span's end from being sampled twice,
            // which would add a quad of no length. With points at 0, 3, 4 and 7 along, the span
            // 0-4 is sampled at 0, 3 and 4.
            if (along > span.from + 1e-4f && along < span.to - 1e-4f) at.push_back(along);
        }
        at.push_back(span.to);

        Object& piece = PieceObject(i, under);
        Transform& t = piece.GetTransform();
        const PathPose middle = p->PoseAlong(line, ups, 0.5f * (span.from + span.to));
        // The pose has to be set before the vertices are computed, since they are converted into
        // this transform's local space.
        t.SetPosition(middle.position);
        t.SetRotation(middle.rotation);

        std::vector<glm::vec3> positions, normals;
        std::vector<glm::vec2> uvs;
        std::vector<uint32_t> triangles;
        const glm::quat toLocal = glm::inverse(t.Rotation());
        for (float d : at) {
            const PathPose pose = p->PoseAlong(line, ups, d);
            // With up along +y and forward along +z this gives +x.
            const glm::vec3 right = glm::normalize(glm::cross(pose.up, pose.forward));
            const glm::vec3 base = pose.position + lift * pose.up;
            // Measured against the span's real length, so a longer merged last piece stretches the
            // texture. In the span 0-4 a sample at 3 gets 0.75.
            const float v = (d - span.from) / (span.to - span.from);
            // Each sample adds two vertices, left then right, so left ones have even indices and
            // right ones odd. The triangle indices below depend on this order.
            positions.push_back(t.InverseTransformPoint(base - half * right));
            positions.push_back(t.InverseTransformPoint(base + half * right));
            normals.push_back(toLocal * pose.up);
            normals.push_back(toLocal * pose.up);
            uvs.push_back({0, v});
            uvs.push_back({1, v});
        }
        for (uint32_t k = 0; k + 1 < uint32_t(at.size()); ++k) {
            // Clockwise seen from above the road: left, next left, right; then right, next left, next right.
            const uint32_t l = 2 * k, r = l + 1, nl = l + 2, nr = l + 3;
            triangles.insert(triangles.end(), {l, nl, r, r, nl, nr});
        }

        auto& renderer = *piece.GetComponent<render3d::MeshRenderer3D>();
        if (!materials.empty()) renderer.materials = materials;
        render3d::Mesh& mesh = *renderer.mesh;
        // The triangles need no comparison: they follow from the number of samples alone, which
        // the positions already reflect.
        if (mesh.positions != positions || mesh.uv0 != uvs || mesh.normals != normals) {
            mesh.positions = std::move(positions);
            mesh.normals = std::move(normals);
            mesh.uv0 = std::move(uvs);
            mesh.tangents.clear();
            mesh.submeshes = {std::move(triangles)};
            mesh.RecalculateTangents();
            mesh.Changed();
        }

        auto& box = *piece.GetComponent<physics3d::BoxCollider>();
        const glm::vec3 size{width, colliderHeight, span.to - span.from};
        // The box's top face sits colliderDrop below the piece's origin. With a height of 0.2 and
        // no drop the centre is at -0.1 and the box reaches from -0.2 to 0; lift plays no part.
        const glm::vec3 center{0, -colliderDrop - 0.5f * colliderHeight, 0};
        if (box.size != size || box.center != center) {
            box.size = size;
            box.center = center;
            box.ShapeChanged();
        }
    }
    // Pieces past the new end go.
    for (size_t i = spans.size(); i < pieces_.size(); ++i)
        if (Object* o = pieces_[i].TryGet()) Destroy(*o);
    pieces_.resize(std::min(pieces_.size(), spans.size()));
}

// Only the path's version and lost pieces are watched. A new width, lift or piece length shows
// after a call to Rebuild or the path's next change.
void PathMesh::LateUpdate() {
    const Path* p = path.TryGet();
    const unsigned version = p ? p->Version() : 0;
    const bool lost = std::any_of(pieces_.begin(), pieces_.end(), [](const Handle<Object>& h) { return !h; });
    if (version != builtVersion_ || lost) Rebuild();
}

// The pieces may hang under another parent, so they are destroyed here explicitly.
void PathMesh::OnDestroy() {
    for (const auto& piece : pieces_)
        if (Object* o = piece.TryGet()) Destroy(*o);
}

}  // namespace engine::path
