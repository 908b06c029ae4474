/*
 * Cuts the item in front of the blade into two objects. Start indexes the special tags and begins
 * the first chop, and CutEvent begins further ones. Chop waits, then casts a ray to pick the
 * target; Slice works out the halves from the blade's pose, and ApplyPieces puts them into the
 * scene. The target lives on as the left half, while the right half is a new object. CapMaterial
 * and _previousTaskCancel carry over from one cut to the next.
 */
#include "games/cutting/Blade.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/cutting/ItemMarkers.h"
#include "games/cutting/MeshExtensions.h"
#include "platform/Log.h"

namespace CuttingGame {

using engine::render3d::Material;
using engine::render3d::Mesh;
using engine::render3d::MeshRenderer3D;
namespace physics = engine::physics3d;

void Blade::Describe(engine::Type<Blade>& type) {
    type.Field("CapMaterial", &Blade::CapMaterial)
        .Field("OnItemCut", &Blade::OnItemCut)
        .Field("OnNonSlicibleItemCut", &Blade::OnNonSlicibleItemCut)
        .Field("_specialItems", &Blade::_specialItems)
        .Operation("CutEvent", &Blade::CutEvent);
}

void Blade::Start() {
    _specialItemsDictionary.clear();
    // The map holds indices into _specialItems, which Slice uses to raise the event, so the list
    // must keep its order after this.
    for (size_t i = 0; i < _specialItems.size(); ++i)
        if (!_specialItemsDictionary.emplace(_specialItems[i].Tag, i).second) {
            _specialItemsDictionary.clear();
            platform::Error("{}: the special item tag \"{}\" is given twice", GetObject().Name(), _specialItems[i].Tag);
            return;  // no first chop; later ones still cut
        }
    CutEvent();
}

void Blade::OnDestroy() {
    // A cut still on its worker stops at its next check rather than running on for nobody.
    if (_previousTaskCancel) _previousTaskCancel->Cancel();
}

// Requests made while a chop is waiting out its delay are dropped, not queued.
void Blade::CutEvent() {
    if (!_invoke) StartRoutine(Chop());
}

engine::Routine Blade::Chop() {
    _invoke = true;
    co_await engine::Seconds(kChopDelay);
    // Cleared before the ray is cast, so each early exit below leaves the blade ready for the next
    // request.
    _invoke = false;
    const engine::Transform& t = GetTransform();
    const physics::RaycastHit hit = physics::Physics3D::Raycast(t.Position(), t.Forward(), 1e4f);
    if (!hit) co_return;
    engine::Object& target = hit.collider->GetObject();
    if (auto* fixed = target.GetComponent<NonSliceableItem>()) {
        if (!fixed->isInvoked()) {
            OnNonSlicibleItemCut.Raise();
            fixed->Cut();
        }
        co_return;
    }
    if (!target.GetComponent<MeshRenderer3D>()) co_return;
    Slice(target, engine::CancellationToken::Until(engine::CancellationToken::Clock::now() +
                                                   std::chrono::milliseconds(int(kCutSeconds * 1000))));
}

// The target is changed only in the last step, ApplyPieces, so an exception caught before that
// leaves it whole and ends as a logged error. The new cap material and the special item's event
// come first and aren't undone.
void Blade::Slice(engine::Object& target, engine::CancellationToken token) {
    try {
        if (auto* item = target.GetComponent<SliceableItem>()) {
            // Stays set after this cut: a target without a SliceableItem, such as a right half
            // made by ApplyPieces, is capped with the material last set.
            CapMaterial = item->GetInsideMaterial();
            if (auto special = _specialItemsDictionary.find(item->GetTag()); special != _specialItemsDictionary.end()) {
                _specialItems[special->second].Event.Raise();
                platform::Log("smash");
            }
        }
        // A newer cut calls off the one before; the two share the time-out's flag, so either ends it.
        if (_previousTaskCancel) _previousTaskCancel->Cancel();
        _previousTaskCancel = token;
        token.ThrowIfCancellationRequested();

        auto* renderer = target.GetComponent<MeshRenderer3D>();
        const Mesh* mesh = renderer ? renderer->CurrentMesh() : nullptr;
        if (!mesh) throw std::runtime_error("nothing drawn to cut");
        std::vector<Material> materials;
        for (size_t i = 0; i < mesh->submeshes.size(); ++i) materials.push_back(renderer->MaterialOf(int(i)));
        // Reuses the submesh that already has the cap's material. With materials A and B, a cap of
        // B gives index 1; a cap of C gives index 2 and is appended, which keeps materials and
        // submesh indices in step.
        auto found = std::find(materials.begin(), materials.end(), CapMaterial);
        const int capSubMeshIndex = int(found - materials.begin());
        if (found == materials.end()) materials.push_back(CapMaterial);

        const engine::Transform& itemPose = target.GetTransform();
        const engine::Transform& bladePose = GetTransform();
        // The cut is worked out in the item's own space, where the mesh's vertices are. The
        // conjugate of a unit rotation is its inverse, so this brings the blade's right axis
        // there.
        glm::vec3 normal = glm::conjugate(itemPose.Rotation()) * bladePose.Right();
        const float length = glm::length(normal);
        normal = length > 1e-5f ? normal / length : glm::vec3(0);
        const glm::vec3 point = itemPose.InverseTransformPoint(bladePose.Position());
        // Points p on the plane satisfy dot(normal, p) + d = 0: a normal of (1, 0, 0) through (2,
        // 0, 0) gives d = -2.
        const Extensions::Plane plane{normal, -glm::dot(normal, point)};

        auto [left, right] = Extensions::MeshExtensions::Cut(*mesh, plane, capSubMeshIndex, token);
        // A blade that only grazes the item leaves it whole: an empty piece would get a body and ride for ever.
        if (left->TriangleCount() == 0 || right->TriangleCount() == 0) return;
        ApplyPieces(target, materials, std::move(left), std::move(right));
    } catch (const std::exception& e) {
        platform::Error("{}: the slice of {} failed: {}", GetObject().Name(), target.Name(), e.what());
    }
}

// Relies on Slice having found a renderer on the target and triangles in both pieces; the renderer
// is dereferenced here without a test.
void Blade::ApplyPieces(engine::Object& target, const std::vector<Material>& materials, std::shared_ptr<Mesh> left,
                        std::shared_ptr<Mesh> right) {
    auto& renderer = *target.GetComponent<MeshRenderer3D>();
    target.SetName("LeftSide");
    renderer.mesh = left;
    renderer.materials = materials;

    engine::Transform& itemPose = target.GetTransform();
    engine::Object& rightSide = CreateObject("RightSide", itemPose.Parent());
    engine::Transform& rightPose = rightSide.GetTransform();
    // Both meshes are in the item's space, so the right piece needs the same parent and pose to
    // line up with the left one.
    rightPose.SetPosition(itemPose.Position());
    rightPose.SetRotation(itemPose.Rotation());
    rightPose.SetLocalScale(itemPose.LocalScale());
    auto& rightRenderer = rightSide.AddComponent<MeshRenderer3D>();
    rightRenderer.mesh = right;
    rightRenderer.materials = materials;
    rightRenderer.castShadows = renderer.castShadows;
    rightRenderer.receiveShadows = renderer.receiveShadows;

    if (auto* first = target.GetComponent<physics::Collider>()) Destroy(*first);
    auto& leftCollider = target.AddComponent<physics::MeshCollider>();
    leftCollider.convex = true;
    leftCollider.mesh = left;
    leftCollider.ShapeChanged();

    auto& rightCollider = rightSide.AddComponent<physics::MeshCollider>();
    // A small piece tumbles as a hull of its own; a big one stays exact and rides without a body.
    if (size_t(right->TriangleCount()) * 3 < kConvexIndexLimit) {
        rightCollider.convex = true;
        if (!rightSide.GetComponent<physics::Rigidbody>()) rightSide.AddComponent<physics::Rigidbody>();
    }
    rightCollider.mesh = right;
    rightCollider.ShapeChanged();

    // The left piece gets a body whatever its size, unless it already has one, for instance from
    // an earlier cut.
    if (!target.GetComponent<physics::Rigidbody>()) target.AddComponent<physics::Rigidbody>();
    // Raised last, so listeners find both pieces with their meshes and new colliders set.
    OnItemCut.Raise();
}

}  // namespace CuttingGame
