#pragma once
// The creator's buttons: one per category of the figure, and one per option of the open category.

#include <memory>
#include <string>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace BexaBase::GameTemplates::GenericCreator {

/// A button with an icon and a marker shown while it is the chosen one; it starts unchosen. The icon is a UI image
/// on a canvas, or a sprite for a button that stands in the world.
class CreatorItemButton : public engine::Component {
public:
    static void Describe(engine::Type<CreatorItemButton>& type);

    virtual void SelectCategory() { UpdateSelection(true); }
    void DeSelectCategory() { UpdateSelection(false); }
    void UpdateSelection(bool selected);
    void SetIcon(std::shared_ptr<const engine::Sprite> icon);
    bool IsSelected() const { return _isSelected; }
    engine::Button* GetButton() const { return Button.TryGet(); }

    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::SpriteRenderer> iconSprite;
    engine::Handle<engine::Object> selectedIndicator;

protected:
    void Awake() override;

    bool _isSelected = false;
    engine::Handle<engine::Button> Button;
};

/// A category's button; the one chosen last, by any creator, is remembered.
class CategoryItemGenericCreator : public CreatorItemButton {
public:
    static void Describe(engine::Type<CategoryItemGenericCreator>& type);

    void SelectCategory() override;

    std::string UniqueID;
    static engine::Handle<CategoryItemGenericCreator> SelectedCategory;
};

/// One option's button.
class PartItemGenericCreator : public CreatorItemButton {
public:
    static void Describe(engine::Type<PartItemGenericCreator>& type) { type.Base<CreatorItemButton>(); }
};

}  // namespace BexaBase::GameTemplates::GenericCreator
