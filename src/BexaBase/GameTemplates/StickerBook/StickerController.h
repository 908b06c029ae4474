#pragma once
// A placed sticker: it knows its kind and the delete area's, and shrinks away when dropped on the delete area.

#include <string>

#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/Entity.h"
#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenAnimation.h"

namespace BexaBase::GameTemplates::StickerBook {

/// On every sticker template, beside its Draggable and its shrinking tween ("SpriteScale").
class StickerController : public GameUtils::Entity {
public:
    static void Describe(engine::Type<StickerController>& type);

    static constexpr const char* kShrinkAnimation = "SpriteScale";

    /// Its own kind and its Draggable's.
    void SetStickerTagToCompare(std::string tag);
    /// Shrinks away when its first overlapping drop area is the delete area.
    void CheckAndRespond();
    /// Shrinks away and can no longer be dragged.
    void RespondToDelete();
    GameUtils::Draggable* GetDraggable() const { return _draggable.TryGet(); }
    bool IsDeleted() const { return deleted_; }

    std::string UniqueID;
    std::string deleteTag;

protected:
    void Awake() override;

private:
    engine::Handle<GameUtils::Draggable> _draggable;
    engine::Handle<engine::TweenAnimation> _shrinkAnim;
    bool deleted_ = false;
};

/// Brings a sticker's sorting group in front of every other sticker, back on its own layer.
class SortingGroupUpdater : public engine::Component {
public:
    static void Describe(engine::Type<SortingGroupUpdater>& type) {
        type.Field("_sortingGroup", &SortingGroupUpdater::_sortingGroup)
            .Operation("UpdateTheSortingGroup", &SortingGroupUpdater::UpdateTheSortingGroup);
    }

    void UpdateTheSortingGroup();

    engine::Handle<engine::SortingGroup> _sortingGroup;

protected:
    void Start() override;

private:
    engine::DrawLayer _mySortingLayer = engine::DrawLayer::Default;
};

}  // namespace BexaBase::GameTemplates::StickerBook
