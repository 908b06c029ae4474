#pragma once
// The shop's customers: one comes in at a time, orders, takes the basket and goes.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::OrderCompletion {

class CharacterManager;

/// A customer, seen from the front while ordering and from behind when leaving; what it does between is content.
class OrderCharacter : public engine::Component {
public:
    static void Describe(engine::Type<OrderCharacter>& type);

    void InitializeCharacter(engine::Handle<CharacterManager> manager);
    void AcceptOrder();
    /// Turns it to face front again, hides it and frees the shop for the next customer.
    void ReleaseCharacter();

    engine::Handle<engine::Object> _frontCharacter, _backCharacter;
    engine::EventList<> OnCharacterInitialize, OnOrderAccept, OnCharacterExit;

private:
    engine::Handle<CharacterManager> _characterManager;
};

/// Brings in a random customer when the shop is empty, avoiding the last one when asked to.
class CharacterManager : public engine::Component {
public:
    static void Describe(engine::Type<CharacterManager>& type);

    void InitializeRandomCharacter();
    void OrderAccept();
    void ReleaseActiveCharacter();
    const engine::Handle<OrderCharacter>& ActiveCharacter() const { return _activeCharacter; }
    int ActiveIndex() const { return _activeIndex; }

    std::vector<engine::Handle<OrderCharacter>> _characterList;
    bool _avoidConsecutiveIdenticalCharacters = false;
    engine::EventList<> OnCharacterInitialize, OnCharacterOrderAccept, OnCharacterRelease;

private:
    engine::Handle<OrderCharacter> _activeCharacter;
    // The last customer's place in the list; it starts at the first, so with repeats avoided the first customer of
    // a game is never the first of the list.
    int _activeIndex = 0;
};

}  // namespace BexaBase::GameTemplates::OrderCompletion
