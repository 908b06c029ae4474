#pragma once
// The memory game: a grid of face-down cards, each face twice, turned two at a time.

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::MemoryMatch {

class MemoryCard;

/// Columns and rows of the grid.
struct CardGrid {
    static void Describe(engine::Type<CardGrid>& type) { type.Field("x", &CardGrid::x).Field("y", &CardGrid::y); }
    int x = 4, y = 4;
};

/// Lays the grid out about the world origin in a shuffled order and judges each card that has turned open against
/// the one waiting for its partner.
class MemoryMatchManager : public engine::Component {
public:
    static void Describe(engine::Type<MemoryMatchManager>& type);

    void SpawnCards();
    /// Called by a card once it has turned; only an open card that is not locked is judged.
    void ValidateCard(engine::Handle<MemoryCard> card);
    /// A card that starts to close is no longer waiting for its partner.
    void ReleaseHold(const MemoryCard& card);
    const engine::Handle<MemoryCard>& HeldCard() const { return _heldCard; }
    int PairsCompleted() const { return _pairsCompleted; }

    CardGrid _cardGridDimensions;
    float _cardSpacing = 1;
    engine::Handle<engine::Object> _cardTemplate;
    engine::Handle<engine::Transform> _cardBoardTransform;
    std::vector<std::shared_ptr<const engine::Sprite>> _frontFaceSprites;
    engine::EventList<> OnPairComplete, OnGameComplete;

protected:
    void Start() override { SpawnCards(); }

private:
    engine::Handle<MemoryCard> _heldCard;
    int _cardCount = 0;
    int _pairsCompleted = 0;
};

}  // namespace BexaBase::GameTemplates::MemoryMatch
