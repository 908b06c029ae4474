/*
 * Carries a crop from growing to ready to harvested, with one reusable state object for each
 * stage. The field sets the group and index and switches to production; OnGrown makes the crop
 * ready; the farmer's contact then starts a routine that fills the hands and finally marks the
 * crop harvested. The states draw through ShowMesh on the production root, which Start finds, so
 * no state may be entered before Start has run.
 */
#include "games/farm_sorting/ItemStateManager.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "games/farm_sorting/ObjectPool.h"
#include "games/farm_sorting/PlayerControler.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_sorting/SoundEffectsManager.h"
#include "platform/Log.h"

namespace SortingGame {

using engine::render3d::MeshRenderer3D;

void ItemStateManager::Describe(engine::Type<ItemStateManager>& type) {
    type.Field("_itemData", &ItemStateManager::_itemData)
        .Field("_currentItemIndex", &ItemStateManager::_currentItemIndex)
        .Operation("OnGrown", &ItemStateManager::OnGrown);
}

// The crop needs at least one child, and the first must be the production root.
void ItemStateManager::Start() {
    _productionRoot = engine::Handle<engine::Transform>(&GetTransform().Child(0));
    _productionRoot->SetLocalScale(glm::vec3(1));
}

void ItemStateManager::Update() {
    if (_currentState) _currentState->UpdaterState(*this);
}

// Only entering is reported, so a farmer already inside when the crop ripens must step out and in
// again to cut it.
void ItemStateManager::OnTriggerEnter(engine::physics3d::Collider& other) {
    if (_currentState) _currentState->OnContact(*this, other);
}

void ItemStateManager::SwitchState(ItemBaseState& state) {
    if (_currentState) _currentState->ExitState(*this);
    _currentState = &state;
    state.EnterState(*this);
}

// In a group of three kinds, index 2 gives the last, while 3 or -1 gives null. The pointer reaches
// into the group's own list, so it is good only while that group and its list stay unchanged.
const Item* ItemStateManager::CurrentItem() const {
    if (!_itemData || _currentItemIndex < 0 || size_t(_currentItemIndex) >= _itemData->Items.size()) return nullptr;
    return &_itemData->Items[size_t(_currentItemIndex)];
}

// A null model clears the look, while an empty material list keeps the materials already on the
// renderer.
void ItemStateManager::ShowMesh(std::shared_ptr<const engine::render3d::Model> model,
                                const std::vector<engine::render3d::Material>& materials) {
    auto* renderer = _productionRoot->GetObject().GetComponent<MeshRenderer3D>();
    if (!renderer) return;
    renderer->model = std::move(model);
    if (!materials.empty()) renderer->materials = materials;
}

void ItemStateManager::OnGrown() {
    SwitchState(collectableState_);
    tween::PunchScale(_productionRoot, glm::vec3(kPunch), kPunchSeconds, kPunchVibrato, 1);
}

// Takes a handle because the routine runs over many frames and the hands may be gone before it
// ends.
void ItemStateManager::Harvest(engine::Handle<PlayerHands> hands) { StartRoutine(SpwanItems(hands)); }

engine::Routine ItemStateManager::SpwanItems(engine::Handle<PlayerHands> hands) {
    const glm::vec3 at = GetTransform().Position();
    if (ObjectPool* pool = ObjectPool::instance())
        pool->SpwanFromPool("SlashEffect", at + glm::vec3(0, kEffectRise, 0), glm::quat(1, 0, 0, 0));
    tween::PunchRotation(_productionRoot, glm::vec3(kPunch), kPunchSeconds, kPunchVibrato, 1);

    if (hands && hands->Hands && hands->Hands->ChildCount() >= kCrowdedHands)
        platform::Log("{} is the ChildCount", hands->Hands->ChildCount());
    // Each piece of the crop into the hands, a moment apart.
    const Item* item = CurrentItem();
    // Without a valid kind the count is zero, so the crop goes straight to harvested, and inside
    // the loop both the item and its group are known to exist.
    const int count = item ? item->CollectionCount : 0;
    for (int i = 0; i < count; ++i) {
        ObjectPool* pool = ObjectPool::instance();
        engine::Object* piece = pool ? pool->SpwanFromPool("StackItem", at, glm::quat(1, 0, 0, 0)) : nullptr;
        if (piece && hands) {
            // A pooled piece may have served another kind before, so its look, code and heights
            // are written before it reaches the hands.
            if (auto* renderer = piece->GetComponent<MeshRenderer3D>()) {
                renderer->model = item->CollectibleMesh;
                if (!item->CollectibleMeshMaterials.empty()) renderer->materials = item->CollectibleMeshMaterials;
            }
            if (auto* data = piece->GetComponent<ItemObject>()) {
                data->SetColorCode(_itemData->ClassificationCode);
                data->SetHandDistance(item->HandsStackDistance);
                data->SetCartDistance(item->CartStackDistance);
            }
            hands->AddItem(*piece);
        }
        // The wait also follows the last piece: four pieces come at 0, 0.125, 0.25 and 0.375 s,
        // and the crop counts as harvested at 0.5 s.
        co_await engine::Seconds(kHarvestStep);
    }
    // From here IsHarvested is true, which the field requires of every crop before it grows again.
    SwitchState(postCollectionState_);
}

void ProductionState::EnterState(ItemStateManager& item) {
    const Item* kind = item.CurrentItem();
    if (kind) item.ShowMesh(kind->ProductionMesh, kind->ProductionMeshMaterials);
    engine::Transform& root = item.GetRootTranfrom();
    // The growth animation and the punch both work on this root, so its scale is put back to full
    // before the animation restarts.
    root.SetLocalScale(glm::vec3(1));
    if (auto* growth = root.GetObject().GetComponent<engine::TweenAnimation>()) {
        growth->Stop();
        growth->Play();
    }
}

void CollectableState::EnterState(ItemStateManager& item) {
    platform::Log("CollectableState Enter");
    // The same state object serves every growth, so the mark left by the last harvest has to be
    // cleared.
    _invoke = false;
    // The empty list keeps the materials that production put on.
    if (const Item* kind = item.CurrentItem()) item.ShowMesh(kind->ProductionMesh, {});
}

void CollectableState::OnContact(ItemStateManager& item, engine::physics3d::Collider& other) {
    if (_invoke) {
        platform::Log("already invoked");
        return;
    }
    engine::Object* farmer = &other.GetObject();
    // The collider may sit on a child of the farmer, so the object of its rigidbody is tried next.
    if (!farmer->GetComponent<PlayerControler>())
        if (auto* body = other.AttachedRigidbody()) farmer = &body->GetObject();
    auto* hands = farmer->GetComponent<PlayerHands>();
    if (!farmer->GetComponent<PlayerControler>() || !hands) {
        platform::Log("PlayerControler notfound");
        return;
    }
    // Room is asked for once, for the whole crop and not for each piece. Refusing leaves the crop
    // uncut, so the farmer can come back with room.
    if (hands->isStackFull()) {
        platform::Log("Player Stack is full");
        return;
    }
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance()) sounds->PlayAudioOnce("CropCut");
    item.Harvest(engine::Handle<PlayerHands>(hands));
    // The crop stays in this state while its pieces are handed over, so this mark is what stops a
    // second contact from starting another harvest.
    _invoke = true;
}

void PostCollectionState::EnterState(ItemStateManager& item) { item.ShowMesh(nullptr, {}); }

}  // namespace SortingGame
