#pragma once
// The buttons that dress the pizza up: each gives a part of the pizza the picture on the button that was pressed.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace PizzaDecoration {

/// The picture on a button (its image's sprite), or none.
std::shared_ptr<const engine::Sprite> ButtonPicture(const engine::Handle<engine::Button>& button);
/// Gives the object's sprite renderer `sprite`; false (logged by `owner`) when it has none.
bool ShowPicture(const engine::Handle<engine::Object>& object, std::shared_ptr<const engine::Sprite> sprite,
                 const engine::Component& owner);

}  // namespace PizzaDecoration

/// Dresses one part of the pizza (a hat, say) in the pressed button's picture.
class PizzaDressupButtonHandler : public engine::Component {
public:
    static void Describe(engine::Type<PizzaDressupButtonHandler>& type) {
        type.Field("pizzaPart", &PizzaDressupButtonHandler::pizzaPart)
            .Field("tapSound", &PizzaDressupButtonHandler::tapSound)
            .Operation("OnButtonClicked", &PizzaDressupButtonHandler::OnButtonClicked);
    }

    void OnButtonClicked(engine::Handle<engine::Button> button);

    engine::Handle<engine::Object> pizzaPart;
    std::shared_ptr<const engine::AudioClip> tapSound;
};

/// Puts the pressed button's shoe on both of the pizza's feet.
class SlipperDressUP : public engine::Component {
public:
    static void Describe(engine::Type<SlipperDressUP>& type) {
        type.Field("slipper", &SlipperDressUP::slipper)
            .Field("tapSound", &SlipperDressUP::tapSound)
            .Operation("OnButtonClicked", &SlipperDressUP::OnButtonClicked);
    }

    void OnButtonClicked(engine::Handle<engine::Button> button);

    std::vector<engine::Handle<engine::Object>> slipper;
    std::shared_ptr<const engine::AudioClip> tapSound;
};

/// Hides the dressing panels and the outlines of their tabs, before one is shown again.
class ReplaceButtonSprite : public engine::Component {
public:
    static void Describe(engine::Type<ReplaceButtonSprite>& type) {
        type.Field("pizzaPart", &ReplaceButtonSprite::pizzaPart)
            .Field("outlineBorder", &ReplaceButtonSprite::outlineBorder)
            .Operation("SetAllButtonOff", &ReplaceButtonSprite::SetAllButtonOff)
            .Operation("SetOutlineImageOff", &ReplaceButtonSprite::SetOutlineImageOff);
    }

    void SetAllButtonOff();
    void SetOutlineImageOff();

    std::vector<engine::Handle<engine::Object>> pizzaPart, outlineBorder;
};

/// Every button below it gives the pizza the face on that button.
class ChangeEmojiExpressionBUttonHandler : public engine::Component {
public:
    static void Describe(engine::Type<ChangeEmojiExpressionBUttonHandler>& type) {
        type.Field("expression", &ChangeEmojiExpressionBUttonHandler::expression)
            .Field("tapSound", &ChangeEmojiExpressionBUttonHandler::tapSound)
            .Operation("OnButtonClick", &ChangeEmojiExpressionBUttonHandler::OnButtonClick);
    }

    void OnButtonClick(engine::Handle<engine::Button> button);

    engine::Handle<engine::Object> expression;
    std::shared_ptr<const engine::AudioClip> tapSound;

protected:
    void Start() override;
};
