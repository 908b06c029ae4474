/*
 * Previews a memory board: FlipAllCards starts the Preview routine, which gathers the cards, turns
 * them up, holds them frame by frame for kShowSeconds and then turns them down through the cards'
 * own IncorrectSelection.
 */
#include "games/minigames/InititalCardFlip.h"

#include "BexaBase/GameUtils/Tappable.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Transform.h"

namespace MiniGames {

using BexaBase::GameTemplates::MemoryMatch::MemoryCard;

void InititalCardFlip::Describe(engine::Type<InititalCardFlip>& type) {
    type.Field("_cardObjectParent", &InititalCardFlip::_cardObjectParent)
        .Field("_audioSource", &InititalCardFlip::_audioSource)
        .Operation("FlipAllCards", &InititalCardFlip::FlipAllCards)
        .Operation("UpdateAudioPlayerStatus", &InititalCardFlip::UpdateAudioPlayerStatus);
}

void InititalCardFlip::FlipAllCards() { StartRoutine(Preview()); }

engine::Routine InititalCardFlip::Preview() {
    // Gathered afresh on each call, from the children ChildObjects() gives; those without a
    // MemoryCard are passed over.
    _memoryCards.clear();
    if (_cardObjectParent)
        for (engine::Object* child : _cardObjectParent->GetTransform().ChildObjects())
            if (auto* card = child->GetComponent<MemoryCard>()) _memoryCards.emplace_back(card);
    for (auto& card : _memoryCards)
        if (card) card->FlipCard({});
    // Shown cards take no taps: one turned back by a finger now would come up again with the others going down,
    // open but not waiting for a partner.
    const double until = Time().time + kShowSeconds;
    while (Time().time < until) {
        // Repeated every frame so that a tappable switched back on in the meantime is off again by
        // the next one; handles are tested because a card may be destroyed between frames.
        for (auto& card : _memoryCards)
            if (card && !card->IsTurning())
                if (auto* tappable = card->GetObject().GetComponent<BexaBase::GameUtils::Tappable>())
                    tappable->isTappable = false;
        co_await engine::NextFrame();
    }
    for (auto& card : _memoryCards)
        if (card) card->IncorrectSelection();
}

void InititalCardFlip::UpdateAudioPlayerStatus() {
    // With no PluginManager instance the source is disabled, just as when effects are off.
    if (_audioSource) _audioSource->SetEnabled(PluginManager::Instance && PluginManager::Instance->IsSfxEnabled());
}

}  // namespace MiniGames
