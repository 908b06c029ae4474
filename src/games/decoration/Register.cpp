/*
 * Enters the decoration components in the engine's registry, pairing each C++ type with a string
 * name. One function makes all the entries on the shared registry instance, so a component of this
 * family is known by name only after it has run.
 */
#include "games/Families.h"

#include "engine/data/Type.h"
#include "games/decoration/DecorationManagerPizza.h"
#include "games/decoration/DraggableHandler.h"
#include "games/decoration/FeedBackManager.h"
#include "games/decoration/FollowMouse.h"
#include "games/decoration/GetAllButtonsInChildren.h"
#include "games/decoration/HandTutoUI.h"
#include "games/decoration/HomeDesignButtonHandler.h"
#include "games/decoration/ParticleController.h"
#include "games/decoration/PieceLists.h"
#include "games/decoration/PizzaCreationHandler.h"
#include "games/decoration/PizzaDecorationManager.h"
#include "games/decoration/PizzaDragHandler.h"
#include "games/decoration/PizzaDressUpParts.h"
#include "games/decoration/SceneAudio.h"
#include "games/decoration/SelectPizzaOrder.h"
#include "games/decoration/SetAllButtonOff.h"
#include "games/decoration/SetSauceLayer.h"
#include "games/decoration/SetSpriteOrders.h"
#include "games/decoration/SetToppingChild.h"
#include "games/decoration/SwitchSpriteProperties.h"
#include "games/decoration/ToppingsCreation.h"
#include "games/decoration/UIPannelTweening.h"

namespace games::decoration {

// The names are plain strings, separate from the C++ identifiers: renaming a class leaves its
// registered name as it was, and whatever looks a component up by name depends on that spelling.
void Register() {
    using namespace PizzaDecoration;
    auto& registry = engine::Registry::Instance();
    registry.Add<DraggableHandler>("DraggableHandler");
    registry.Add<PizzaCreationHandler>("PizzaCreationHandler");
    registry.Add<ToppingsCreation>("ToppingsCreation");
    registry.Add<SetToppingChild>("SetToppingChild");
    registry.Add<PizzaDragHandler>("PizzaDragHandler");
    registry.Add<FeedBackManager>("FeedBackManager");
    registry.Add<SetSpriteOrders>("SetSpriteOrders");
    registry.Add<SetSauceLayer>("SetSauceLayer");
    // The order number in this type is static, so components of it on several objects would share
    // one value.
    registry.Add<SelectPizzaOrder>("SelectPizzaOrder");
    registry.Add<PizzaDecorationManager>("PizzaDecorationManager");
    // The one name here that carries its namespace, joined by a dot. The using directive shortens
    // the C++ type but has no effect on the string.
    registry.Add<DecorationManagerPizza>("PizzaDecoration.DecorationManagerPizza");
    // This type and the next three are declared together in PizzaDressUpParts.h. Declaring a
    // component there does not register it, so a new one needs its own line here.
    registry.Add<PizzaDressupButtonHandler>("PizzaDressupButtonHandler");
    registry.Add<SlipperDressUP>("SlipperDressUP");
    registry.Add<ReplaceButtonSprite>("ReplaceButtonSprite");
    registry.Add<ChangeEmojiExpressionBUttonHandler>("ChangeEmojiExpressionBUttonHandler");

    // A type nested in AudioManager, with its own entry under a dotted name.
    registry.Add<AudioManager::AudioClips>("AudioManager.AudioClips");
    registry.Add<AudioManager>("AudioManager");
    registry.Add<AudioSourceMuter>("AudioSourceMuter");
    registry.Add<ParticleController>("ParticleController");
    registry.Add<SwitchSpriteProperties>("SwitchSpriteProperties");
    registry.Add<UIPannelTweening>("UIPannelTweening");
    registry.Add<FollowMouse>("FollowMouse");
    registry.Add<HandTutoUI>("HandTutoUI");
    registry.Add<GetAllButtonsInChildren>("GetAllButtonsInChildren");
    registry.Add<SetAllButtonOff>("SetAllButtonOff");
    registry.Add<HomeDesignButtonHandler>("HomeDesignButtonHandler");
}

}  // namespace games::decoration
