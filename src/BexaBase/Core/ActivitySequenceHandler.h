/*
 * Holds the settings and state of a player that passes templates through two queues. A pass over
 * miniGameTemplates fills _activitySequence, CacheOne moves entries from there to
 * _cachedMiniGames, and NextGame instantiates from the front of the latter. Handles are used
 * throughout, so a game or animator destroyed elsewhere shows up as an empty handle.
 */
#pragma once
// The endless player: games from a pool, one after another, with confetti every few games and no curtain between.

#include <deque>
#include <string>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "utilities/SingletonComponent.h"

class MiniGame;

/// Plays its pool for as long as the child stays, shuffled on each pass by default.
class ActivitySequenceHandler : public utilities::SingletonComponent<ActivitySequenceHandler> {
public:
    using Clip = Quibbo::Modules::AudioHandler::Clip;
    static void Describe(engine::Type<ActivitySequenceHandler>& type) {
        type.Field("bgMusic", &ActivitySequenceHandler::bgMusic)
            .Field("randomizeActivitySequence", &ActivitySequenceHandler::randomizeActivitySequence)
            .Field("activityPrecacheCount", &ActivitySequenceHandler::activityPrecacheCount)
            .Field("miniGameTemplates", &ActivitySequenceHandler::miniGameTemplates)
            .Field("confettiTemplateName", &ActivitySequenceHandler::confettiTemplateName)
            .Field("victorySoundClip", &ActivitySequenceHandler::victorySoundClip)
            .Field("showConfettiAfterGames", &ActivitySequenceHandler::showConfettiAfterGames)
            .Operation("SkipCurrentMiniGame", &ActivitySequenceHandler::SkipCurrentMiniGame)
            .Operation("GoBack", &ActivitySequenceHandler::GoBack)
            .Operation("ResetActivitySequence", &ActivitySequenceHandler::ResetActivitySequence);
    }

    void SkipCurrentMiniGame();
    void GoBack();
    void ResetActivitySequence();
    // Does not wait for the batch: Cache takes a template per frame, so CachedCount can lag behind
    // the request.
    void CacheMiniGames(int count) { StartRoutine(Cache(count)); }

    engine::Handle<MiniGame> CurrentGame() const { return _currentGame; }
    size_t CachedCount() const { return _cachedMiniGames.size(); }
    // Raised at each change, the first load and skips included, so it already reads 1 while the
    // first game is on screen.
    int GamesCompleted() const { return _gamesCompleted; }

    static constexpr double kConfettiSeconds = 4.5;

    Clip bgMusic;
    bool randomizeActivitySequence = true;
    // Depth of the cache before the first game; later each game taken is replaced by one.
    int activityPrecacheCount = 3;
    // An empty entry is not filtered out; reaching it makes CacheOne fail.
    std::vector<engine::Handle<engine::Object>> miniGameTemplates;
    std::string confettiTemplateName = "Confetti_1";
    Clip victorySoundClip;
    // Zero or a negative number turns the confetti off.
    int showConfettiAfterGames = 3;

protected:
    void Awake() override;
    void Start() override { StartRoutine(BeforeFirstFrame()); }

private:
    engine::Routine BeforeFirstFrame();
    engine::Routine Cache(int count);
    engine::Routine NextGame();
    engine::Routine Confetti();
    /// Moves the next template into the cache; false when the pool holds an empty slot.
    bool CacheOne();
    void RequestNextGame();

    engine::Handle<MiniGame> _currentGame;
    // What is left of the current pass, next template at the front.
    std::deque<engine::Handle<engine::Object>> _activitySequence;
    std::deque<engine::Handle<engine::Object>> _cachedMiniGames;
    engine::Handle<engine::Animator> _confettiAnimator;
    int _gamesCompleted = 0;
    // True from an accepted request until the new instance exists or the change is given up.
    bool changing_ = false;
};
