/*
 * Keeps three scores and their labels. Each IncreaseScore method passes its own score, target and
 * label to Increase, which counts, refreshes the label and then checks all three scores together.
 * Awake only fills in the labels and does not check for completion.
 */
#include "games/popping_sorting/PoppingSortingGameManager.h"

#include <fmt/format.h>
#include <algorithm>

namespace PoppingSortingGame {

namespace {
void Show(const engine::Handle<engine::Text>& label, int score, int target) {
    if (label) label->SetText(fmt::format("{}/{}", score, target));
}
}  // namespace

void PoppingSortingGameManager::Describe(engine::Type<PoppingSortingGameManager>& type) {
    type.Field("_scoreTextA", &PoppingSortingGameManager::_scoreTextA)
        .Field("_targetScoreA", &PoppingSortingGameManager::_targetScoreA)
        .Field("_scoreTextB", &PoppingSortingGameManager::_scoreTextB)
        .Field("_targetScoreB", &PoppingSortingGameManager::_targetScoreB)
        .Field("_scoreTextC", &PoppingSortingGameManager::_scoreTextC)
        .Field("_targetScoreC", &PoppingSortingGameManager::_targetScoreC)
        .Field("GameCompleteEvent", &PoppingSortingGameManager::GameCompleteEvent)
        .Operation("IncreaseScoreA", &PoppingSortingGameManager::IncreaseScoreA)
        .Operation("IncreaseScoreB", &PoppingSortingGameManager::IncreaseScoreB)
        .Operation("IncreaseScoreC", &PoppingSortingGameManager::IncreaseScoreC)
        .Operation("CheckGameComplete", &PoppingSortingGameManager::CheckGameComplete);
}

void PoppingSortingGameManager::Awake() {
    Show(_scoreTextA, _scoreA, _targetScoreA);
    Show(_scoreTextB, _scoreB, _targetScoreB);
    Show(_scoreTextC, _scoreC, _targetScoreC);
}

void PoppingSortingGameManager::Increase(int& score, int target, const engine::Handle<engine::Text>& label) {
    // The score stops at its target: at 3 of 3, one more catch gives 4, clamped back to 3. A
    // negative target counts as 0 here, since clamp needs an upper bound no lower than its lower
    // one.
    score = std::clamp(score + 1, 0, std::max(target, 0));
    Show(label, score, target);
    CheckGameComplete();
}

// A counter whose target is 0 is met from the start, so an unused one does not hold up completion.
void PoppingSortingGameManager::CheckGameComplete() {
    if (_scoreA >= _targetScoreA && _scoreB >= _targetScoreB && _scoreC >= _targetScoreC) GameCompleteEvent.Raise();
}

}  // namespace PoppingSortingGame
