#pragma once
// Three counters of right catches, each shown as score/target; when all three reach their targets the game is done
// (again at every later catch).

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace PoppingSortingGame {

class PoppingSortingGameManager : public engine::Component {
public:
    static void Describe(engine::Type<PoppingSortingGameManager>& type);

    void IncreaseScoreA() { Increase(_scoreA, _targetScoreA, _scoreTextA); }
    void IncreaseScoreB() { Increase(_scoreB, _targetScoreB, _scoreTextB); }
    void IncreaseScoreC() { Increase(_scoreC, _targetScoreC, _scoreTextC); }
    void CheckGameComplete();
    int ScoreA() const { return _scoreA; }
    int ScoreB() const { return _scoreB; }
    int ScoreC() const { return _scoreC; }

    engine::Handle<engine::Text> _scoreTextA;
    int _targetScoreA = 0;
    engine::Handle<engine::Text> _scoreTextB;
    int _targetScoreB = 0;
    engine::Handle<engine::Text> _scoreTextC;
    int _targetScoreC = 0;
    engine::EventList<> GameCompleteEvent;

protected:
    void Awake() override;

private:
    void Increase(int& score, int target, const engine::Handle<engine::Text>& label);

    int _scoreA = 0, _scoreB = 0, _scoreC = 0;
};

}  // namespace PoppingSortingGame
