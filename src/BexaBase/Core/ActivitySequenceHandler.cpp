/*
 * Runs an unending chain of mini-games. BeforeFirstFrame waits for the asset loader, fills the
 * cache, loads the confetti and asks for the first game; from then on a skip or the running game's
 * completion calls RequestNextGame, which starts NextGame. NextGame shows confetti when due,
 * removes the old game, instantiates the front of the cache and tops the cache up by one. The
 * changing_ flag spans that whole routine up to the new instance, so two changes cannot overlap.
 */
#include "BexaBase/Core/ActivitySequenceHandler.h"

#include "BexaBase/Core/GameLoader.h"
#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/Core/MiniGameAudio.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "utilities/AssetLabelLoader.h"
#include "utilities/CustomExtensions.h"

using Quibbo::Modules::AudioHandler::AudioHandler;

void ActivitySequenceHandler::Awake() {
    SingletonComponent::Awake();
    if (bgMusic && AudioHandler::Instance()) AudioHandler::Instance()->ChangeBgMusic(bgMusic);
    ResetActivitySequence();
    GetTransform().SetPosition({0, 0, 0});
}

// Starts a new pass over the pool, dropping what was left of the current one; templates already
// cached keep their place. The shuffle works on a copy, so miniGameTemplates keeps its configured
// order.
void ActivitySequenceHandler::ResetActivitySequence() {
    _activitySequence.clear();
    auto list = miniGameTemplates;
    if (randomizeActivitySequence) utilities::CustomExtensions::Shuffle(list);
    for (auto& t : list) _activitySequence.push_back(t);
}

bool ActivitySequenceHandler::CacheOne() {
    // A finished pass refills itself here. If the queue is still empty afterwards, the pool has no
    // entries at all.
    if (_activitySequence.empty()) ResetActivitySequence();
    if (_activitySequence.empty()) {
        platform::Error("The activity pool is empty");
        return false;
    }
    auto next = _activitySequence.front();
    // The slot leaves the queue before it is tested, so a missing template is used up and the next
    // call goes on to the one after it.
    _activitySequence.pop_front();
    if (!next) {
        platform::Error("A mini-game template of the activity pool is missing");
        return false;
    }
    _cachedMiniGames.push_back(next);
    return true;
}

// Moves one template per frame. A count of zero or less does nothing, and the first failure leaves
// the game through GoBack and drops the rest of the count.
engine::Routine ActivitySequenceHandler::Cache(int count) {
    while (count > 0) {
        if (!CacheOne()) {
            GoBack();
            co_return;
        }
        platform::Log("Cached mini-game total: {}", _cachedMiniGames.size());
        co_await engine::NextFrame();
        --count;
    }
}

engine::Routine ActivitySequenceHandler::BeforeFirstFrame() {
    const engine::Wait loaderReady = engine::Until([] { return utilities::AssetLabelLoader::IsReady(); });
    co_await loaderReady;
    co_await Cache(activityPrecacheCount);
    // The load may finish after this component is gone, so the callback holds a handle and tests
    // it instead of using `this`.
    engine::Handle<ActivitySequenceHandler> self(this);
    auto load = utilities::AssetLabelLoader::Instance().LoadAsset<engine::Object>(
        confettiTemplateName, [self](std::shared_ptr<engine::Object> confetti) {
            if (!self || !confetti) return;
            auto* camera = engine::Camera::Main();
            auto& made = self->Instantiate(*confetti, camera ? &camera->GetTransform() : &self->GetTransform(), true);
            self->_confettiAnimator = engine::Handle<engine::Animator>(made.GetComponentInChildren<engine::Animator>());
        });
    // A null load counts as finished; otherwise the routine would have nothing to wait on.
    const engine::Wait loaded = engine::Until([load] { return !load || !load->KeepWaiting(); });
    co_await loaded;
    platform::Log("Starting activity sequence");
    RequestNextGame();
    if (auto curtain = Quibbo::Modules::SceneLoadingHandler::LoadingSceneHandler::Instance()) curtain->StopLoading({});
}

void ActivitySequenceHandler::SkipCurrentMiniGame() { RequestNextGame(); }

void ActivitySequenceHandler::RequestNextGame() {
    // A skip during the confetti, or a second completion, would throw away a game the child never saw.
    if (changing_) {
        platform::Log("Next Game is already loading");
        return;
    }
    changing_ = true;
    StartRoutine(NextGame());
}

engine::Routine ActivitySequenceHandler::Confetti() {
    // Tested before NextGame raises the count, so the value here is the number of games already
    // left behind. With showConfettiAfterGames at 3, the first load sees 0 and shows nothing, the
    // next two changes see 1 and 2, and the one after the third game sees 3 and plays.
    if (_gamesCompleted == 0 || showConfettiAfterGames <= 0 || _gamesCompleted % showConfettiAfterGames != 0) co_return;
    if (_confettiAnimator) _confettiAnimator->SetTrigger("victory");
    if (AudioHandler::Instance() && victorySoundClip) AudioHandler::Instance()->PlaySound(victorySoundClip);
    co_await engine::Seconds(kConfettiSeconds);
}

engine::Routine ActivitySequenceHandler::NextGame() {
    co_await Confetti();
    ++_gamesCompleted;
    if (_currentGame) {
        // Listeners hear of the unload while the game still exists. The handle is tested again
        // afterwards because a listener may itself have destroyed the game.
        _currentGame->onGameUnload.Raise();
        if (_currentGame) Destroy(_currentGame->GetObject());
        MiniGameAudioHandler::StopAll(*this);
        // The old game's destruction finishes before the next one is made.
        co_await engine::NextFrame();
    } else {
        MiniGameAudioHandler::StopAll(*this);
    }
    // CacheOne runs here only when the cache has run dry, for example with activityPrecacheCount
    // at 0.
    if (_cachedMiniGames.empty() && !CacheOne()) {
        changing_ = false;
        GoBack();
        co_return;
    }
    platform::Log("Loading next mini game");
    auto next = _cachedMiniGames.front();
    _cachedMiniGames.pop_front();
    auto& made = Instantiate(*next, &GetTransform());
    _currentGame = engine::Handle<MiniGame>(made.GetComponent<MiniGame>());
    // Cleared before the MiniGame test, so the failure path below releases the guard as well.
    changing_ = false;
    if (!_currentGame) {
        platform::Error("The mini-game template '{}' has no MiniGame", made.Name());
        GoBack();
        co_return;
    }
    // Position, scale and rotation are reset, so the placement stored in a template has no effect;
    // glm::quat takes w first, which makes this the identity rotation.
    made.GetTransform().SetPosition({0, 0, 0});
    made.GetTransform().SetLocalScale({1, 1, 1});
    made.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    engine::Handle<ActivitySequenceHandler> self(this);
    // The listener goes in before InitGame, so a completion raised during initialisation is not
    // missed.
    _currentGame->onGameComplete.AddListener([self] {
        if (self) self->RequestNextGame();
    });
    _currentGame->InitGame();
    // Replaces the template just taken: from a cache of 3, one goes on screen, 2 remain, and this
    // brings it back to 3.
    CacheMiniGames(1);
}

void ActivitySequenceHandler::GoBack() {
    if (auto loader = GameLoader::Instance()) loader->OnBackButtonPressed(true);
    PluginManager::ShowNativeRateUs();
}
