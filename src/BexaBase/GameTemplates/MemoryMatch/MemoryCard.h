#pragma once
// One card of the memory game: it turns over about its own y axis, shakes when wrong and pulses when right.

#include <functional>
#include <memory>
#include <string>

#include "BexaBase/GameUtils/Tappable.h"
#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::MemoryMatch {

class MemoryMatchManager;

/// Face down and tappable once initialised; takes no taps while it turns or shakes. A card of a found pair is locked
/// and never turns again.
class MemoryCard : public engine::Component {
public:
    static void Describe(engine::Type<MemoryCard>& type);

    static constexpr float kFirstTurnSeconds = 0.25f;
    static constexpr float kSecondTurnSeconds = 0.5f;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kPulseSeconds = 0.25f;

    void InitializeCard(std::shared_ptr<const engine::Sprite> front, engine::Handle<MemoryMatchManager> manager);
    /// Turns the card over and then runs `onFlipComplete` (skipped when empty); nothing at all on a locked card.
    void FlipCard(std::function<void()> onFlipComplete);
    /// FlipCard with nothing to run after, for bindings.
    void Flip() { FlipCard({}); }
    /// The wrong-pair shake, then the card turns back.
    void IncorrectSelection();
    /// The right-pair pulse.
    void CorrectSelection();
    bool IsFaceDown() const { return _isFaceDown; }
    bool IsTurning() const { return turning_; }

    engine::Handle<engine::SpriteRenderer> _backFace, _frontFace;
    bool _hideBackFaceOnFlip = false;
    bool HasLockedIn = false;
    std::string TagToCompare;
    engine::EventList<> OnTapEvent, OnFlipEvent, OnIncorrectEvent, OnCorrectEvent;

private:
    void SetTappable(bool on);
    void ShowFront(bool on);

    bool _isFaceDown = true;
    bool turning_ = false;
    engine::Handle<GameUtils::Tappable> _tappable;
    engine::Handle<MemoryMatchManager> _memoryMatchManager;
};

}  // namespace BexaBase::GameTemplates::MemoryMatch
