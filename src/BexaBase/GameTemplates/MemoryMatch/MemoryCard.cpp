/*
 * Turns a card over in two quarter turns and reports it to the manager once it lies still.
 * InitializeCard has to come first, as it sets the face and connects the taps. A tap runs
 * FlipCard, whose completion raises OnFlipEvent and then calls ValidateCard. A wrong choice shakes
 * the card and flips it again, a right one makes it pulse. The callbacks hold a handle and test
 * it, since the card may be gone by the time they run.
 */
#include "BexaBase/GameTemplates/MemoryMatch/MemoryCard.h"

#include "BexaBase/GameTemplates/MemoryMatch/MemoryMatchManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::MemoryMatch {

void MemoryCard::Describe(engine::Type<MemoryCard>& type) {
    type.Field("_backFace", &MemoryCard::_backFace)
        .Field("_frontFace", &MemoryCard::_frontFace)
        .Field("_hideBackFaceOnFlip", &MemoryCard::_hideBackFaceOnFlip)
        .Field("OnTapEvent", &MemoryCard::OnTapEvent)
        .Field("OnFlipEvent", &MemoryCard::OnFlipEvent)
        .Field("OnIncorrectEvent", &MemoryCard::OnIncorrectEvent)
        .Field("OnCorrectEvent", &MemoryCard::OnCorrectEvent)
        .Operation("FlipCard", &MemoryCard::Flip)
        .Operation("IncorrectSelection", &MemoryCard::IncorrectSelection)
        .Operation("CorrectSelection", &MemoryCard::CorrectSelection);
}

void MemoryCard::InitializeCard(std::shared_ptr<const engine::Sprite> front,
                                engine::Handle<MemoryMatchManager> manager) {
    _isFaceDown = true;
    // The name has to be read before the sprite is moved away on the next line.
    TagToCompare = front ? front->name : "";
    _frontFace->sprite = std::move(front);
    ShowFront(false);
    _memoryMatchManager = std::move(manager);
    auto* tappable = GetObject().GetComponent<GameUtils::Tappable>();
    if (!tappable) tappable = &GetObject().AddComponent<GameUtils::Tappable>();
    _tappable = engine::Handle<GameUtils::Tappable>(tappable);
    engine::Handle<MemoryCard> self(this);
    tappable->onTap.AddListener([self] {
        if (!self) return;
        self->FlipCard([self] {
            if (!self) return;
            self->OnFlipEvent.Raise();
            if (self->_memoryMatchManager) self->_memoryMatchManager->ValidateCard(self);
        });
    });
    tappable->onTap.AddListener([self] {
        if (self) self->OnTapEvent.Raise();
    });
}

void MemoryCard::SetTappable(bool on) {
    if (_tappable) _tappable->isTappable = on;
}

void MemoryCard::ShowFront(bool on) {
    if (_frontFace) _frontFace->SetEnabled(on);
    if (_hideBackFaceOnFlip && _backFace) _backFace->SetEnabled(!on);
}

void MemoryCard::FlipCard(std::function<void()> onFlipComplete) {
    // A locked card ignores the call altogether, and onFlipComplete doesn't run.
    if (HasLockedIn) return;
    engine::Handle<engine::Transform> t(&GetTransform());
    // The first quarter turn begins at once: the card is turning from here on.
    _isFaceDown = !_isFaceDown;
    turning_ = true;
    // Taps stay off until the second turn ends, so a tap can't start another flip halfway through.
    SetTappable(false);
    // _isFaceDown already holds the new side here, so this runs for a card on its way back to face
    // down.
    if (_isFaceDown && _memoryMatchManager) _memoryMatchManager->ReleaseHold(*this);
    engine::Handle<MemoryCard> self(this);
    tween::LocalRotate(t, {0, 90, 0}, kFirstTurnSeconds)
        .Relative()
        .Ease(tween::OutQuint)
        .OnComplete([self, t, done = std::move(onFlipComplete)]() mutable {
            if (!self) return;
            // After 90 degrees the card stands edge-on, which hides the swap of faces; the second
            // relative turn brings it to 180.
            self->ShowFront(!self->_frontFace->Enabled());
            tween::LocalRotate(t, {0, 90, 0}, kSecondTurnSeconds)
                .Relative()
                .Ease(tween::OutBack)
                .OnComplete([self, done = std::move(done)] {
                    if (!self) return;
                    self->turning_ = false;
                    self->SetTappable(true);
                    // Runs last, so the callback finds the card at rest and tappable.
                    if (done) done();
                });
        });
}

void MemoryCard::IncorrectSelection() {
    engine::Handle<MemoryCard> self(this);
    tween::PunchRotation(engine::Handle<engine::Transform>(&GetTransform()), {0, 0, 30}, kShakeSeconds, 10, 5)
        .Ease(tween::InOutSine)
        .OnStart([self] {
            if (!self) return;
            self->SetTappable(false);
            self->OnIncorrectEvent.Raise();
        })
        .OnComplete([self] {
            // The empty callback means that this flip raises no OnFlipEvent and isn't validated;
            // its second turn makes the card tappable again.
            if (self) self->FlipCard({});
        });
}

void MemoryCard::CorrectSelection() {
    engine::Handle<MemoryCard> self(this);
    tween::PunchScale(engine::Handle<engine::Transform>(&GetTransform()), glm::vec3(0.2f), kPulseSeconds, 2, 1)
        .Ease(tween::InOutSine)
        .OnStart([self] {
            // Raised as the pulse starts, so listeners don't wait for its end.
            if (self) self->OnCorrectEvent.Raise();
        });
}

}  // namespace BexaBase::GameTemplates::MemoryMatch
