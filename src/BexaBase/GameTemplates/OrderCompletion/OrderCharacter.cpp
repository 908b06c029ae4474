/*
 * Runs the visits of customers, one at a time. The manager picks one from its list and passes it a
 * handle to itself; the customer uses that handle on leaving to clear the manager's active slot.
 * While that slot is filled no other customer can come in. Each side raises its own events, so
 * content can hang on a single customer or on the shop as a whole.
 */
#include "BexaBase/GameTemplates/OrderCompletion/OrderCharacter.h"

#include "engine/scene/Random.h"

namespace BexaBase::GameTemplates::OrderCompletion {

void OrderCharacter::Describe(engine::Type<OrderCharacter>& type) {
    type.Field("_frontCharacter", &OrderCharacter::_frontCharacter)
        .Field("_backCharacter", &OrderCharacter::_backCharacter)
        .Field("OnCharacterInitialize", &OrderCharacter::OnCharacterInitialize)
        .Field("OnOrderAccept", &OrderCharacter::OnOrderAccept)
        .Field("OnCharacterExit", &OrderCharacter::OnCharacterExit)
        .Operation("AcceptOrder", &OrderCharacter::AcceptOrder)
        .Operation("ReleaseCharacter", &OrderCharacter::ReleaseCharacter);
}

void OrderCharacter::InitializeCharacter(engine::Handle<CharacterManager> manager) {
    GetObject().SetActive(true);
    _characterManager = std::move(manager);
    OnCharacterInitialize.Raise();
}

// Tells only this customer's listeners; CharacterManager::OrderAccept raises the same event and
// then the manager's own.
void OrderCharacter::AcceptOrder() { OnOrderAccept.Raise(); }

void OrderCharacter::ReleaseCharacter() {
    // The front view is restored on the way out, so the next visit begins facing front.
    if (_frontCharacter) _frontCharacter->SetActive(true);
    if (_backCharacter) _backCharacter->SetActive(false);
    // Hidden before the manager is freed: a listener to the release may bring this same customer
    // straight back, and hiding it afterwards would undo that.
    GetObject().SetActive(false);
    if (_characterManager) _characterManager->ReleaseActiveCharacter();
    OnCharacterExit.Raise();
}

void CharacterManager::Describe(engine::Type<CharacterManager>& type) {
    type.Field("_characterList", &CharacterManager::_characterList)
        .Field("_avoidConsecutiveIdenticalCharacters", &CharacterManager::_avoidConsecutiveIdenticalCharacters)
        .Field("OnCharacterInitialize", &CharacterManager::OnCharacterInitialize)
        .Field("OnCharacterOrderAccept", &CharacterManager::OnCharacterOrderAccept)
        .Field("OnCharacterRelease", &CharacterManager::OnCharacterRelease)
        .Operation("InitializeRandomCharacter", &CharacterManager::InitializeRandomCharacter)
        .Operation("OrderAccept", &CharacterManager::OrderAccept)
        .Operation("ReleaseActiveCharacter", &CharacterManager::ReleaseActiveCharacter);
}

void CharacterManager::InitializeRandomCharacter() {
    if (_activeCharacter || _characterList.empty()) return;
    auto& random = engine::Random::Instance();
    const int count = int(_characterList.size());
    int index = random.Range(0, count);
    // Draws again until the index differs: with 3 customers and 1 as the last, only 0 or 2 will
    // do. A list of one skips this, since the loop could never end.
    if (_avoidConsecutiveIdenticalCharacters && count > 1)
        while (index == _activeIndex) index = random.Range(0, count);
    _activeIndex = index;
    _activeCharacter = _characterList[size_t(index)];
    if (_activeCharacter) _activeCharacter->InitializeCharacter(engine::Handle<CharacterManager>(this));
    OnCharacterInitialize.Raise();
}

void CharacterManager::OrderAccept() {
    if (!_activeCharacter) return;
    _activeCharacter->OnOrderAccept.Raise();
    OnCharacterOrderAccept.Raise();
}

void CharacterManager::ReleaseActiveCharacter() {
    if (!_activeCharacter) return;
    // Cleared before the event, so a listener can call InitializeRandomCharacter at once and not
    // be refused.
    _activeCharacter.Reset();
    OnCharacterRelease.Raise();
}

}  // namespace BexaBase::GameTemplates::OrderCompletion
