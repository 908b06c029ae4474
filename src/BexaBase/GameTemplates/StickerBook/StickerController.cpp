/*
 * Keeps a sticker's tag equal to its Draggable's, shrinks the sticker away over the delete area,
 * and in a separate component brings a sorting group to the front. Awake has to find the Draggable
 * before passing the tag on, since SetStickerTagToCompare only reaches one already held.
 */
#include "BexaBase/GameTemplates/StickerBook/StickerController.h"

#include "BexaBase/GameTemplates/StickerBook/StickerBookGameHandler.h"
#include "BexaBase/GameUtils/Container.h"

namespace BexaBase::GameTemplates::StickerBook {

void StickerController::Describe(engine::Type<StickerController>& type) {
    type.Base<GameUtils::Entity>()
        .Field("deleteTag", &StickerController::deleteTag)
        .Operation("SetStickerTagToCompare", &StickerController::SetStickerTagToCompare)
        .Operation("CheckAndRespond", &StickerController::CheckAndRespond)
        .Operation("RespondToDelete", &StickerController::RespondToDelete);
}

void StickerController::Awake() {
    Entity::Awake();
    // If several tweens carry this id, the last one is kept.
    for (auto* tween : GetObject().GetComponents<engine::TweenAnimation>())
        if (tween->id == kShrinkAnimation) _shrinkAnim = engine::Handle<engine::TweenAnimation>(tween);
    _draggable = engine::Handle<GameUtils::Draggable>(GetObject().GetComponent<GameUtils::Draggable>());
    SetStickerTagToCompare(tagToCompare);
}

void StickerController::SetStickerTagToCompare(std::string tag) {
    tagToCompare = tag;
    if (_draggable) _draggable->tagToCompare = std::move(tag);
}

// Goes through the overlaps until one belongs to the delete area, so another area listed earlier
// does not hide it.
void StickerController::CheckAndRespond() {
    for (auto* collider : OverlappingInteractionColliders()) {
        engine::Object* parent = collider->GetObject().Parent();
        auto* area = parent ? parent->GetComponent<GameUtils::Container>() : nullptr;
        if (area && area->tagToCompare == deleteTag) {
            RespondToDelete();
            return;
        }
    }
}

// Marks the sticker even when it has no tween or Draggable; nothing is destroyed here.
void StickerController::RespondToDelete() {
    deleted_ = true;
    if (_shrinkAnim) _shrinkAnim->Play();
    if (_draggable) _draggable->SetIsDraggable(false);
}

void SortingGroupUpdater::Start() {
    if (_sortingGroup) _mySortingLayer = _sortingGroup->layer;
}

void SortingGroupUpdater::UpdateTheSortingGroup() {
    if (!_sortingGroup) return;
    if (auto handler = StickerBookGameHandler::Instance()) _sortingGroup->order = handler->UpdateSortingGroup();
    // Restores the layer noted in Start, undoing any change made to it since.
    _sortingGroup->layer = _mySortingLayer;
}

}  // namespace BexaBase::GameTemplates::StickerBook
