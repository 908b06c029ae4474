/*
 * Adds the current step to the counter or sets the counter to zero; only adding reports a missing
 * counter.
 */
#include "games/decoration/FeedBackManager.h"

#include "platform/Log.h"

void FeedBackManager::CorrectHandler() {
    if (!_counter) {
        platform::Error("FeedBackManager on {}: no counter", GetObject().Path());
        return;
    }
    _counter->IncreaseValueBy(_index);
}

void FeedBackManager::ResetCounter() {
    if (_counter) _counter->currValue = 0;
}
