/*
 * UpdateSelection is the one place that changes a button's chosen flag, so the flag and the marker
 * stay in step. Choosing a button does not release the others; the caller has to do that first.
 */
#include "BexaBase/GameTemplates/GenericCreator/CreatorButtons.h"

namespace BexaBase::GameTemplates::GenericCreator {

engine::Handle<CategoryItemGenericCreator> CategoryItemGenericCreator::SelectedCategory;

void CreatorItemButton::Describe(engine::Type<CreatorItemButton>& type) {
    type.Field("iconImage", &CreatorItemButton::iconImage)
        .Field("iconSprite", &CreatorItemButton::iconSprite)
        .Field("selectedIndicator", &CreatorItemButton::selectedIndicator)
        .Operation("SelectCategory", &CreatorItemButton::SelectCategory)
        .Operation("DeSelectCategory", &CreatorItemButton::DeSelectCategory)
        .Operation("UpdateSelection", &CreatorItemButton::UpdateSelection);
}

void CreatorItemButton::Awake() {
    Button = engine::Handle<engine::Button>(GetObject().GetComponent<engine::Button>());
    UpdateSelection(false);
}

void CreatorItemButton::UpdateSelection(bool selected) {
    _isSelected = selected;
    if (selectedIndicator) selectedIndicator->SetActive(selected);
}

void CreatorItemButton::SetIcon(std::shared_ptr<const engine::Sprite> icon) {
    // The pointer is copied here and moved only on the next line, so a button that has both
    // displays gets the icon on both.
    if (iconImage) iconImage->sprite = icon;
    if (iconSprite) iconSprite->sprite = std::move(icon);
}

void CategoryItemGenericCreator::Describe(engine::Type<CategoryItemGenericCreator>& type) {
    type.Base<CreatorItemButton>().Field("UniqueID", &CategoryItemGenericCreator::UniqueID);
}

void CategoryItemGenericCreator::SelectCategory() {
    // Deselecting does not clear this, so it keeps naming the last chosen category until another
    // one is chosen. It is static, hence shared between creators.
    SelectedCategory = engine::Handle<CategoryItemGenericCreator>(this);
    UpdateSelection(true);
}

}  // namespace BexaBase::GameTemplates::GenericCreator
