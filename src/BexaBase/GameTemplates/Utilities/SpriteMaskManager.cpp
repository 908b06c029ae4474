/*
 * Copies the target sprite's layer and order to the mask late in each frame, so a target that is
 * re-sorted or swapped is followed without a call.
 */
#include "BexaBase/GameTemplates/Utilities/SpriteMaskManager.h"

#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Utilities {

void SpriteMaskManager::Awake() {
    _spriteMask = engine::Handle<engine::SpriteMask>(GetObject().GetComponent<engine::SpriteMask>());
    if (engine::SpriteMask* mask = _spriteMask.TryGet()) mask->isCustomRangeActive = true;
}

void SpriteMaskManager::LateUpdate() {
    engine::SpriteMask* mask = _spriteMask.TryGet();
    const engine::SpriteRenderer* target = _maskTarget.TryGet();
    if (!mask || !target) return;
    mask->frontSortingLayer = mask->backSortingLayer = target->layer;
    mask->frontSortingOrder = target->order;
    // A target at order 5 gives a range from 4 at the back to 5 at the front.
    mask->backSortingOrder = target->order - 1;
}

}  // namespace BexaBase::GameTemplates::Utilities
