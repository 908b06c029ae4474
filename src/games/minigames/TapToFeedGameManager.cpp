/*
 * Runs the feeding game as a cycle of waves and character switches. Wave moves treats from the
 * idle list to the in-use list, and ReleaseTapToFeedObject moves them back when a treat reports
 * that it is done. The return that completes a tapped wave schedules SwitchCharacter, whose end
 * calls Arrived, which draws a new quota and starts the next wave. The counters for started and
 * returned treats, with the tapped flag, decide when a wave may close. Taps arrive separately and
 * start Bite, which animates whichever character is active.
 */
#include "games/minigames/TapToFeedGameManager.h"

#include <algorithm>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "games/minigames/TapToFeedObject.h"

namespace MiniGames {

using Quibbo::Modules::AudioHandler::AudioHandler;

namespace {

// Handles whose object is gone are dropped along with the one asked for, so passing null just
// clears out the dead ones.
void Erase(std::vector<engine::Handle<engine::Object>>& list, const engine::Object* o) {
    std::erase_if(list, [o](const auto& h) { return !h || h.TryGet() == o; });
}

}  // namespace

void TapToFeedGameManager::Describe(engine::Type<TapToFeedGameManager>& type) {
    type.Field("_backgrounds", &TapToFeedGameManager::_backgrounds)
        .Field("_tutorialObjects", &TapToFeedGameManager::_tutorialObjects)
        .Field("_tapToFeedObjects", &TapToFeedGameManager::_tapToFeedObjects)
        .Field("_spawners", &TapToFeedGameManager::_spawners)
        .Field("_characters", &TapToFeedGameManager::_characters)
        .Field("_eatingEffect", &TapToFeedGameManager::_eatingEffect)
        .Field("_tapSound", &TapToFeedGameManager::_tapSound)
        .Field("_eatingSound", &TapToFeedGameManager::_eatingSound)
        .Field("_characterInSounds", &TapToFeedGameManager::_characterInSounds)
        .Field("_characterOutSound", &TapToFeedGameManager::_characterOutSound)
        .Field("_spawnInterval", &TapToFeedGameManager::_spawnInterval)
        .Field("onTreatTapped", &TapToFeedGameManager::onTreatTapped)
        .Operation("StartSpawning", &TapToFeedGameManager::StartSpawning)
        .Operation("SwitchCharacter", &TapToFeedGameManager::SwitchCharacter);
}

void TapToFeedGameManager::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip && AudioHandler::Instance()) AudioHandler::Instance()->PlaySound(clip);
}

void TapToFeedGameManager::OnEnable() {
    // The treats' events outlive any one game: a listener left by a manager that went without being disabled
    // finds it gone and does nothing.
    engine::Handle<TapToFeedGameManager> self(this);
    tweenCompleteListener_ = TapToFeedObject::OnTweenComplete.AddListener([self](engine::Handle<engine::Object> treat) {
        if (self) self->ReleaseTapToFeedObject(treat);
    });
    tapListener_ = TapToFeedObject::OnTap.AddListener([self] {
        if (self) self->OnObjectTap();
    });
}

void TapToFeedGameManager::OnDisable() {
    // The events are static and shared by all treats, so the stored ids are needed to take off
    // this manager's listeners and leave others alone.
    TapToFeedObject::OnTweenComplete.RemoveListener(tweenCompleteListener_);
    TapToFeedObject::OnTap.RemoveListener(tapListener_);
}

void TapToFeedGameManager::Start() {
    auto& random = engine::Random::Instance();
    if (!_backgrounds.empty())
        if (const auto& shown = random.Element(_backgrounds)) shown->SetActive(true);
    for (const auto& kind : _tapToFeedObjects) {
        if (!kind) continue;
        engine::Object& copy = Instantiate(*kind, &GetTransform());
        // The copies wait hidden, because showing a treat is what starts its spin and rise.
        copy.SetActive(false);
        _allTapToFeedObjects.emplace_back(copy);
    }
    if (!_tutorialObjects.empty())
        if (const auto& shown = random.Element(_tutorialObjects)) shown->SetActive(true);
}

void TapToFeedGameManager::StartSpawning() {
    // The counts must be cleared before Wave runs, since its loop tests them at once. The quota is
    // not touched here: Arrived sets it.
    _objectWasTapped = false;
    _spawnCounter = 0;
    _releaseCounter = 0;
    StartRoutine(Wave());
}

engine::Routine TapToFeedGameManager::Wave() {
    auto& random = engine::Random::Instance();
    // Both conditions are needed to stop: with a quota of 4 and no tap, a fifth treat still goes
    // out, and the wave ends at the first check after a tap.
    while (!(_spawnCounter >= _switchCharacterCounter && _objectWasTapped)) {
        Erase(_allTapToFeedObjects, nullptr);
        if (_allTapToFeedObjects.empty() || _spawners.empty()) {
            // Every treat is out: the next comes once one is back.
            co_await engine::NextFrame();
            continue;
        }
        // The handle is held by value because the Erase below takes its entry out of the list.
        engine::Handle<engine::Object> treat = random.Element(_allTapToFeedObjects);
        const auto& spawner = random.Element(_spawners);
        // The treat is placed before it is shown, since its rise starts from where it stands when
        // it is enabled.
        treat->GetTransform().SetParent(spawner.TryGet(), false);
        treat->GetTransform().SetLocalPosition({0, 0, 0});
        treat->SetActive(true);
        Erase(_allTapToFeedObjects, treat.TryGet());
        _tapToFeedObjectsInUse.push_back(treat);
        ++_spawnCounter;
        co_await engine::Seconds(_spawnInterval);
    }
}

void TapToFeedGameManager::OnObjectTap() {
    // A tutorial treat raises the same event, so tapping one during a wave counts for that wave
    // too.
    _objectWasTapped = true;
    Play(_tapSound);
    StartRoutine(Bite());
    onTreatTapped.Raise();
}

engine::Routine TapToFeedGameManager::Bite() {
    if (_characters.empty()) co_return;
    // The character is picked when the tap comes, so a switch during the waits below does not move
    // the bite to the newcomer.
    const Character& eater = _characters[size_t(std::clamp(_activeCharacterIndex, 0, int(_characters.size()) - 1))];
    engine::Handle<engine::Animator> animator = eater.Animator;
    if (animator) {
        animator->speed = 0.5f;
        animator->Play(eater.EatingStateName, 0, 0);
    }
    // The eating state runs at half speed for 0.2 s, then at full speed; the effect follows 0.25 s
    // later, 0.45 s after the tap.
    co_await engine::Seconds(0.2);
    if (_eatingSound && AudioHandler::Instance()) {
        AudioHandler::Instance()->StopSound();
        AudioHandler::Instance()->PlaySound(_eatingSound);
    }
    if (animator) animator->speed = 1;
    co_await engine::Seconds(0.25);
    if (_eatingEffect) _eatingEffect->Play();
}

void TapToFeedGameManager::ReleaseTapToFeedObject(engine::Handle<engine::Object> treat) {
    if (!treat) return;
    // A treat that is not out (one back already, or the tutorial's) is no wave's.
    const bool inUse = std::any_of(_tapToFeedObjectsInUse.begin(), _tapToFeedObjectsInUse.end(),
                                   [&](const auto& h) { return h.TryGet() == treat.TryGet(); });
    if (!inUse) return;
    ++_releaseCounter;
    // Hiding the treat kills its tweens. After a tap its rise is still running and would otherwise
    // finish later and report the treat a second time.
    treat->SetActive(false);
    treat->GetTransform().SetParent(&GetTransform(), false);
    Erase(_tapToFeedObjectsInUse, treat.TryGet());
    _allTapToFeedObjects.push_back(treat);
    if (_spawnCounter < _switchCharacterCounter) return;
    if (!_objectWasTapped) {
        // No tap yet, so the quota grows and the wave goes on: with a quota of 4 and four treats
        // started, the first one back makes it 5.
        ++_switchCharacterCounter;
        return;
    }
    // The switch waits for the last treat out: with five started, the fifth return schedules it
    // and the first four do not.
    if (_releaseCounter >= _spawnCounter) tween::DelayedCall(&GetObject(), kSwitchDelay, [this] { SwitchCharacter(); });
}

void TapToFeedGameManager::SwitchCharacter() {
    if (_characters.empty()) return;
    auto& random = engine::Random::Instance();
    const int count = int(_characters.size());
    int next = _activeCharacterIndex;
    // With one character there is no other to pick: it stays.
    if (count > 1)
        while (next == _activeCharacterIndex) next = random.Range(0, count);
    if (next == _activeCharacterIndex) {
        // Arrived still has to run with nobody moving, because it draws the next quota and starts
        // the next wave.
        tween::DelayedCall(&GetObject(), kMoveSeconds, [this] { Arrived(); });
        return;
    }
    if (const auto& old = _characters[size_t(_activeCharacterIndex)].Obj) {
        engine::Handle<engine::Object> leaving = old;
        tween::LocalMoveY(engine::Handle<engine::Transform>(leaving->GetTransform()), kOutY, kMoveSeconds)
            .OnComplete([leaving] {
                if (leaving) leaving->SetActive(false);
            });
    }
    Play(_characterOutSound);
    // The index changes before the newcomer has moved in: Arrived reads it to find who came, and a
    // tap during the move animates the newcomer.
    _activeCharacterIndex = next;
    if (const auto& coming = _characters[size_t(next)].Obj) {
        coming->SetActive(true);
        // The sorting group is on just for the move in; Arrived turns it off again.
        if (auto* group = coming->GetComponent<engine::SortingGroup>()) group->SetEnabled(true);
        tween::LocalMoveY(engine::Handle<engine::Transform>(coming->GetTransform()), 0, kMoveSeconds)
            .OnComplete([this] { Arrived(); });
    }
    if (!_characterInSounds.empty()) Play(random.Element(_characterInSounds));
}

void TapToFeedGameManager::Arrived() {
    if (const auto& here = _characters[size_t(_activeCharacterIndex)].Obj)
        if (auto* group = here->GetComponent<engine::SortingGroup>()) group->SetEnabled(false);
    // The upper bound is exclusive, hence the plus one: quotas run from 3 to 9.
    _switchCharacterCounter = engine::Random::Instance().Range(kLeastQuota, kMostQuota + 1);
    // The first arrival sets a quota but starts no wave, leaving that to a call of StartSpawning;
    // later arrivals start their own.
    if (_initialCharacterSwitch)
        StartSpawning();
    else
        _initialCharacterSwitch = true;
}

}  // namespace MiniGames
