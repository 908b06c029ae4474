/*
 * Deals a shuffled grid of paired cards at start, then judges cards as they report themselves
 * open. The first open card is held; the second is compared with it by tag, and the hold is
 * cleared before either card reacts. A match locks both cards and counts towards the end of the
 * game, while a mismatch sends both back. A held card that begins to close has to give up the hold
 * through ReleaseHold, or the next card would be judged against a closed one.
 */
#include "BexaBase/GameTemplates/MemoryMatch/MemoryMatchManager.h"

#include <glm/glm.hpp>

#include "BexaBase/GameTemplates/MemoryMatch/MemoryCard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "utilities/CustomExtensions.h"

namespace BexaBase::GameTemplates::MemoryMatch {

void MemoryMatchManager::Describe(engine::Type<MemoryMatchManager>& type) {
    type.Field("_cardGridDimensions", &MemoryMatchManager::_cardGridDimensions)
        .Field("_cardSpacing", &MemoryMatchManager::_cardSpacing)
        .Field("_cardTemplate", &MemoryMatchManager::_cardTemplate)
        .Field("_cardBoardTransform", &MemoryMatchManager::_cardBoardTransform)
        .Field("_frontFaceSprites", &MemoryMatchManager::_frontFaceSprites)
        .Field("OnPairComplete", &MemoryMatchManager::OnPairComplete)
        .Field("OnGameComplete", &MemoryMatchManager::OnGameComplete)
        .Operation("SpawnCards", &MemoryMatchManager::SpawnCards)
        .Check([](const MemoryMatchManager& m) -> std::string {
            // Integer division leaves an odd card out: 4 by 4 needs 8 faces, 3 by 3 needs 4.
            const int pairs = m._cardGridDimensions.x * m._cardGridDimensions.y / 2;
            if (m._frontFaceSprites.empty() && pairs > 0) return "there are no faces for the cards";
            if (int(m._frontFaceSprites.size()) < pairs)
                return "fewer faces than pairs: two pairs would share a face and match each other";
            return "";
        });
}

void MemoryMatchManager::SpawnCards() {
    const int columns = _cardGridDimensions.x, rows = _cardGridDimensions.y;
    _cardCount = columns * rows;
    if (_frontFaceSprites.empty() || !_cardTemplate) return;
    std::vector<glm::vec2> positions;
    for (int i = 0; i < _cardCount; ++i) {
        const int c = i % columns, r = i / columns;
        // Centres the grid on zero: 4 columns at spacing 1 give x = -1.5, -0.5, 0.5 and 1.5.
        positions.emplace_back((float(c) - float(columns - 1) / 2) * _cardSpacing,
                               (float(r) - float(rows - 1) / 2) * _cardSpacing);
    }
    // The places are shuffled, not the faces, so the loop below can deal pairs in plain order.
    utilities::CustomExtensions::Shuffle(positions);
    engine::Handle<MemoryMatchManager> self(this);
    for (int j = 0; j < _cardCount; ++j) {
        // Cards 0 and 1 take face 0, cards 2 and 3 face 1; with 6 faces, card 12 wraps round to
        // face 0.
        const auto& face = _frontFaceSprites[size_t((j / 2) % int(_frontFaceSprites.size()))];
        engine::Object& spawned = Instantiate(*_cardTemplate, _cardBoardTransform.TryGet());
        auto* card = spawned.GetComponent<MemoryCard>();
        // The card component may sit on the template's root or on a direct child; deeper levels
        // are not searched.
        if (!card)
            for (engine::Object* child : spawned.GetTransform().ChildObjects())
                if ((card = child->GetComponent<MemoryCard>())) break;
        if (!card) continue;
        // This moves the object that bears the component, so for a nested card the child moves and
        // the root stays.
        card->GetTransform().SetPosition({positions[size_t(j)], 0});
        card->InitializeCard(face, self);
    }
}

void MemoryMatchManager::ReleaseHold(const MemoryCard& card) {
    // Compared by identity, so another card closing leaves the hold alone.
    if (_heldCard.TryGet() == &card) _heldCard.Reset();
}

void MemoryMatchManager::ValidateCard(engine::Handle<MemoryCard> card) {
    // A card that closed again, or that belongs to a found pair, waits for nobody and is judged against nothing.
    if (!card || card->HasLockedIn || card->IsFaceDown()) return;
    if (!_heldCard) {
        _heldCard = card;
        return;
    }
    if (_heldCard == card) {
        _heldCard.Reset();
        return;
    }
    // The hold is emptied before any event or animation runs, so a call back into this class
    // starts from a clear state.
    auto held = _heldCard;
    _heldCard.Reset();
    if (held->TagToCompare == card->TagToCompare) {
        // Locked before the events, so a listener that reports either card again is turned away at
        // the top.
        held->HasLockedIn = card->HasLockedIn = true;
        OnPairComplete.Raise();
        if (++_pairsCompleted >= _cardCount / 2) OnGameComplete.Raise();
        // Listeners have just run and may have removed a card, hence the fresh tests.
        if (held) held->CorrectSelection();
        if (card) card->CorrectSelection();
    } else {
        held->IncorrectSelection();
        card->IncorrectSelection();
    }
}

}  // namespace BexaBase::GameTemplates::MemoryMatch
