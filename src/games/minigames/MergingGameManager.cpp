/*
 * Runs the merging game off class-wide events that Awake subscribes to. The spawner's event starts
 * play and the hint stroke that Update draws; a right match may raise CurrentLevel; the last match
 * shrinks the board and shows the finished dish in tween sequences that end in EndOfLevel.
 * CurrentLevel and MaxLevel are static, so Awake sets them and OnDestroy clears them. Callbacks
 * hold a handle and test it, because a tween or event may fire after the manager is gone.
 */
#include "games/minigames/MergingGameManager.h"

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "games/minigames/MergeObject.h"
#include "games/minigames/MergeObjectSpawner.h"

namespace MiniGames {

int MergingGameManager::CurrentLevel = 0;
int MergingGameManager::MaxLevel = 0;

namespace {
constexpr float kHintStep = 0.1f, kHintMove = 1, kHintRest = 2;
// kDishHold and kDishRest are start times within the sequence, not lengths: the dish grows from 0
// to 0.5 s, moves from 0.75 to 1.25 s and shrinks from 1 to 1.5 s, overlapping the end of the
// move.
constexpr float kShrink = 0.2f, kDishGrow = 0.5f, kDishScale = 1.5f, kDishHold = 0.75f, kDishMove = 0.5f, kDishRest = 1,
                kDishGo = 0.5f;
}  // namespace

void MergingGameManager::Describe(engine::Type<MergingGameManager>& type) {
    type.Field("_spawner", &MergingGameManager::_spawner)
        .Field("_isEndless", &MergingGameManager::_isEndless)
        .Field("_enableTutorial", &MergingGameManager::_enableTutorial)
        .Field("_handTransform", &MergingGameManager::_handTransform)
        .Field("_mergeParticleEffect", &MergingGameManager::_mergeParticleEffect)
        .Field("_lastMergeParticleEffect", &MergingGameManager::_lastMergeParticleEffect)
        .Field("_mergeSound", &MergingGameManager::_mergeSound)
        .Field("_lastMergeSound", &MergingGameManager::_lastMergeSound)
        .Field("_incorrectSound", &MergingGameManager::_incorrectSound)
        .Field("GameStart", &MergingGameManager::GameStart)
        .Field("GameComplete", &MergingGameManager::GameComplete);
}

void MergingGameManager::Awake() {
    engine::Handle<MergingGameManager> self(this);
    Listen(MergeObject::OnSetup,
           [](engine::Handle<engine::Object> piece, int level) { MergeObjectSpawner::UpdateDictionary(piece, level); });
    Listen(MergeObject::OnCorrectMatch, [self](int level) {
        if (self) self->IncreaseCurrentLevel(level);
    });
    Listen(MergeObject::OnIncorrectMatch, [self] {
        if (self) self->PlaySound(self->_incorrectSound);
    });
    Listen(MergeObject::OnMergeComplete, [self](glm::vec3 point) {
        if (self) self->PlayMergeParticleEffect(point);
    });
    Listen(MergeObject::OnLastMatch, [self] {
        if (self) self->CompleteCurrentLevel();
    });
    Listen(MergeObjectSpawner::OnSpawnComplete, [self] {
        if (self) self->StartTheGame();
    });
    // One merging game runs at a time: each starts from the bottom level.
    CurrentLevel = 0;
    MaxLevel = _spawner ? _spawner->GetMaxLevel() : 0;
}

// The event lists are static and outlive the manager, so its listeners must be taken off by hand.
void MergingGameManager::OnDestroy() {
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
    unsubscribe_.clear();
    CurrentLevel = 0;
    MaxLevel = 0;
}

void MergingGameManager::PlaySound(std::shared_ptr<const engine::AudioClip> clip) {
    using Quibbo::Modules::AudioHandler::AudioHandler;
    if (clip && AudioHandler::Instance()) AudioHandler::Instance()->PlaySound(clip);
}

// Right matches of any level end the hint, but only one at the current level raises it: at level
// 2, a match of level 2 leads to 3, and a match of level 1 changes nothing.
void MergingGameManager::IncreaseCurrentLevel(int level) {
    _enableTutorial = false;
    if (level == CurrentLevel) CurrentLevel = level + 1;
}

void MergingGameManager::PlayMergeParticleEffect(glm::vec3 point) {
    PlaySound(_mergeSound);
    if (!_mergeParticleEffect) return;
    _mergeParticleEffect->GetTransform().SetLocalPosition(point);
    _mergeParticleEffect->Play();
}

// GameStart goes out first, so a listener can still turn _enableTutorial off before the test. The
// two positions are copied once: the stroke keeps to them even if the pieces move.
void MergingGameManager::StartTheGame() {
    GameStart.Raise();
    const auto& pieces = MergeObjectSpawner::MergeObjectsDictionary;
    if (!_enableTutorial || !_handTransform || pieces.size() < 2 || !pieces[0].first || !pieces[1].first) return;
    hintFrom_ = pieces[0].first->GetTransform().Position();
    hintTo_ = pieces[1].first->GetTransform().Position();
    hintTime_ = 0;
    hinting_ = true;
    _handTransform->GetObject().SetActive(true);
}

void MergingGameManager::Update() {
    if (!hinting_ || !_handTransform) return;
    engine::Handle<engine::Transform> hand = _handTransform;
    if (!_enableTutorial) {
        hinting_ = false;
        // A move still running would go on driving the hidden hand.
        tween::Kill(hand);
        hand->GetObject().SetActive(false);
        return;
    }
    // One stroke: shown on the first piece, after a moment drawn to the second, hidden, and a rest.
    const double before = hintTime_;
    // Comparing the time before and after the frame fires each step once, in the frame that
    // crosses it: 0.09 to 0.11 passes 0.1 and starts the move. The hand hides at 1.2 s, and at 3.2
    // s the time returns to exactly 0, which triggers the placing step again.
    hintTime_ += Time().deltaTime;
    if (before == 0) {
        hand->SetLocalPosition(hintFrom_);
        hand->SetLocalScale(glm::vec3(1));
    }
    if (before < kHintStep && hintTime_ >= kHintStep) tween::Move(hand, hintTo_, kHintMove);
    if (before < 2 * kHintStep + kHintMove && hintTime_ >= 2 * kHintStep + kHintMove) hand->SetLocalScale(glm::vec3(0));
    if (hintTime_ >= 2 * kHintStep + kHintMove + kHintRest) hintTime_ = 0;
}

// EndOfLevel is reached only through the sequences made here, one for each live dish point.
void MergingGameManager::CompleteCurrentLevel() {
    for (const auto& [piece, level] : MergeObjectSpawner::MergeObjectsDictionary) {
        if (!piece) continue;
        engine::Handle<engine::Object> o(piece->GetObject());
        tween::Scale(engine::Handle<engine::Transform>(o->GetTransform()), 0.f, kShrink).OnComplete([o] {
            if (o) o->SetActive(false);
        });
    }
    if (!_spawner) return;
    engine::Handle<MergingGameManager> self(this);
    for (const auto& point : _spawner->LastObjectsSpawnPoints()) {
        if (!point) continue;
        // Kept before the move takes the point to local zero, so that EndOfLevel can put it back
        // in endless play.
        const glm::vec3 local = point->LocalPosition();
        auto& sequence = tween::NewSequence(point.TryGet());
        sequence.Insert(0, tween::Scale(point, kDishScale, kDishGrow).Ease(tween::OutBack));
        sequence.Insert(kDishHold, tween::LocalMove(point, {0, 0, 0}, kDishMove).Ease(tween::InBack).OnComplete([self] {
            if (!self) return;
            self->PlaySound(self->_lastMergeSound);
            if (auto& effect = self->_lastMergeParticleEffect) {
                effect->GetTransform().SetLocalPosition(effect->GetTransform().Position());
                effect->Play();
            }
        }));
        sequence.Insert(kDishRest, tween::Scale(point, 0.f, kDishGo).Ease(tween::InBack));
        sequence.OnComplete([self, point, local] {
            if (self) self->EndOfLevel(point, local);
        });
    }
}

// With two dish points this runs twice. completed_ lets only the first call raise GameComplete; in
// endless play the second call repeats the same board reset and puts back its own point.
void MergingGameManager::EndOfLevel(engine::Handle<engine::Transform> point, glm::vec3 local) {
    if (!_isEndless) {
        // Each finished-dish point ends its show here; the game is complete once.
        if (!completed_) {
            completed_ = true;
            GameComplete.Raise();
        }
        return;
    }
    for (const auto& [piece, level] : MergeObjectSpawner::MergeObjectsDictionary)
        if (piece) piece->GetObject().SetActive(true);
    CurrentLevel = 0;
    if (point) point->SetLocalPosition(local);
}

}  // namespace MiniGames
