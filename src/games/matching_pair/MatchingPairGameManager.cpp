/*
 * Spawns the foods under its own transform, puts them back on a restart and reports when no child
 * is left. OnGameStart first fits the walls and narrows the camera's event mask, then makes the
 * copies and remembers them in _instantiatedObject. RestartGame reuses those same objects instead
 * of spawning new ones. Both draw fixed positions from a shared pool through TakeSpawnPoint.
 * CheckForResult relies on the basket having moved foods to other parents.
 */
#include "games/matching_pair/MatchingPairGameManager.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "games/matching_pair/AdjustColliderToSafeArea.h"

namespace MatchingPair {

void MatchingPairGameManager::Describe(engine::Type<MatchingPairGameManager>& type) {
    type.Field("_collectingObject", &MatchingPairGameManager::_collectingObject)
        .Field("_noOfPairsToSpawn", &MatchingPairGameManager::_noOfPairsToSpawn)
        .Field("_halfPieces", &MatchingPairGameManager::_halfPieces)
        .Field("_shouldSpawnAtFixedPosition", &MatchingPairGameManager::_shouldSpawnAtFixedPosition)
        .Field("_objectsToSpawn", &MatchingPairGameManager::_objectsToSpawn)
        .Field("_spawnPosition", &MatchingPairGameManager::_spawnPosition)
        .Field("OnGameComplete", &MatchingPairGameManager::OnGameComplete)
        .Field("OnGameRestart", &MatchingPairGameManager::OnGameRestart)
        .Operation("OnGameStart", &MatchingPairGameManager::OnGameStart)
        .Operation("RestartGame", &MatchingPairGameManager::RestartGame)
        .Operation("CheckForResult", &MatchingPairGameManager::CheckForResult)
        .Operation("ChangePhysicsRaycastLayer", &MatchingPairGameManager::ChangePhysicsRaycastLayer)
        .Operation("DefaultPhysicRaycaster", &MatchingPairGameManager::DefaultPhysicRaycaster);
}

namespace {

// Draws points in the cube from -1 to 1 and keeps the first that lies within the unit sphere,
// which spreads them evenly through its volume. For example, (0.9, 0.9, 0) has a squared length of
// 1.62 and is drawn again. The number of random draws therefore varies from call to call.
glm::vec3 InsideUnitSphere() {
    auto& random = engine::Random::Instance();
    while (true) {
        // Braces draw x, y and z in turn on every CPU; a call's arguments may be taken in either order.
        const glm::vec3 p{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

}  // namespace

// The first enabled manager keeps the role for as long as its handle is live; a later one does not
// replace it.
void MatchingPairGameManager::OnEnable() {
    if (!Instance) Instance = this;
}

// Clears just the bits of these two layers and leaves the rest of the mask as it was.
// DefaultPhysicRaycaster does not restore the earlier mask but turns every layer on.
void MatchingPairGameManager::ChangePhysicsRaycastLayer() {
    _mainCamera = engine::Camera::Main3D();
    if (engine::Camera* camera = _mainCamera.TryGet())
        camera->eventMask &= ~engine::physics3d::Physics3D::LayerMask({"Interaction Layer", "TouchInputLayer"});
}

void MatchingPairGameManager::DefaultPhysicRaycaster() {
    _mainCamera = engine::Camera::Main3D();
    if (engine::Camera* camera = _mainCamera.TryGet()) camera->eventMask = engine::physics3d::kAllLayers;
}

// The pool must not be empty on entry. Refilling right after the last point is taken keeps that
// true for the next call, so with 3 points the fourth call starts a new round.
glm::vec3 MatchingPairGameManager::TakeSpawnPoint() {
    const int index = engine::Random::Instance().Range(0, int(_tempPositionToSpawn.size()));
    const glm::vec3 point = _tempPositionToSpawn[size_t(index)].Get().Position();
    _tempPositionToSpawn.erase(_tempPositionToSpawn.begin() + index);
    if (_tempPositionToSpawn.empty()) _tempPositionToSpawn = _spawnPosition;
    return point;
}

void MatchingPairGameManager::OnGameStart() {
    if (AdjustColliderToSafeArea* fit = AdjustColliderToSafeArea::Instance.TryGet()) fit->AdjustSafeArea();
    ChangePhysicsRaycastLayer();
    // With _noOfPairsToSpawn at 2, three kinds give 4 copies each, 12 foods in all. With
    // _halfPieces set, each kind is spawned once and the pair count is ignored.
    const int copies = _halfPieces ? 1 : 2 * _noOfPairsToSpawn;
    // An empty _spawnPosition falls back to the manager's own position, as TakeSpawnPoint would
    // have nothing to pick from.
    const bool fixed = _shouldSpawnAtFixedPosition && !_spawnPosition.empty();
    if (fixed) _tempPositionToSpawn = _spawnPosition;
    for (const auto& kind : _objectsToSpawn) {
        for (int i = 0; i < copies; ++i) {
            const glm::vec3 at = fixed ? TakeSpawnPoint() + InsideUnitSphere() * kFixedSpread
                                       : GetTransform().Position() + InsideUnitSphere();
            engine::Object& copy = Instantiate(kind.Get(), &GetTransform());
            copy.GetTransform().SetPosition(at);
            copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            copy.SetActive(true);
            if (auto* drag = copy.GetComponent<BexaCore3d::DragDropHandler>()) drag->DropTarget = _collectingObject;
            _spawnedObject = copy;
            _instantiatedObject.emplace_back(copy);
        }
    }
}

void MatchingPairGameManager::RestartGame() {
    const bool fixed = _shouldSpawnAtFixedPosition && !_spawnPosition.empty();
    for (const auto& handle : _instantiatedObject) {
        engine::Object* object = handle.TryGet();
        if (!object) continue;
        // Foods taken by the basket hang under another parent; they must be children again for
        // CheckForResult to count them.
        object->GetTransform().SetParent(&GetTransform());
        if (fixed) {
            // The whole list joins the pool for every food, so points can repeat on a restart.
            _tempPositionToSpawn.insert(_tempPositionToSpawn.end(), _spawnPosition.begin(), _spawnPosition.end());
            object->GetTransform().SetPosition(TakeSpawnPoint() + InsideUnitSphere() * kFixedSpread);
        } else {
            object->GetTransform().SetPosition(GetTransform().Position());
        }
        // A kinematic body does not respond to forces, so the food would not fall or move when
        // pushed.
        if (auto* body = object->GetComponent<engine::physics3d::Rigidbody>()) body->isKinematic = false;
        object->SetActive(true);
    }
    OnGameRestart.Raise();
}

// Every child counts, whatever it is, and the count is taken just at this moment, so call it after
// the foods have left for the basket.
void MatchingPairGameManager::CheckForResult() {
    _managerChildCount = GetTransform().ChildCount();
    if (_managerChildCount == 0) OnGameComplete.Raise();
}

}  // namespace MatchingPair
