/*
 * Takes pieces into the farmer's arms and keeps the pile's height, the camera framing and the full
 * indicator in step with it. AddItem starts a Stack routine per piece, which parents it to Hands
 * at once but adds it to _holdingItems only half a second later. Fullness therefore counts
 * children of Hands, while stacking heights come from the pieces already in the list. Whoever
 * takes a piece off uses PopTop for the list and UpdateStackPoint for the height.
 */
#include "games/farm_sorting/PlayerHands.h"

#include <algorithm>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "games/farm_sorting/PlayerControler.h"
#include "games/farm_sorting/SoundEffectsManager.h"

namespace SortingGame {

void PlayerHands::Describe(engine::Type<PlayerHands>& type) {
    type.Field("_animator", &PlayerHands::_animator)
        .Field("_holdingLimit", &PlayerHands::_holdingLimit)
        .Field("_risePoint", &PlayerHands::_risePoint)
        .Field("_leafes", &PlayerHands::_leafes)
        .Field("_indicator", &PlayerHands::_indicator)
        .Field("Hands", &PlayerHands::Hands)
        .Field("_dynamicCamera", &PlayerHands::_dynamicCamera)
        .Field("_cam", &PlayerHands::_cam)
        .Field("NewItemStack", &PlayerHands::NewItemStack)
        .Field("OnHandsFull", &PlayerHands::OnHandsFull)
        .Operation("StartDance", &PlayerHands::StartDance);
}

PlayerHands* PlayerHands::Of(engine::physics3d::Collider& collider) {
    if (auto* hands = collider.GetObject().GetComponent<PlayerHands>()) return hands;
    auto* body = collider.AttachedRigidbody();
    return body ? body->GetObject().GetComponent<PlayerHands>() : nullptr;
}

void PlayerHands::Start() {
    if (engine::Object* cam = _cam.TryGet()) _framingTransposer = cam->GetComponent<engine::camera::VirtualCamera>();
}

void PlayerHands::UpdateCameraOffset() {
    if (!_dynamicCamera || !_cam) return;
    // Three pieces in the pile give an offset of 58 up and 70 back.
    if (engine::camera::VirtualCamera* framing = _framingTransposer.TryGet())
        framing->trackedObjectOffset = {0, float(_holdingItems.size()) + kCameraRise, kCameraBack};
}

void PlayerHands::Update() {
    // Refreshed once a frame, so isStackFull can lag behind a piece added in the same frame.
    _isHandsFull = Hands && Hands->ChildCount() >= _holdingLimit;
    if (engine::Object* indicator = _indicator.TryGet(); indicator && indicator->ActiveSelf() != _isHandsFull)
        indicator->SetActive(_isHandsFull);
}

float PlayerHands::TopDistance() const {
    if (_holdingItems.empty() || !_holdingItems.back()) return 0;
    const auto* top = _holdingItems.back()->GetObject().GetComponent<ItemObject>();
    return top ? top->HandStackingDistance() : 0;
}

void PlayerHands::AddItem(engine::Object& piece) {
    if (engine::render3d::ParticleSystem3D* leaves = _leafes.TryGet()) leaves->Emit(kLeaves);
    StartRoutine(Stack(engine::Handle<engine::Object>(piece)));
}

// Several of these can run at once when pieces arrive quickly, each with its own wait.
engine::Routine PlayerHands::Stack(engine::Handle<engine::Object> piece) {
    engine::Transform& t = piece->GetTransform();
    const engine::Handle<engine::Transform> moving(&t);
    t.SetParent(&Hands.Get(), true);
    // The new piece is already a child here, so with a limit of 6 the sixth raises this, and so
    // does each one beyond it.
    if (Hands->ChildCount() >= _holdingLimit) OnHandsFull.Raise();
    // Half the height at which it would land now: a stack point of 2 and a top distance of 1 give
    // 1.5, on the way to 3.
    const float rise = _holdingItems.empty() ? 0 : (_newStackPoint.y + TopDistance()) * 0.5f;
    tween::LocalMove(moving, _risePoint + glm::vec3(0, rise, 0), kFlySeconds);
    tween::LocalRotate(moving, glm::vec3(0), kFlySeconds);
    co_await engine::Seconds(kFlySeconds);

    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance()) sounds->PlayAudioOnceForce("CropIntoHands");
    float y = 0;
    if (!_holdingItems.empty()) {
        // Worked out again after the wait, since other pieces may have landed or left meanwhile.
        // The step up is the stacking distance of the piece below, not of the one landing.
        _newStackPoint = {0, _newStackPoint.y + TopDistance(), 0};
        y = _newStackPoint.y;
    }
    tween::LocalMove(moving, {0, y, 0}, kFlySeconds);
    _holdingItems.push_back(moving);
    UpdateCameraOffset();
    NewItemStack.Raise();
}

void PlayerHands::UpdateStackPoint(const ItemObject& piece) {
    // The first piece rests at 0 and adds no height, so the lower clamp matters when the pile runs
    // out: two pieces of 0.4 stand at a stack point of 0.4, and taking both off gives 0 and then 0
    // again.
    _newStackPoint.y = std::clamp(_newStackPoint.y - piece.HandStackingDistance(), 0.f, kTopMost);
}

void PlayerHands::PopTop() {
    if (!_holdingItems.empty()) _holdingItems.pop_back();
}

void PlayerHands::StartDance(std::string animationTrigger) { StartRoutine(Dance(std::move(animationTrigger))); }

engine::Routine PlayerHands::Dance(std::string trigger) {
    co_await engine::Seconds(kDanceWait);
    auto* walker = GetObject().GetComponent<PlayerControler>();
    if (walker) walker->SetEnabled(false);
    if (engine::Animator* animator = _animator.TryGet()) {
        animator->SetApplyRootMotion(true);
        animator->SetTrigger(trigger);
    }
    co_await engine::Seconds(kDanceSeconds);
    // Looked up again because the animator may have gone during the dance. Root motion can carry
    // the figure away from its parent, so its local place and turn are put back to none before
    // walking resumes.
    if (engine::Animator* animator = _animator.TryGet()) {
        animator->SetApplyRootMotion(false);
        animator->GetTransform().SetLocalPosition(glm::vec3(0));
        animator->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (walker) walker->SetEnabled(true);
}

}  // namespace SortingGame
