#include "games/Families.h"

#include "engine/data/Type.h"
#include "games/decoration/PizzaDressUpParts.h"
#include "games/decoration/PizzaToppingParts.h"
#include "games/decoration/SceneAudio.h"
#include "games/decoration/SceneUtilities.h"

namespace games::decoration {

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
    registry.Add<SelectPizzaOrder>("SelectPizzaOrder");
    registry.Add<PizzaDecorationManager>("PizzaDecorationManager");
    registry.Add<DecorationManagerPizza>("PizzaDecoration.DecorationManagerPizza");
    registry.Add<PizzaDressupButtonHandler>("PizzaDressupButtonHandler");
    registry.Add<SlipperDressUP>("SlipperDressUP");
    registry.Add<ReplaceButtonSprite>("ReplaceButtonSprite");
    registry.Add<ChangeEmojiExpressionBUttonHandler>("ChangeEmojiExpressionBUttonHandler");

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
