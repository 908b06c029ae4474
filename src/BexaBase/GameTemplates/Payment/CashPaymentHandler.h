#pragma once
// Paying in cash: one or two notes of each of three kinds lie out, and the child drags them all into the till.

#include <array>
#include <vector>

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Payment {

/// Draws how many notes of each kind are to be paid, sets the Counter beside it to their sum, and shows them over
/// its own backdrop. The counter's target ends the game (bound in content to `GameOver`).
class CashPaymentHandler : public engine::Component {
public:
    static void Describe(engine::Type<CashPaymentHandler>& type);

    static constexpr int kKinds = 3;
    /// At most two notes of each kind are shown.
    static constexpr int kMostNotes = 2 * kKinds;
    static constexpr float kFadeSeconds = 1;

    void StartGame();
    /// Shows notes 0 to `range` of the list (both included), each fading in.
    void SetCash(const std::vector<engine::Handle<engine::Object>>& list, int range);
    void ShowBlackBg();
    void ShowHandTutorial();
    void GameOver();
    int Sum() const { return _counterSum; }
    const std::array<int, kKinds>& RandomCashNumbers() const { return _randomCashNumbers; }

    engine::EventList<> gameOverEvent;
    engine::Handle<GameUtils::HandTutorialHandler> handTutorialHandler;
    std::vector<engine::Handle<engine::Object>> currencyObjectList1, currencyObjectList2, currencyObjectList3;

protected:
    void Start() override;

private:
    std::array<int, kKinds> _randomCashNumbers{};
    int _counterSum = 0;
};

}  // namespace BexaBase::GameTemplates::Payment
