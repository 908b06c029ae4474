/*
 * Builds a row of buttons from the list of body parts and swaps the character's sprites when one
 * is tapped. Initialize gives each button a listener that carries its part's ID, and
 * OnTapSpriteChange looks that ID up again in the list on every tap. IDs must therefore be
 * distinct, since the search stops at the first match.
 */
#include "BexaBase/GameTemplates/TapDressUp/TapAndDressUpGameHandler.h"

#include <algorithm>

#include "BexaBase/GameUtils/Tappable.h"
#include "engine/tween/TweenAnimation.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::TapDressUp {

void TapAndDressUpGameHandler::Describe(engine::Type<TapAndDressUpGameHandler>& type) {
    type.Field("character", &TapAndDressUpGameHandler::character)
        .Field("itemSparkle", &TapAndDressUpGameHandler::itemSparkle)
        .Field("ButtonPanelParent", &TapAndDressUpGameHandler::ButtonPanelParent)
        .Field("tappableButtonTemplate", &TapAndDressUpGameHandler::tappableButtonTemplate)
        .Field("customizableBodyParts", &TapAndDressUpGameHandler::customizableBodyParts)
        .Field("onPointerDown", &TapAndDressUpGameHandler::onPointerDown)
        .Operation("Initialize", &TapAndDressUpGameHandler::Initialize)
        .Operation("OnTapSpriteChange", &TapAndDressUpGameHandler::OnTapSpriteChange)
        .Operation("OnGameComplete", &TapAndDressUpGameHandler::OnGameComplete);
}

namespace {
/// The button's first child of its own, passing over the collider the kit adds for interactions.
engine::Object* FirstChild(const engine::Object& button) {
    // A button with no other child gives null, and the caller then leaves the icon alone.
    for (engine::Object* child : button.GetTransform().ChildObjects())
        if (child->Name() != GameUtils::Entity::InteractionColliderName) return child;
    return nullptr;
}
}  // namespace

void TapAndDressUpGameHandler::Initialize() {
    if (!tappableButtonTemplate) {
        platform::Error("Add tappable Button Reference in the inspector");
        return;
    }
    for (const BodyPartCollection& part : customizableBodyParts) {
        engine::Object& button = Instantiate(*tappableButtonTemplate, ButtonPanelParent.TryGet());
        button.SetName("Tappable_" + part.ID);
        if (engine::Object* first = FirstChild(button))
            if (auto* icon = first->GetComponent<engine::SpriteRenderer>()) icon->sprite = part.bodyPartIcon;
        if (auto* tappable = button.GetComponent<GameUtils::Tappable>()) {
            tappable->tagToCompare = part.ID;
            // The listener keeps its own copy of the ID, so it does not depend on the list's
            // strings staying in place.
            tappable->onTap.AddListener([this, id = part.ID] { OnTapSpriteChange(id); });
        }
    }
}

void TapAndDressUpGameHandler::OnTapSpriteChange(const std::string& id) {
    const auto part = std::find_if(customizableBodyParts.begin(), customizableBodyParts.end(),
                                   [&](const BodyPartCollection& p) { return p.ID == id; });
    // This return and the next come before the counter moves, so a tap that changes nothing
    // neither uses up an outfit nor raises onPointerDown.
    if (part == customizableBodyParts.end()) {
        platform::Error("[TapAndDressUpGameHandler] No body part has the ID {}", id);
        return;
    }
    if (part->customizableSprites.empty()) return;  // nothing to change into
    // The remainder keeps the index inside this part's list, which the check above has shown not
    // to be empty. With the counter at 5, a part with 3 outfits takes index 2; a tap on a part
    // with 4 outfits then takes 6 % 4, again index 2.
    const CustomizableSprites& outfit =
        part->customizableSprites[size_t(_currentIndex) % part->customizableSprites.size()];
    for (const IndividualParts& group : part->bodyParts) {
        // An outfit with fewer sprites than the group has renderers leaves the others as they are.
        const size_t n = std::min(group.bodyPart.size(), outfit.spriteSet.size());
        for (size_t k = 0; k < n; ++k)
            if (group.bodyPart[k]) group.bodyPart[k]->sprite = outfit.spriteSet[k];
    }
    ++_currentIndex;
    onPointerDown.Raise();
}

void TapAndDressUpGameHandler::OnGameComplete() {
    if (ButtonPanelParent)
        if (auto* tween = ButtonPanelParent->GetObject().GetComponent<engine::TweenAnimation>()) tween->Play();
    if (itemSparkle) {
        // The object is switched on before Play, so the sparkle can sit inactive in the scene
        // until the game ends.
        itemSparkle->GetObject().SetActive(true);
        itemSparkle->Play();
    }
}

}  // namespace BexaBase::GameTemplates::TapDressUp
