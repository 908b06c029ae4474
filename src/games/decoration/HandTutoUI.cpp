/*
 * Start checks that two hands exist, then runs an endless routine that shows one and hides the
 * other, swapping them every half second.
 */
#include "games/decoration/HandTutoUI.h"

#include "platform/Log.h"

void HandTutoUI::Start() {
    if (hands.size() < 2 || !hands[0] || !hands[1]) {
        platform::Error("HandTutoUI on {}: needs two hands", GetObject().Path());
        return;
    }
    StartRoutine(Blink());
}

engine::Routine HandTutoUI::Blink() {
    for (;;) {
        for (size_t shown = 0; shown < 2; ++shown) {
            if (hands[shown]) hands[shown]->SetActive(true);
            // The other hand: 1 - 0 gives 1, and 1 - 1 gives 0.
            if (hands[1 - shown]) hands[1 - shown]->SetActive(false);
            co_await engine::Seconds(kBlinkSeconds);
        }
    }
}
