/*
 * Carries a piece through its drag, drop and merge. PointerDown stores where the drag began;
 * PointerUp looks at the pieces under the drop and either merges, settles in a cell or slides
 * back. A merge runs as a chain of tweens: MergeWith sends both pieces to the midpoint through
 * MeetAndThen, then the callbacks carry on and end in SetupObject, which clears the merge flags
 * and makes the piece draggable again. Cells and new levels come from MergeObjectSpawner's static
 * state.
 */
#include "games/minigames/MergeObject.h"

#include <string>

#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "games/minigames/MergeObjectSpawner.h"
#include "games/minigames/MergingGameManager.h"
#include "utilities/ComponentExtensions.h"
#include "utilities/ScreenBoundsManager.h"

namespace MiniGames {

engine::EventList<engine::Handle<engine::Object>, int> MergeObject::OnSetup;
engine::EventList<int> MergeObject::OnCorrectMatch;
engine::EventList<> MergeObject::OnIncorrectMatch;
engine::EventList<glm::vec3> MergeObject::OnMergeComplete;
engine::EventList<> MergeObject::OnLastMatch;

void MergeObject::Describe(engine::Type<MergeObject>& type) {
    type.Field("_restrictMovement", &MergeObject::_restrictMovement)
        .Field("_draggable", &MergeObject::_draggable)
        .Field("_spriteRendererGroup", &MergeObject::_spriteRendererGroup);
}

void MergeObject::Awake() {
    if (_spriteRendererGroup && !_spriteRendererGroup->spriteRenderers.empty())
        _initialSortingLayer = _spriteRendererGroup->SortingLayer();
}

void MergeObject::OnEnable() { PopIn(); }

void MergeObject::PopIn() {
    const glm::vec2 offset = MergeObjectSpawner::RandomInCell(kCellRadius);
    GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    GetTransform().SetLocalScale(glm::vec3(0));
    tween::Scale(engine::Handle<engine::Transform>(GetTransform()), 1.f, kMergeSeconds).Ease(tween::OutBack);
}

void MergeObject::Start() {
    using utilities::ScreenBoundsManager;
    const float o = ScreenBoundsManager::CameraOrthographicSize(),
                halfWidth = ScreenBoundsManager::GetScreenHalfWidth();
    // The limits keep one unit of margin on three sides and three at the top. With halfWidth 8 and
    // o 5, x runs from -7 to 7 and y from -4 to 2.
    if (_restrictMovement) {
        _restrictMovement->MinimumX = 1 - halfWidth;
        _restrictMovement->MaximumX = halfWidth - 1;
        _restrictMovement->MinimumY = 1 - o;
        _restrictMovement->MaximumY = o - 3;
    }
    if (_draggable) {
        // The listeners hold a handle, not `this`, so a call after the piece is gone does nothing.
        engine::Handle<MergeObject> self(this);
        _draggable->onPointerDownEvent.AddListener([self] {
            if (self) self->PointerDown();
        });
        _draggable->onPointerUpEvent.AddListener([self] {
            if (self) self->PointerUp();
        });
    }
    if (_spriteRendererGroup && !_spriteRendererGroup->spriteRenderers.empty())
        _initialSortingLayer = _spriteRendererGroup->SortingLayer();
}

void MergeObject::OnDestroy() {
    if (_draggable) {
        _draggable->onPointerDownEvent.RemoveAllListeners();
        _draggable->onPointerUpEvent.RemoveAllListeners();
    }
}

void MergeObject::LateUpdate() {
    // The kit hands a dropped piece back to the finger a frame after the drop; a piece that is merging stays out
    // of reach until it is set up again, or a grab would stop the merge half done.
    if (merging_ && _draggable) _draggable->isDraggable = false;
}

bool MergeObject::IsAtLastLevel() const { return _objectLevel == MergingGameManager::MaxLevel; }

void MergeObject::SetupObject(int level) {
    _objectLevel = level;
    merging_ = growing_ = false;
    const int levels = GetTransform().ChildCount() - 1;  // the last child is the interaction collider
    // A piece with five children has levels 0 to 3; level 3 shows child 3 and hides children 0 to
    // 2.
    for (int i = 0; i < levels; ++i) GetTransform().Child(i).GetObject().SetActive(i == level);
    if (_draggable) {
        _draggable->tagToCompare = std::to_string(level);
        _draggable->isDraggable = true;
    }
    if (_spriteRendererGroup && !_initialSortingLayer.empty())
        _spriteRendererGroup->SetSortingLayer(_initialSortingLayer);
    OnSetup.Raise(engine::Handle<engine::Object>(GetObject()), level);
}

void MergeObject::PointerDown() {
    StopAllRoutines();
    _initialDragPosition = GetTransform().Position();
    if (_spriteRendererGroup) _spriteRendererGroup->SetSortingOrder(kDragOrder);
}

void MergeObject::PointerUp() {
    const float delay = _draggable ? _draggable->resetDuration : 0;
    engine::Handle<MergeObject> self(this);
    // The raised order is kept for the length of the slide back, so the piece stays in front until
    // it arrives.
    utilities::ComponentExtensions::Invoke(
        *this,
        [self] {
            if (self && self->_spriteRendererGroup) self->_spriteRendererGroup->SetSortingOrder(kRestOrder);
        },
        delay);
    const glm::vec3 d = GetTransform().Position() - _initialDragPosition;
    // A move shorter than 0.00001 units counts as a tap: no cell change and no event.
    if (glm::dot(d, d) < 1e-10f) return;
    std::vector<MergeObject*> candidates;
    if (_draggable)
        for (auto* collider : _draggable->OverlappingInteractionColliders()) {
            engine::Object* parent = collider->GetObject().Parent();
            auto* other = parent ? parent->GetComponent<BexaBase::GameUtils::Draggable>() : nullptr;
            // Pieces in a merge have isDraggable off, so they are not candidates, and a drop on
            // them alone counts as a drop on nothing.
            if (other && other != _draggable.TryGet() && other->isDraggable)
                if (auto* piece = parent->GetComponent<MergeObject>()) candidates.push_back(piece);
        }
    // A matching piece wins even when others overlap: a level 2 piece dropped over levels 3 and 2
    // merges with the 2.
    for (MergeObject* other : candidates)
        if (other->_draggable->tagToCompare == _draggable->tagToCompare) {
            MergeWith(*other);
            return;
        }
    if (candidates.empty()) {
        // The cell is claimed while the piece still has its old parent, which is how the spawner
        // knows which cell to free.
        GetTransform().SetParent(&MergeObjectSpawner::GetNearestParent(GetTransform()), true);
        return;
    }
    OnIncorrectMatch.Raise();
    tween::Move(engine::Handle<engine::Transform>(GetTransform()), _initialDragPosition,
                _draggable ? _draggable->resetDuration : 0.5f);
}

void MergeObject::MeetAndThen(glm::vec3 partner, bool raiseEvents, std::function<void()> then) {
    merging_ = true;
    if (_draggable) _draggable->isDraggable = false;
    engine::Handle<engine::Transform> self(GetTransform());
    _midpointPosition = (GetTransform().Position() + partner) * 0.5f;
    // Only one partner is told to raise events, so a merge is announced once, with the level
    // before growth.
    if (raiseEvents) {
        if (IsAtLastLevel())
            OnLastMatch.Raise();
        else
            OnCorrectMatch.Raise(_objectLevel);
    }
    tween::Move(self, _midpointPosition, kMergeSeconds).OnComplete(std::move(then));
}

void MergeObject::MergeWith(MergeObject& other) {
    // Both positions are read before either tween starts, so the two pieces work out the same
    // midpoint.
    const glm::vec3 mine = GetTransform().Position(), theirs = other.GetTransform().Position();
    engine::Handle<MergeObject> a(this), b(&other);
    // Top-level pieces both restart at level 0 where they met, with no new cell or growth.
    const bool top = IsAtLastLevel();
    if (!top) b->growing_ = true;  // counted at its new level from now on, for the dropped piece's new level
    MeetAndThen(theirs, false, [a, top] {
        if (!a) return;
        if (top)
            a->SetupObject(0);
        else
            a->Replace();
    });
    other.MeetAndThen(mine, true, [b, top] {
        if (!b) return;
        if (top)
            b->SetupObject(0);
        else
            b->Grow();
    });
}

void MergeObject::Replace() {
    engine::Handle<MergeObject> self(this);
    GetTransform().SetParent(&MergeObjectSpawner::GetRandomParent(&GetTransform()), true);
    // Scaled to nothing first, so the move to the new cell and the change of level are not seen.
    GetTransform().SetLocalScale(glm::vec3(0));
    const glm::vec2 offset = MergeObjectSpawner::RandomInCell(kCellRadius);
    tween::LocalMove(engine::Handle<engine::Transform>(GetTransform()), {offset.x, offset.y, 0}, kMergeSeconds)
        .OnComplete([self] {
            if (!self) return;
            // The partner may or may not have finished Grow by now; CountedLevel gives the same
            // level in both cases.
            self->SetupObject(MergeObjectSpawner::GetRandomLevel(*self));
            tween::Scale(engine::Handle<engine::Transform>(self->GetTransform()), 1.f, kMergeSeconds)
                .Ease(tween::OutBack);
        });
}

void MergeObject::Grow() {
    engine::Handle<MergeObject> self(this);
    OnMergeComplete.Raise(_midpointPosition);
    tween::Scale(engine::Handle<engine::Transform>(GetTransform()), kGrowScale, kMergeSeconds)
        .Ease(tween::OutBack)
        .OnComplete([self] {
            if (!self) return;
            // The picture changes at the peak scale of 1.2, before the piece shrinks to 1; a level
            // 2 piece becomes level 3 here.
            self->SetupObject(self->_objectLevel + 1);
            tween::Scale(engine::Handle<engine::Transform>(self->GetTransform()), 1.f, kMergeSeconds)
                .Ease(tween::OutBack);
        });
}

}  // namespace MiniGames
