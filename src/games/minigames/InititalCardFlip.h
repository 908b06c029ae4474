#pragma once
// The memory preview: every card of the memory game is shown face up for a moment before play begins.

#include <vector>

#include "BexaBase/GameTemplates/MemoryMatch/MemoryCard.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace MiniGames {

/// `FlipAllCards` turns every card under `_cardObjectParent` face up, and two seconds later shakes each and turns it
/// face down again, as a wrong pair does; a card already locked in stays as it is.
class InititalCardFlip : public engine::Component {
public:
    static void Describe(engine::Type<InititalCardFlip>& type);

    static constexpr float kShowSeconds = 2;

    void FlipAllCards();
    /// The scene's own sound plays only while sound effects are on.
    void UpdateAudioPlayerStatus();

    engine::Handle<engine::Object> _cardObjectParent;
    std::vector<engine::Handle<BexaBase::GameTemplates::MemoryMatch::MemoryCard>> _memoryCards;
    engine::Handle<engine::AudioSource> _audioSource;

private:
    engine::Routine Preview();
};

}  // namespace MiniGames
