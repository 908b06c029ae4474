/*
 * Turns a button press into a picture on the pizza: ButtonPicture reads the sprite from the
 * pressed button's image, and ShowPicture writes it to a part's sprite renderer. The handlers
 * chain the two after playing the tap sound, and differ in whether they dress one part, each
 * listed foot, or a face that is also switched on. ReplaceButtonSprite stands apart and just hides
 * lists of objects.
 */
#include "games/decoration/PizzaDressUpParts.h"

#include "SceneKit/EffectSound.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "games/decoration/DecorationManagerPizza.h"
#include "games/decoration/DraggableHandler.h"
#include "games/decoration/FeedBackManager.h"
#include "games/decoration/PieceLists.h"
#include "games/decoration/PizzaCreationHandler.h"
#include "games/decoration/PizzaDecorationManager.h"
#include "games/decoration/PizzaDragHandler.h"
#include "games/decoration/SelectPizzaOrder.h"
#include "games/decoration/SetSauceLayer.h"
#include "games/decoration/SetSpriteOrders.h"
#include "games/decoration/SetToppingChild.h"
#include "games/decoration/ToppingsCreation.h"
#include "platform/Log.h"

namespace PizzaDecoration {

std::shared_ptr<const engine::Sprite> ButtonPicture(const engine::Handle<engine::Button>& button) {
    auto* image = button ? button->GetObject().GetComponent<engine::Image>() : nullptr;
    // An empty handle and a button without an image both give null, which the callers pass on as
    // the new picture.
    return image ? image->sprite : nullptr;
}

bool ShowPicture(const engine::Handle<engine::Object>& object, std::shared_ptr<const engine::Sprite> sprite,
                 const engine::Component& owner) {
    auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        platform::Error("{} on {}: the part to dress has no sprite renderer", owner.TypeName(),
                        owner.GetObject().Path());
        return false;
    }
    // A null sprite is assigned too, so a button without a picture clears the part's old one.
    renderer->sprite = std::move(sprite);
    return true;
}

}  // namespace PizzaDecoration

using PizzaDecoration::ButtonPicture;
using PizzaDecoration::ShowPicture;

void PizzaDressupButtonHandler::OnButtonClicked(engine::Handle<engine::Button> button) {
    SceneKit::PlayEffectSound(tapSound);
    ShowPicture(pizzaPart, ButtonPicture(button), *this);
}

void SlipperDressUP::OnButtonClicked(engine::Handle<engine::Button> button) {
    SceneKit::PlayEffectSound(tapSound);
    // Looked up once, so each foot gets the same sprite.
    const auto picture = ButtonPicture(button);
    for (const auto& foot : slipper) ShowPicture(foot, picture, *this);
}

void ReplaceButtonSprite::SetAllButtonOff() { PizzaDecoration::SetAllActive(pizzaPart, false); }
void ReplaceButtonSprite::SetOutlineImageOff() { PizzaDecoration::SetAllActive(outlineBorder, false); }

void ChangeEmojiExpressionBUttonHandler::Start() {
    engine::Handle<ChangeEmojiExpressionBUttonHandler> self(this);
    for (auto* button : GetObject().GetComponentsInChildren<engine::Button>(true)) {
        // Each listener keeps its own button, since one handler serves them all and must know
        // which was pressed.
        engine::Handle<engine::Button> pressed(button);
        button->onClick.AddListener([self, pressed] {
            if (self) self->OnButtonClick(pressed);
        });
    }
}

void ChangeEmojiExpressionBUttonHandler::OnButtonClick(engine::Handle<engine::Button> button) {
    SceneKit::PlayEffectSound(tapSound);
    // Switched on before dressing, so a hidden face appears at the first press.
    if (expression) expression->SetActive(true);
    ShowPicture(expression, ButtonPicture(button), *this);
}
