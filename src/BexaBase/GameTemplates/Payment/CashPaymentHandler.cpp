/*
 * Start draws how many notes of each kind are to be paid and gives their sum to the Counter;
 * StartGame then shows those same notes, fades in the backdrop and lets the hand tutorial follow.
 * Start must run first: until it does, the numbers are all 0, which shows one note of each kind
 * against a sum of 0.
 */
#include "BexaBase/GameTemplates/Payment/CashPaymentHandler.h"

#include "BexaBase/GameUtils/Counter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::Payment {

void CashPaymentHandler::Describe(engine::Type<CashPaymentHandler>& type) {
    type.Field("gameOverEvent", &CashPaymentHandler::gameOverEvent)
        .Field("handTutorialHandler", &CashPaymentHandler::handTutorialHandler)
        .Field("currencyObjectList1", &CashPaymentHandler::currencyObjectList1)
        .Field("currencyObjectList2", &CashPaymentHandler::currencyObjectList2)
        .Field("currencyObjectList3", &CashPaymentHandler::currencyObjectList3)
        .Operation("StartGame", &CashPaymentHandler::StartGame)
        .Operation("ShowBlackBg", &CashPaymentHandler::ShowBlackBg)
        .Operation("ShowHandTutorial", &CashPaymentHandler::ShowHandTutorial)
        .Operation("GameOver", &CashPaymentHandler::GameOver)
        .Check([](const CashPaymentHandler& h) -> std::string {
            for (const auto* list : {&h.currencyObjectList1, &h.currencyObjectList2, &h.currencyObjectList3})
                if (list->size() < 2) return "each kind of note needs two notes: two of a kind may be asked for";
            return "";
        });
}

namespace {

void FadeIn(engine::SpriteRenderer& renderer, float seconds) {
    engine::Handle<engine::SpriteRenderer> r(&renderer);
    // The target colour is copied before alpha is cleared; taken afterwards, the fade would run
    // from invisible to invisible. The tween works through a handle, so a renderer destroyed
    // during the fade is left alone.
    glm::vec4 to = renderer.color;
    renderer.color.a = 0;
    tween::To(
        &renderer, [r] { return r ? r->color : glm::vec4(0); },
        [r](const glm::vec4& c) {
            if (r) r->color = c;
        },
        to, seconds);
}

}  // namespace

void CashPaymentHandler::Start() {
    auto& random = engine::Random::Instance();
    _counterSum = 0;
    for (int& n : _randomCashNumbers) {
        // The draw is 0 or 1 and serves as the last index to show, not as a count, hence the + 1
        // in the sum. Draws of 0, 1 and 1 mean 1 + 2 + 2 = 5 notes; the sum runs from 3 to 6.
        n = random.Range(0, 2);
        _counterSum += n + 1;
    }
    if (auto* counter = GetObject().GetComponent<GameUtils::Counter>()) counter->targetValue = _counterSum;
}

void CashPaymentHandler::StartGame() {
    SetCash(currencyObjectList1, _randomCashNumbers[0]);
    SetCash(currencyObjectList2, _randomCashNumbers[1]);
    SetCash(currencyObjectList3, _randomCashNumbers[2]);
    ShowBlackBg();
}

void CashPaymentHandler::SetCash(const std::vector<engine::Handle<engine::Object>>& list, int range) {
    // A range of 1 shows notes 0 and 1. The second test ends the loop early on a shorter list.
    for (int i = 0; i <= range && i < int(list.size()); ++i) {
        const auto& note = list[size_t(i)];
        if (!note) continue;
        note->SetActive(true);
        if (auto* renderer = note->GetComponent<engine::SpriteRenderer>()) FadeIn(*renderer, kFadeSeconds);
    }
}

void CashPaymentHandler::ShowBlackBg() {
    auto* backdrop = GetObject().GetComponent<engine::SpriteRenderer>();
    // Without a backdrop the hand tutorial is not scheduled from here either.
    if (!backdrop) return;
    backdrop->SetEnabled(true);
    FadeIn(*backdrop, kFadeSeconds);
    engine::Handle<CashPaymentHandler> self(this);
    // The notes began fading in the same StartGame call and take equally long, so the hand appears
    // once everything is visible.
    tween::DelayedCall(this, kFadeSeconds, [self] {
        if (self) self->ShowHandTutorial();
    });
}

void CashPaymentHandler::ShowHandTutorial() {
    if (handTutorialHandler) handTutorialHandler->PlayNextTutorial();
}

void CashPaymentHandler::GameOver() { gameOverEvent.Raise(); }

}  // namespace BexaBase::GameTemplates::Payment
